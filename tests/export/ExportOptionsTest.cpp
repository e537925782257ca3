/*
 * Tests how CheckExportOptions turns the export command's options into one request per task, or
 * refuses them with an OptionError that names the problem, the option and the value given. Small
 * builders set the flag of one task, and the local `with` lambdas change a copy of them for each
 * case. Accepted and AcceptedAs check options against a fixed today and a build that can publish,
 * and record a test failure when the options are refused or ask for another task. The tests cover
 * ranges and years, how group, paper and kinds are read, every problem and which comes first, the
 * request type of each task, and the notices NoticesFor gives.
 */
#include "core/IsoDate.h"
#include "export/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tenvik {
namespace {

// Fixing today keeps the defaults stable: with no dates given, a calendar runs from 2026-12-10 to
// 2027-12-10, and the year is 2026.
const DayNumber Today = EncodeDate(2026, 12, 10);

// Each builder sets a single task flag on default options, so a case names its task and then
// changes only what it tests.
ExportOptions Calendar()
{
    ExportOptions options;
    options.calendar = true;
    return options;
}

// The Linux build publishes; the refusal where it cannot is checked on its own.
constexpr PublishAbility Publishing{true};

ExportOptions Sheet()
{
    ExportOptions options;
    options.sheet = true;
    return options;
}

ExportOptions Import()
{
    ExportOptions options;
    options.importCsv = true;
    return options;
}

ExportOptions Publish()
{
    ExportOptions options;
    options.publish = true;
    // Publish carries a base address, because a base address without --publish is refused as
    // BaseUrlWithoutPublish.
    options.baseUrl = "https://calendar.example.org/shifts";
    return options;
}

ExportOptions Next()
{
    ExportOptions options;
    options.next = true;
    return options;
}

// Returns the request of accepted options. On a refusal it records a failure showing the problem's
// number, option and value, and returns a value-initialized request, so the test carries on and
// its later checks fail instead of crashing.
ExportRequest Accepted(const ExportOptions& options, DayNumber today = Today)
{
    const auto checked = CheckExportOptions(options, today, Publishing);
    if (const auto* error = std::get_if<OptionError>(&checked)) {
        ADD_FAILURE() << "refused: " << static_cast<int>(error->problem) << " " << error->option << " " << error->value;
        return {};
    }
    return std::get<ExportRequest>(checked);
}

// The request of the task the options must ask for.
template<typename Task>
Task AcceptedAs(const ExportOptions& options, DayNumber today = Today)
{
    // The request is a variant with one alternative per task. Any other alternative is reported by
    // its index, and a default Task is returned so its fields simply mismatch.
    const ExportRequest request = Accepted(options, today);
    if (const auto* task = std::get_if<Task>(&request))
        return *task;
    ADD_FAILURE() << "another task, of index " << request.index();
    return {};
}

TEST(ExportOptionsTest, RangesAndYears)
{
    struct Case {
        const char* name;
        ExportOptions options;
        const char* from;
        const char* to;
        int year;
    };
    // Takes the options by value, so each case changes its own copy of a builder's result and
    // never another case's.
    const auto with = [](ExportOptions options, auto&& change) {
        change(options);
        return options;
    };
    // The end defaults to the start plus 365 days: 2027-03-01 ends on 2028-02-29 because 2028 is a
    // leap year. A year alone gives that whole year, while an explicit --from sets the range
    // whatever the year. The year defaults to today's, and the end is cut at 2060-12-31.
    const Case cases[] = {
        {"today and the next 365 days", Calendar(), "2026-12-10", "2027-12-10", 2026},
        {"from", with(Calendar(), [](auto& o) { o.from = "2027-03-01"; }), "2027-03-01", "2028-02-29", 2026},
        {"to", with(Calendar(), [](auto& o) { o.to = "2027-01-31"; }), "2026-12-10", "2027-01-31", 2026},
        {"one day", with(Calendar(), [](auto& o) { o.from = o.to = "2026-01-01"; }), "2026-01-01", "2026-01-01", 2026},
        {"a year", with(Calendar(), [](auto& o) { o.year = "2028"; }), "2028-01-01", "2028-12-31", 2028},
        {"sheet", Sheet(), "2026-12-10", "2027-12-10", 2026},
        {"both", with(Calendar(), [](auto& o) { o.sheet = true, o.year = "1901", o.from = "2030-05-05"; }),
         "2030-05-05", "2031-05-05", 1901},
        {"the calendar ends in 2060", with(Calendar(), [](auto& o) { o.from = "2060-06-01"; }), "2060-06-01",
         "2060-12-31", 2026},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WriteRequest request = AcceptedAs<WriteRequest>(c.options);
        EXPECT_EQ(FormatIsoDate(request.from), c.from);
        EXPECT_EQ(FormatIsoDate(request.to), c.to);
        EXPECT_EQ(request.year, c.year);
    }

    // With today at 2060-06-01, the default end would be 2061-06-01, so it is cut to the
    // calendar's last day.
    const WriteRequest late = AcceptedAs<WriteRequest>(Calendar(), EncodeDate(2060, 6, 1));
    EXPECT_EQ(FormatIsoDate(late.to), "2060-12-31");
}

TEST(ExportOptionsTest, GroupPaperAndKinds)
{
    // The group is read without regard to case and written back upper case. Turning paydays off
    // leaves the other kinds on.
    ExportOptions options = Calendar();
    options.sheet = true;
    options.group = "b7";
    options.paper = "Letter";
    options.kinds.payday = false;
    const WriteRequest request = AcceptedAs<WriteRequest>(options);
    EXPECT_TRUE(request.files.calendar);
    EXPECT_TRUE(request.files.sheet);
    EXPECT_EQ(request.group, "B7");
    EXPECT_EQ(request.paper, Paper::Letter);
    EXPECT_FALSE(request.kinds.payday);
    EXPECT_TRUE(request.kinds.rdo);

    // Options that give no group or paper leave them empty, so the saved profile's group can still
    // apply later, as the notices test does with value_or.
    options.group = "rdo";
    options.paper = "a4";
    EXPECT_EQ(AcceptedAs<WriteRequest>(options).group, "RDO");
    EXPECT_EQ(AcceptedAs<WriteRequest>(options).paper, Paper::A4);
    EXPECT_FALSE(AcceptedAs<WriteRequest>(Calendar()).group.has_value());
    EXPECT_FALSE(AcceptedAs<WriteRequest>(Calendar()).paper.has_value());
}

TEST(ExportOptionsTest, ProblemsAreNamedWithWhatCausedThem)
{
    struct Case {
        const char* name;
        ExportOptions options;
        OptionProblem problem;
        const char* option;
        const char* value;
    };
    const auto with = [](ExportOptions options, auto&& change) {
        change(options);
        return options;
    };
    // Problems that concern a pair of options carry an empty option and value. Problems with one
    // option's text carry its flag name and the text exactly as given. "27" is read as a year
    // outside the calendar, not as text that is not a year.
    const Case cases[] = {
        {"nothing", ExportOptions{}, OptionProblem::NothingToWrite, "", ""},
        {"a year alone", with(ExportOptions{}, [](auto& o) { o.year = "2027"; }), OptionProblem::NothingToWrite, "",
         ""},
        {"no such day", with(Calendar(), [](auto& o) { o.from = "2026-02-30"; }), OptionProblem::NotADate, "--from",
         "2026-02-30"},
        {"US order", with(Calendar(), [](auto& o) { o.from = "12/10/2026"; }), OptionProblem::NotADate, "--from",
         "12/10/2026"},
        {"short month", with(Calendar(), [](auto& o) { o.to = "2026-1-5"; }), OptionProblem::NotADate, "--to",
         "2026-1-5"},
        {"after 2060", with(Calendar(), [](auto& o) { o.to = "2061-01-01"; }), OptionProblem::DateOutsideCalendar,
         "--to", "2061-01-01"},
        {"a range for the sheet", with(Sheet(), [](auto& o) { o.from = "2027-01-01"; }),
         OptionProblem::RangeWithoutCalendar, "", ""},
        {"two digits", with(Sheet(), [](auto& o) { o.year = "27"; }), OptionProblem::YearOutsideCalendar, "--year",
         "27"},
        {"letters", with(Sheet(), [](auto& o) { o.year = "2027x"; }), OptionProblem::NotAYear, "--year", "2027x"},
        {"no group", with(Sheet(), [](auto& o) { o.group = "C1"; }), OptionProblem::NotAGroup, "--group", "C1"},
        {"a platoon", with(Sheet(), [](auto& o) { o.group = "A"; }), OptionProblem::NotAGroup, "--group", "A"},
        {"A5", with(Sheet(), [](auto& o) { o.paper = "A5"; }), OptionProblem::NotAPaper, "--paper", "A5"},
        {"entries without a calendar", with(Sheet(), [](auto& o) { o.withEntries = true; }),
         OptionProblem::EntriesWithoutCalendar, "", ""},
        {"add without import", with(Sheet(), [](auto& o) { o.addToEntries = true; }), OptionProblem::AddWithoutImport,
         "", ""},
        {"import and write", with(Calendar(), [](auto& o) { o.importCsv = true; }), OptionProblem::ImportWithOutput, "",
         ""},
        {"a range for the entries",
         with(ExportOptions{},
              [](auto& o) {
                  o.entriesCsv = true;
                  o.to = "2027-01-01";
              }),
         OptionProblem::RangeWithoutCalendar, "", ""},
        // Across tasks: the values are checked whatever the task, then the task named first
        // says what does not go with it.
        {"a wrong group beside an import", with(Import(), [](auto& o) { o.group = "C1"; }), OptionProblem::NotAGroup,
         "--group", "C1"},
        {"a wrong date beside --next", with(Next(), [](auto& o) { o.from = "2027-02-30"; }), OptionProblem::NotADate,
         "--from", "2027-02-30"},
        {"--add alone", with(ExportOptions{}, [](auto& o) { o.addToEntries = true; }), OptionProblem::NothingToWrite,
         "", ""},
        {"a base address alone", with(ExportOptions{}, [](auto& o) { o.baseUrl = "https://h/"; }),
         OptionProblem::BaseUrlWithoutPublish, "", ""},
        {"a base address beside an import and a file",
         with(Import(), [](auto& o) { o.baseUrl = "https://h/", o.calendar = true; }),
         OptionProblem::BaseUrlWithoutPublish, "", ""},
        {"publish and import", with(Publish(), [](auto& o) { o.importCsv = true; }), OptionProblem::PublishWithOutput,
         "", ""},
        {"publish and add", with(Publish(), [](auto& o) { o.addToEntries = true; }), OptionProblem::AddWithoutImport,
         "", ""},
        {"publish with entries", with(Publish(), [](auto& o) { o.withEntries = true; }),
         OptionProblem::EntriesWithoutCalendar, "", ""},
        {"an import with entries", with(Import(), [](auto& o) { o.withEntries = true; }),
         OptionProblem::EntriesWithoutCalendar, "", ""},
        {"an import with days", with(Import(), [](auto& o) { o.from = "2027-01-01"; }),
         OptionProblem::RangeWithoutCalendar, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto checked = CheckExportOptions(c.options, Today, Publishing);
        const auto* error = std::get_if<OptionError>(&checked);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->problem, c.problem);
        EXPECT_EQ(error->option, c.option);
        EXPECT_EQ(error->value, c.value);
    }

    // With no --from the range starts today, so an earlier --to is reversed. The error reports
    // both dates, not option text.
    ExportOptions reversed = Calendar();
    reversed.to = "2020-01-01";
    const auto checked = CheckExportOptions(reversed, Today, Publishing);
    const auto* error = std::get_if<OptionError>(&checked);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->problem, OptionProblem::RangeReversed);
    EXPECT_EQ(FormatIsoDate(error->first), "2026-12-10");
    EXPECT_EQ(FormatIsoDate(error->last), "2020-01-01");

