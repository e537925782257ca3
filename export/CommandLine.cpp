/*
 * Checks the options in two passes. CheckValues first turns every date, year, group and paper into
 * values, so a malformed value is reported before any combination of options is.
 * CheckExportOptions then picks one task by a fixed precedence (next, publish, import, files
 * written) and hands the options to that task's checker, which refuses what the task does not take
 * and builds its request. NeedsRecords and NoticesFor are then asked of a request that passed.
 */
#include "export/CommandLine.h"

#include "core/IsoDate.h"
#include "core/Profile.h"
#include "core/Rotation.h"
#include "export/FeedWindow.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace tenvik {
namespace {

// The range fields start at zero; only callers that report a range fill them in afterwards.
OptionError Problem(OptionProblem problem, std::string_view option = {}, std::string_view value = {})
{
    return OptionError{problem, std::string(option), std::string(value), 0, 0};
}

std::variant<DayNumber, OptionError> DateOption(std::string_view option, std::string_view text)
{
    // Text that is not a date and a date outside MinViewDate..MaxViewDate are separate problems,
    // and only the second carries the bounds.
    const auto day = ParseIsoDate(text);
    if (!day)
        return Problem(OptionProblem::NotADate, option, text);
    if (*day < MinViewDate || *day > MaxViewDate) {
        OptionError error = Problem(OptionProblem::DateOutsideCalendar, option, text);
        error.first = MinViewDate;
        error.last = MaxViewDate;
        return error;
    }
    return *day;
}

std::variant<int, OptionError> YearOption(std::string_view text)
{
    int year = 0;
    // The end pointer must reach the end of the text, so "2025x" is refused; a number too large
    // for int sets an error and is refused too.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), year);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return Problem(OptionProblem::NotAYear, "--year", text);
    // Compared as year numbers, so the year holding MinViewDate and the year holding MaxViewDate
    // are both accepted.
    if (year < CalendarYear(MinViewDate) || year > CalendarYear(MaxViewDate)) {
        OptionError outside = Problem(OptionProblem::YearOutsideCalendar, "--year", text);
        outside.first = MinViewDate;
        outside.last = MaxViewDate;
        return outside;
    }
    return year;
}

// --next's value: a whole number of days, in decimal digits only ("+7" and "7.0" are
// refused with the rest).
std::variant<int, OptionError> DayCountOption(std::string_view text)
{
    int days = 0;
    // "-3" parses as a number and is refused only by the lower bound; a count above MaxNextDays is
    // refused with the same problem.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), days);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || days < 1 || days > MaxNextDays)
        return Problem(OptionProblem::NotADayCount, "--next", text);
    return days;
}

// Fills target from an optional date option; an error replaces nothing.
std::optional<OptionError> ReadDate(std::string_view option, const std::optional<std::string>& text,
                                    std::optional<DayNumber>& target)
{
    // An absent option reports nothing and leaves target as it was.
    if (!text)
        return std::nullopt;
    auto day = DateOption(option, *text);
    if (auto* error = std::get_if<OptionError>(&day))
        return *error;
    target = std::get<DayNumber>(day);
    return std::nullopt;
}

// The values that are checked alike whatever the task, before the task is known: a wrong
// date is named even beside options that do not go together.
struct CheckedValues {
    std::optional<DayNumber> from;
    std::optional<DayNumber> to;
    std::optional<DayNumber> payPeriodStart;
    std::optional<int> year;
    std::optional<std::string> group; // an item of AssignmentCodes
    std::optional<Paper> paper;
};

std::variant<CheckedValues, OptionError> CheckValues(const ExportOptions& options)
{
    CheckedValues values;
    // The order of these checks decides which of several wrong values is named: --from, --to,
    // --pay-period-start, --year, --group, then --paper.
    if (auto error = ReadDate("--from", options.from, values.from))
        return *error;
    if (auto error = ReadDate("--to", options.to, values.to))
        return *error;
    if (auto error = ReadDate("--pay-period-start", options.payPeriodStart, values.payPeriodStart))
        return *error;
    if (options.year) {
        auto parsed = YearOption(*options.year);
        if (auto* error = std::get_if<OptionError>(&parsed))
            return *error;
        values.year = std::get<int>(parsed);
    }
    if (options.group) {
        const auto code = AssignmentCodeFor(*options.group);
        if (!code)
            return Problem(OptionProblem::NotAGroup, "--group", *options.group);
        // The code AssignmentCodeFor returns is kept rather than the text as typed.
        values.group = std::string(*code);
    }
    if (options.paper) {
        values.paper = PaperNamed(*options.paper);
        if (!values.paper)
            return Problem(OptionProblem::NotAPaper, "--paper", *options.paper);
    }
    return values;
}

bool WritesFiles(const ExportOptions& options)
{
    // Only these five outputs count; an import, a publish and --next write no file here.
    return options.calendar || options.sheet || options.entriesCsv || options.payPeriodsCsv || options.workPeriodsCsv;
}

OptionError Reversed(DayNumber first, DayNumber last)
{
    OptionError reversed = Problem(OptionProblem::RangeReversed);
    reversed.first = first;
    reversed.last = last;
    return reversed;
}

std::variant<ExportRequest, OptionError> CheckNext(const ExportOptions& options, const CheckedValues& values,
                                                   DayNumber today)
{
    // The count is checked before the combinations below, so "--next 0 --ics" reports the count.
    int days = DefaultNextDays;
    if (options.nextDays) {
        auto parsed = DayCountOption(*options.nextDays);
        if (auto* error = std::get_if<OptionError>(&parsed))
            return *error;
        days = std::get<int>(parsed);
    }
    if (WritesFiles(options) || options.importCsv || options.publish)
        return Problem(OptionProblem::NextWithOutput);
    // It looks ahead from today onto standard output: no days, year, paper or file of
    // anyone else's choosing. The profile's choices and the kinds left out still apply.
    const std::pair<bool, const char*> choices[] = {
        {options.from.has_value(), "--from"},       {options.to.has_value(), "--to"},
        {options.year.has_value(), "--year"},       {options.paper.has_value(), "--paper"},
        {options.withEntries, "--with-entries"},    {options.addToEntries, "--add"},
        {options.baseUrl.has_value(), "--base-url"}};
    // Only the first option given, in the table's order, is named.
    for (const auto& [given, option] : choices) {
        if (given)
            return Problem(OptionProblem::ChoiceWithNext, option);
    }
    NextRequest request;
    request.group = values.group;
    request.agency = options.agency;
    request.payPeriodStart = values.payPeriodStart;
    request.today = today;
    // The days run from today to today + days - 1: 14 days give today and the 13 after it, capped
    // at MaxViewDate.
    request.lastDay = std::min(today + (days - 1), MaxViewDate);
    request.kinds = options.kinds;
    return request;
}

std::variant<ExportRequest, OptionError> CheckPublish(const ExportOptions& options, const CheckedValues& values,
                                                      DayNumber today, PublishAbility publishing)
{
    // In a build without publishing this is reported before any other problem with the options.
    if (!publishing.supported)
        return Problem(OptionProblem::PublishUnavailable, "--publish");
    if (WritesFiles(options) || options.importCsv)
        return Problem(OptionProblem::PublishWithOutput);
    // A publish writes every group's feeds with every kind of day, on no paper.
    const std::pair<bool, const char*> choices[] = {{options.group.has_value(), "--group"},
                                                    {!options.kinds.duty, "--no-duty"},
                                                    {!options.kinds.rdo, "--no-rdo"},
                                                    {!options.kinds.payday, "--no-paydays"},
                                                    {!options.kinds.payPeriodStart, "--no-pay-periods"},
                                                    {options.year.has_value(), "--year"},
                                                    {options.paper.has_value(), "--paper"}};
    for (const auto& [given, option] : choices) {
        if (given)
            return Problem(OptionProblem::ChoiceWithPublish, option);
    }
    // The address is required and checked only after the refused choices above.
    if (!options.baseUrl)
        return Problem(OptionProblem::PublishWithoutBaseUrl);
    const auto base = FeedBaseUrl(*options.baseUrl);
    if (!base)
        return Problem(OptionProblem::NotABaseUrl, "--base-url", *options.baseUrl);
    if (options.addToEntries)
        return Problem(OptionProblem::AddWithoutImport);
    if (options.withEntries)
        return Problem(OptionProblem::EntriesWithoutCalendar);
    // --from and --to each replace one end of the default window on their own, so --from after the
    // window's last day with no --to ends as RangeReversed.
    const FeedWindow window = DefaultFeedWindow(today);
    PublishRequest request;
    request.baseUrl = *base;
    request.agency = options.agency;
    request.payPeriodStart = values.payPeriodStart;
    request.from = values.from.value_or(window.first);
    request.to = values.to.value_or(window.last);
    if (request.from > request.to)
        return Reversed(request.from, request.to);
    return request;
}

// Reads entries in and nothing else; the profile's choices are checked but have nothing
// to change.
std::variant<ExportRequest, OptionError> CheckImport(const ExportOptions& options, const CheckedValues& values)
{
    if (WritesFiles(options))
        return Problem(OptionProblem::ImportWithOutput);
    if (options.withEntries)
        return Problem(OptionProblem::EntriesWithoutCalendar);
    // A range is refused because an import reads in and writes no days.
    if (values.from || values.to)
        return Problem(OptionProblem::RangeWithoutCalendar);
    // Nothing but --add matters to an import once the values have passed.
    return ImportRequest{options.addToEntries};
}

std::variant<ExportRequest, OptionError> CheckWrite(const ExportOptions& options, const CheckedValues& values,
                                                    DayNumber today)
{
    // --add belongs only to an import, and this run is not one.
    if (options.addToEntries)
        return Problem(OptionProblem::AddWithoutImport);
    if (options.withEntries && !options.calendar)
        return Problem(OptionProblem::EntriesWithoutCalendar);
    // A range shapes only the calendar and the periods CSVs; --pdf or --entries-csv alone cannot
    // take one.
    if ((values.from || values.to) && !options.calendar && !options.payPeriodsCsv && !options.workPeriodsCsv)
        return Problem(OptionProblem::RangeWithoutCalendar);
    WriteRequest request;
    request.files = {options.calendar, options.sheet, options.entriesCsv, options.payPeriodsCsv,
                     options.workPeriodsCsv};
    request.withEntries = options.withEntries;
    request.group = values.group;
    request.agency = options.agency;
    request.payPeriodStart = values.payPeriodStart;
    request.paper = values.paper;
    request.kinds = options.kinds;
    if (values.from || values.to) {
        request.rangeGiven = true;
        request.from = values.from.value_or(today);
        // A missing --to runs to CalendarFileEnd of the range's first day, not of today, and a
        // missing --from starts today.
        request.to = values.to.value_or(CalendarFileEnd(request.from));
        if (request.from > request.to)
            return Reversed(request.from, request.to);
    } else if (values.year) {
        // --year sets the days only when no range was given; a range wins.
        request.from = EncodeDate(*values.year, 1, 1);
        request.to = EncodeDate(*values.year, 12, 31);
    } else {
        request.from = today;
        request.to = CalendarFileEnd(today);
    }
    // The printed year falls back to today's year even when a range chose the days.
    request.year = values.year.value_or(CalendarYear(today));
    return request;
}

} // namespace

