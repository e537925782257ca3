#pragma once

#include "core/DayNumber.h"
#include "export/CalendarEvents.h"
#include "export/Paper.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The choices of tenvik-export, checked before anything is read or written. The command
// line itself is split by the program; this part turns the values it found into days, a
// year, a group and a paper, and names what is wrong with them as facts the program puts
// into words. Besides the calendar file and the printed year, the program writes the
// user's own entries, the pay periods' hours and the work periods' overtime as CSV, and
// reads such an entries file back into the records; that import is a task of its own,
// never mixed with writing. The upcoming events for a script or a status bar (--next) are
// a task of their own too: they go to standard output and look ahead from today, so no
// file or range goes with them. A department's publish is the fourth task. The options
// arrive as one bag of everything typed; once checked they are one of four requests, each
// holding only what its task uses, so that a refused combination cannot be held at all and
// the program runs one function per task.
namespace tenvik {

// The values as the command line gave them, unchecked.
struct ExportOptions {
    bool calendar = false;       // --ics was given
    bool sheet = false;          // --pdf was given
    bool entriesCsv = false;     // --entries-csv was given
    bool payPeriodsCsv = false;  // --pay-periods-csv was given
    bool workPeriodsCsv = false; // --work-periods-csv was given
    bool importCsv = false;      // --import-csv was given
    bool addToEntries = false;   // --add
    bool withEntries = false;    // --with-entries
    bool publish = false;        // --publish was given
    bool next = false;           // --next was given
    // --next's number of days, when one was given
    std::optional<std::string> nextDays;
    std::optional<std::string> baseUrl;
    std::optional<std::string> agency;
    std::optional<std::string> payPeriodStart;
    std::optional<std::string> from;
    std::optional<std::string> to;
    std::optional<std::string> year;
    std::optional<std::string> group;
    std::optional<std::string> paper;
    EventKinds kinds;
};

// The files written from the user's calendar and records: any of them in one run.
struct WrittenFiles {
    bool calendar = false;       // the calendar file
    bool sheet = false;          // the printed year
    bool entriesCsv = false;     // every entry
    bool payPeriodsCsv = false;  // the pay periods' hours
    bool workPeriodsCsv = false; // the work periods' overtime
};

// Files from the user's calendar and records.
struct WriteRequest {
    WrittenFiles files;
    bool withEntries = false;                // the calendar file carries the entries too
    std::optional<std::string> group;        // instead of the saved group; an item of AssignmentCodes
    std::optional<std::string> agency;       // instead of the saved agency
    std::optional<DayNumber> payPeriodStart; // instead of the saved start
    DayNumber from = 0;                      // the days of the calendar file, both included
    DayNumber to = 0;
    // --from or --to chose the days: the pay and work periods CSV then cover them rather than
    // the year.
    bool rangeGiven = false;
    int year = 0;               // the printed year, and the periods' year unless rangeGiven
    std::optional<Paper> paper; // nothing: the environment's
    EventKinds kinds;
};

// An entries CSV read back into the records.
struct ImportRequest {
    bool addToEntries = false; // add to the entries already there rather than fill empty records only
};

// Every group's feed and their page into a folder. It takes no group and no kinds of day of
// the user's: every feed is whole.
struct PublishRequest {
    std::string baseUrl;                     // the folder's address, a FeedBaseUrl
    std::optional<std::string> agency;       // instead of the saved agency
    std::optional<DayNumber> payPeriodStart; // instead of the saved start
    DayNumber from = 0;                      // the days of the feeds, both included
    DayNumber to = 0;
};

// What comes next, on standard output.
struct NextRequest {
    std::optional<std::string> group;        // instead of the saved group; an item of AssignmentCodes
    std::optional<std::string> agency;       // instead of the saved agency
    std::optional<DayNumber> payPeriodStart; // instead of the saved start
    DayNumber today = 0;
    DayNumber lastDay = 0; // the last day whose entries it lists
    EventKinds kinds;
};

// One task per run, holding only what that task uses.
using ExportRequest = std::variant<WriteRequest, ImportRequest, PublishRequest, NextRequest>;

enum class OptionProblem {
    NothingToWrite,         // no output and no import
    RangeWithoutCalendar,   // --from or --to without --ics, --pay-periods-csv or --work-periods-csv
    EntriesWithoutCalendar, // --with-entries without --ics
    AddWithoutImport,       // --add without --import-csv
    ImportWithOutput,       // --import-csv together with a file to write
    NotADate,               // option, value
    DateOutsideCalendar,    // option, value; first and last are the calendar's range
    NotAYear,               // value
    YearOutsideCalendar,    // value; first and last are the calendar's range
    NotAGroup,              // value
    NotAPaper,              // value
    RangeReversed,          // first and last are the range asked for
    PublishWithOutput,      // --publish together with another file to write
    ChoiceWithPublish,      // option: one that shapes one's own calendar (--group, --no-rdo ...) with --publish
    PublishWithoutBaseUrl,  // --publish without --base-url
    BaseUrlWithoutPublish,  // --base-url without --publish
    NotABaseUrl,            // value
    PublishUnavailable,     // --publish in a build without it (Windows)
    NotADayCount,           // value: --next takes a whole number of days, 1 to MaxNextDays
    NextWithOutput,         // --next together with a file to write, an import or a publish
    ChoiceWithNext,         // option: one that sets days or files (--from, --year ...) with --next
};

struct OptionError {
    OptionProblem problem = OptionProblem::NothingToWrite;
    std::string option; // "--from", "--year" ...
    std::string value;  // as given
    DayNumber first = 0;
    DayNumber last = 0;
};

// How many days of entries --next lists, today included, unless told: two weeks, what a
// glance at a status bar plans for.
inline constexpr int DefaultNextDays = 14;
inline constexpr int MaxNextDays = 366;

// Whether this build can publish (publish/PublishSupport.h answers it for the program);
// where it cannot, --publish is refused before anything is read.
struct PublishAbility {
    bool supported = false;
};

// The task the options ask for, or the first problem with them. today fixes the default
// range (today and the CalendarFileDays after it; for --publish the DefaultFeedWindow) and
// the default year.
std::variant<ExportRequest, OptionError> CheckExportOptions(const ExportOptions& options, DayNumber today,
                                                            PublishAbility publishing);

// Whether the task reads the user's records: the entries CSV, the pay and work periods'
// hours and a calendar file with the entries; what comes next lists the entries too.
bool NeedsRecords(const WriteRequest& request);
bool NeedsRecords(const NextRequest& request);

// What an export that goes ahead leaves out without being asked to.
enum class ExportNotice {
    NoGroup,        // no group saved or given: no duty days and no RDOs
    BeforeSchedule, // every day asked for lies before the RDO schedule begins
};

// A publish writes every group whole and an import only reads in, so neither leaves anything out.
std::vector<ExportNotice> NoticesFor(const WriteRequest& request, const UserProfile& profile);
std::vector<ExportNotice> NoticesFor(const NextRequest& request, const UserProfile& profile);

} // namespace tenvik