    // A build that cannot publish refuses --publish, and says so before any other problem.
    ExportOptions publish;
    // The group is valid, so the only problem found comes from the build's lack of publishing.
    publish.publish = true;
    publish.group = "A1";
    const auto unsupported = CheckExportOptions(publish, Today, PublishAbility{false});
    const auto* refused = std::get_if<OptionError>(&unsupported);
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->problem, OptionProblem::PublishUnavailable);
    EXPECT_EQ(refused->option, "--publish");
}

// Each task has a request of its own type. Choices a task leaves unused are checked, then
// dropped: an import takes the year, the group and the paper and has nothing to do with them.
TEST(ExportOptionsTest, EachTaskHasARequestOfItsOwn)
{
    struct Case {
        const char* name;
        ExportOptions options;
        ExportRequest task;
    };
    const auto with = [](ExportOptions options, auto&& change) {
        change(options);
        return options;
    };
    // Only the task is compared, by variant index, since the expected requests are
    // default-constructed.
    const Case cases[] = {
        {"the printed year", Sheet(), WriteRequest{}},
        {"every file at once",
         with(Calendar(),
              [](auto& o) { o.sheet = o.entriesCsv = o.payPeriodsCsv = o.workPeriodsCsv = o.withEntries = true; }),
         WriteRequest{}},
        {"an import", Import(), ImportRequest{}},
        {"an import, added", with(Import(), [](auto& o) { o.addToEntries = true; }), ImportRequest{}},
        {"an import beside unused choices",
         with(Import(), [](auto& o) { o.year = "2027", o.group = "a1", o.paper = "a4", o.agency = "Velmora"; }),
         ImportRequest{}},
        {"a publish", Publish(), PublishRequest{}},
        {"what comes next", with(Next(), [](auto& o) { o.group = "b3", o.kinds.rdo = false; }), NextRequest{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Accepted(c.options).index(), c.task.index());
    }
    // cases[1] sets every file flag, and each must reach WrittenFiles. Only the added import,
    // cases[3], asks to add to the entries.
    const WrittenFiles files = AcceptedAs<WriteRequest>(cases[1].options).files;
    EXPECT_TRUE(files.calendar && files.sheet && files.entriesCsv && files.payPeriodsCsv && files.workPeriodsCsv);
    EXPECT_TRUE(AcceptedAs<ImportRequest>(cases[3].options).addToEntries);
    EXPECT_FALSE(AcceptedAs<ImportRequest>(cases[2].options).addToEntries);
}

// An export that leaves days out without being asked says so; one asked to does not.
TEST(ExportOptionsTest, NoticesForWhatIsLeftOut)
{
    struct Case {
        const char* name;
        ExportOptions options;
        const char* savedGroup;
        std::vector<ExportNotice> notices;
    };
    const auto with = [](ExportOptions options, auto&& change) {
        change(options);
        return options;
    };
    // savedGroup is the profile's group, used when the options give none. "RDO" there means no
    // group, which is noticed unless RDO was chosen on purpose or neither duty days nor RDOs are
    // asked for. BeforeSchedule comes when every day lies before 2012-01-17, the RDO schedule's
    // first day. A range ending on 2012-01-16 gets it, and one ending on 2012-01-17 does not.
    const Case cases[] = {
        {"a group", Calendar(), "A2", {}},
        {"no group", Calendar(), "RDO", {ExportNotice::NoGroup}},
        {"no group, printed", Sheet(), "RDO", {ExportNotice::NoGroup}},
        {"no group on purpose", with(Calendar(), [](auto& o) { o.group = "RDO"; }), "A2", {}},
        {"no group, nor duty days or RDOs asked for",
         with(Calendar(), [](auto& o) { o.kinds.duty = o.kinds.rdo = false; }),
         "RDO",
         {}},
        {"wholly before the schedule",
         with(Calendar(), [](auto& o) { o.from = "2011-01-01", o.to = "2012-01-16"; }),
         "A2",
         {ExportNotice::BeforeSchedule}},
        {"its first day", with(Calendar(), [](auto& o) { o.from = "2011-01-01", o.to = "2012-01-17"; }), "A2", {}},
        {"a year before it", with(Sheet(), [](auto& o) { o.year = "2011"; }), "A2", {ExportNotice::BeforeSchedule}},
        {"the year it begins", with(Sheet(), [](auto& o) { o.year = "2012"; }), "A2", {}},
        {"no group, what comes next", with({}, [](auto& o) { o.next = true; }), "RDO", {ExportNotice::NoGroup}},
        {"no group, the next paydays only",
         with({}, [](auto& o) { o.next = true, o.kinds.duty = o.kinds.rdo = false; }),
         "RDO",
         {}},
        // The work periods' scheduled hours are the group's duty days, as the pay periods' are.
        {"no group, work periods",
         with(ExportOptions{}, [](auto& o) { o.workPeriodsCsv = true, o.from = "2011-01-01", o.to = "2011-02-01"; }),
         "RDO",
         {ExportNotice::NoGroup, ExportNotice::BeforeSchedule}},
        {"both",
         with(Sheet(), [](auto& o) { o.year = "1950"; }),
         "RDO",
         {ExportNotice::NoGroup, ExportNotice::BeforeSchedule}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only writing files and what comes next have anything to say.
        const auto notices = [&](const auto& task) {
            UserProfile profile;
            // The request's group wins over the saved one, as the profile would be read when the
            // export runs.
            profile.group = task.group.value_or(c.savedGroup);
            return NoticesFor(task, profile);
        };
        // Every case here asks for a write or for what comes next, so std::get only meets a
        // WriteRequest.
        const ExportRequest request = Accepted(c.options);
        if (const auto* next = std::get_if<NextRequest>(&request))
            EXPECT_EQ(notices(*next), c.notices);
        else
            EXPECT_EQ(notices(std::get<WriteRequest>(request)), c.notices);
    }
    // What comes next is found however far ahead, past the schedule's beginning.
    ExportOptions next;
    next.next = true;
    // Today is twelve years before the schedule begins, yet --next is accepted. With a group, no
    // BeforeSchedule notice follows.
    const auto early = CheckExportOptions(next, EncodeDate(2000, 1, 1), Publishing);
    ASSERT_TRUE(std::holds_alternative<ExportRequest>(early));
    ASSERT_TRUE(std::holds_alternative<NextRequest>(std::get<ExportRequest>(early)));
    UserProfile profile;
    profile.group = "A2";
    EXPECT_EQ(NoticesFor(std::get<NextRequest>(std::get<ExportRequest>(early)), profile), std::vector<ExportNotice>{});
}

} // namespace
} // namespace tenvik