std::variant<ExportRequest, OptionError> CheckExportOptions(const ExportOptions& options, DayNumber today,
                                                            PublishAbility publishing)
{
    const auto checked = CheckValues(options);
    // A value error is returned before any task is chosen.
    if (const auto* error = std::get_if<OptionError>(&checked))
        return *error;
    const CheckedValues& values = std::get<CheckedValues>(checked);
    // Clamped into MinViewDate..MaxViewDate, so a system clock outside the calendar still gives
    // defaults inside it.
    const DayNumber todayInView = std::clamp(static_cast<DayNumber>(WholeDay(today)), MinViewDate, MaxViewDate);
    // Which task the options name decides which problem is told when several are wrong:
    // --next and --publish say first that nothing goes beside them, and a stray --base-url
    // is told before an import's or the files' own problems.
    if (options.next)
        return CheckNext(options, values, todayInView);
    if (options.publish)
        return CheckPublish(options, values, todayInView, publishing);
    // Only --publish takes --base-url, and that task was ruled out above.
    if (options.baseUrl)
        return Problem(OptionProblem::BaseUrlWithoutPublish);
    if (options.importCsv)
        return CheckImport(options, values);
    // With no task named, nothing is left to do.
    if (!WritesFiles(options))
        return Problem(OptionProblem::NothingToWrite);
    return CheckWrite(options, values, todayInView);
}

bool NeedsRecords(const WriteRequest& request)
{
    // A printed year alone, or a calendar file without entries, needs no records.
    return request.files.entriesCsv || request.files.payPeriodsCsv || request.files.workPeriodsCsv
        || (request.files.calendar && request.withEntries);
}

bool NeedsRecords(const NextRequest&)
{
    // --next always lists the entries in its days.
    return true;
}

std::vector<ExportNotice> NoticesFor(const WriteRequest& request, const UserProfile& profile)
{
    const WrittenFiles& files = request.files;
    // The pay and work periods' scheduled hours are the group's duty days.
    const bool wantsGroup =
        (files.calendar && (request.kinds.duty || request.kinds.rdo)) || files.payPeriodsCsv || files.workPeriodsCsv;
    std::vector<ExportNotice> notices;
    // "--group RDO" chooses no group on purpose; only a group never chosen is worth a word.
    if (!profile.HasGroup() && !request.group && (wantsGroup || files.sheet))
        notices.push_back(ExportNotice::NoGroup);
    // Only a range that ends before RdoAnchor earns the notice; a range that straddles it has
    // scheduled days.
    const bool daysBefore = wantsGroup && request.to < RdoAnchor;
    // The printed year counts as before the schedule when its 31 December precedes RdoAnchor.
    const bool sheetBefore = files.sheet && EncodeDate(request.year, 12, 31) < RdoAnchor;
    if (daysBefore || sheetBefore)
        notices.push_back(ExportNotice::BeforeSchedule);
    return notices;
}

std::vector<ExportNotice> NoticesFor(const NextRequest& request, const UserProfile& profile)
{
    std::vector<ExportNotice> notices;
    // Only duty days and RDOs depend on a group, so with both left out no notice is given.
    if (!profile.HasGroup() && !request.group && (request.kinds.duty || request.kinds.rdo))
        notices.push_back(ExportNotice::NoGroup);
    // The next duty day and RDO are found however far ahead, so none lies before the schedule.
    return notices;
}

} // namespace tenvik
