/*
 * Moves a SettingsRecord to and from an IniFile's Config and Colors sections. ReadSettings calls
 * ReadEveryKey, which reads each key with its default. Where a non-blank value can't be used, it
 * adds the key, the text found and the default's stored text to values.unreadable. Optional keys
 * go through ReadOptional into std::optional fields and come back through WriteOptional, which
 * adds no key to a file that lacks it. WriteSettings issues every write, then one UpdateFile, and
 * keeps agencyOnFile in step with the saved agency.
 */
#include "settings/Settings.h"

#include "core/AsciiText.h"
#include "core/IsoDate.h"
#include "core/Rotation.h"
#include "settings/IntegerText.h"

namespace tenvik {
namespace {

constexpr std::string_view ConfigSection = "Config";
constexpr std::string_view ColorsSection = "Colors";

// One switch for the const and the mutable record.
template<typename Record>
auto& ColorOf(Record& record, ColorRole role)
{
    // For a const Record, auto& deduces a const reference, so the const Color returns a copy and
    // the other overload a writable field.
    switch (role) {
    case ColorRole::APlt:
        return record.aPlt;
    case ColorRole::BPlt:
        return record.bPlt;
    case ColorRole::XPlt:
        return record.xPlt;
    case ColorRole::LdTr:
        return record.ldTr;
    case ColorRole::BkGr:
        break;
    }
    // Reached for BkGr and for any role value the switch doesn't name.
    return record.bkGr;
}

// A missing or empty value is the user's leaving it unset, not a value gone wrong.
std::string PresentText(const IniFile& ini, std::string_view section, std::string_view key)
{
    // Trimmed, so a value of only blanks counts as empty, just like a missing key.
    return std::string{TrimBlanks(ini.ReadString(section, key, ""))};
}

bool ReadSwitch(const IniFile& ini, std::string_view key, SettingsRecord& values, bool defaultOn = false)
{
    // Read with both defaults: a value that is read gives the same answer either way.
    const bool on = ini.ReadBool(ConfigSection, key, defaultOn);
    const std::string text = PresentText(ini, ConfigSection, key);
    // When the two reads differ, both answers came from the defaults, so the file's text was not
    // taken as a bool. It is listed with the default in its stored form, "1" or "0", and the
    // default is still returned.
    if (!text.empty() && on != ini.ReadBool(ConfigSection, key, !defaultOn))
        values.unreadable.push_back({std::string{key}, text, defaultOn ? "1" : "0"});
    return on;
}

bool HasKey(const IniFile& ini, std::string_view key)
{
    return !PresentText(ini, ConfigSection, key).empty();
}

// A key whose value is absent when the file holds none, or holds one that parse refuses;
// the refused one is listed with `used`, the default as the file would hold it.
template<typename T, typename Parse>
void ReadOptional(const IniFile& ini, std::string_view key, Parse parse, std::string_view used,
                  std::optional<T>& target, SettingsRecord& values)
{
    const std::string text = PresentText(ini, ConfigSection, key);
    // A blank or missing key leaves target as the record started it.
    if (text.empty())
        return;
    // A refused value also clears target, so it reads back the same as a missing one.
    target = parse(text);
    if (!target)
        values.unreadable.push_back({std::string{key}, text, std::string{used}});
}

template<typename T, typename Format>
void WriteOptional(IniFile& ini, std::string_view key, const std::optional<T>& value, Format format,
                   std::string_view defaultText)
{
    // An unset value adds no line to a file that lacks the key, while a key already there is
    // overwritten with defaultText. Where defaultText is empty, the written blank reads back as
    // unset through PresentText.
    if (value)
        ini.WriteString(ConfigSection, key, format(*value));
    else if (HasKey(ini, key))
        ini.WriteString(ConfigSection, key, defaultText);
}

std::optional<std::int64_t> InRange(std::optional<std::int64_t> value, std::int64_t low, std::int64_t high)
{
    // Both bounds are inclusive, and an empty input gives an empty result.
    if (value && *value >= low && *value <= high)
        return value;
    return std::nullopt;
}

void ReadWorkPay(const IniFile& ini, SettingsRecord& values)
{
    WorkPaySettings& pay = values.workPay;
    ReadOptional(
        ini, "WorkPeriodDays",
        [](const std::string& text) -> std::optional<int> {
            const auto days = ParseInt32(text);
            // 0 is accepted besides the configured range, and "0" is also the text listed for a
            // refused value.
            if (days && (*days == 0 || (*days >= MinWorkPeriodDaysSetting && *days <= MaxWorkPeriodDaysSetting)))
                return days;
            return std::nullopt;
        },
        "0", pay.periodDays, values);
    // ISO only: the key is newer than the short dates earlier versions wrote.
    ReadOptional(
        ini, "WorkPeriodStart",
        [](const std::string& text) -> std::optional<DayNumber> {
            const auto day = ParseIsoDate(text);
            // A well-formed date outside the field bounds is refused like text that doesn't parse.
            if (day && *day >= MinFieldDate && *day <= MaxFieldDate)
                return day;
            return std::nullopt;
        },
        "", pay.periodStart, values);
    ReadOptional(ini, "OvertimeThreshold", ParseOvertimeThreshold, "", pay.thresholdHundredths, values);
    ReadOptional(ini, "HourlyRate", ParseMoney, "", pay.hourlyRate, values);
    ReadOptional(ini, "OvertimePremium", OvertimePremiumNamed, OvertimePremiumKeyword(OvertimePremium::Half),
                 pay.premium, values);
    ReadOptional(ini, "ExtraPayMultiplier", ParseExtraPayMultiplier, FormatHundredths(DefaultExtraPayMultiplier),
                 pay.extraPayMultiplier, values);
    ReadOptional(ini, "BaseGross", ParseMoney, "", pay.baseGross, values);
}

void WriteWorkPay(IniFile& ini, const WorkPaySettings& pay)
{
    const auto number = [](auto value) { return std::to_string(value); };
    WriteOptional(ini, "WorkPeriodDays", pay.periodDays, number, "0");
    WriteOptional(ini, "WorkPeriodStart", pay.periodStart, FormatIsoDate, "");
    WriteOptional(ini, "OvertimeThreshold", pay.thresholdHundredths, FormatHundredths, "");
    WriteOptional(ini, "HourlyRate", pay.hourlyRate, FormatMoney, "");
    WriteOptional(
        ini, "OvertimePremium", pay.premium,
        [](OvertimePremium premium) { return std::string{OvertimePremiumKeyword(premium)}; },
        OvertimePremiumKeyword(OvertimePremium::Half));
    WriteOptional(ini, "ExtraPayMultiplier", pay.extraPayMultiplier, FormatHundredths,
                  FormatHundredths(DefaultExtraPayMultiplier));
    WriteOptional(ini, "BaseGross", pay.baseGross, FormatMoney, "");
}

std::string SwitchText(bool on)
{
    return on ? "1" : "0";
}

void ReadReminders(const IniFile& ini, SettingsRecord& values)
{
    ReminderSettings& reminders = values.reminders;
    const auto readSwitch = [&](std::string_view key, std::optional<bool>& target) {
        // A readable "0" still sets the field, to false, so WriteOptional writes it back as "0"
        // rather than treating it as unset.
        ReadOptional(ini, key, ParseSwitch, "0", target, values);
    };
    const auto readTime = [&](std::string_view key, TimeOfDay defaultTime, std::optional<TimeOfDay>& target) {
        ReadOptional(ini, key, ParseTimeOfDay, FormatTimeOfDay(defaultTime), target, values);
    };
    readSwitch("Tray", reminders.tray);
    readSwitch("StartWithDesktop", reminders.startWithDesktop);
    ReadOptional(ini, "RemindShifts", ShiftReminderModeNamed, ShiftReminderKeyword(ShiftReminderMode::Off),
                 reminders.shifts, values);
    readTime("ShiftReminderTime", DefaultShiftReminderTime, reminders.shiftReminderTime);
    readTime("ShiftStart", DefaultShiftStart, reminders.shiftStart);
    ReadOptional(
        ini, "ShiftReminderHours",
        [](const std::string& text) -> std::optional<int> {
            const auto hours = ParseInt32(text);
            // Hours outside MinShiftReminderHours..MaxShiftReminderHours are refused and listed
            // with the default hour count.
            if (hours && *hours >= MinShiftReminderHours && *hours <= MaxShiftReminderHours)
                return hours;
            return std::nullopt;
        },
        std::to_string(DefaultShiftReminderHours), reminders.shiftReminderHours, values);
    readSwitch("RemindTrades", reminders.trades);
    readSwitch("RemindLeave", reminders.leave);
    readSwitch("RemindPaydays", reminders.paydays);
    readSwitch("RemindPayPeriods", reminders.payPeriods);
    readSwitch("RemindNotes", reminders.notes);
}

void WriteReminders(IniFile& ini, const ReminderSettings& reminders)
{
    const auto writeSwitch = [&](std::string_view key, const std::optional<bool>& value) {
        // An unset switch is written as "0" only where the file already has the key.
        WriteOptional(ini, key, value, SwitchText, "0");
    };
    writeSwitch("Tray", reminders.tray);
    writeSwitch("StartWithDesktop", reminders.startWithDesktop);
    WriteOptional(
        ini, "RemindShifts", reminders.shifts,
        [](ShiftReminderMode mode) { return std::string{ShiftReminderKeyword(mode)}; },
        ShiftReminderKeyword(ShiftReminderMode::Off));
    WriteOptional(ini, "ShiftReminderTime", reminders.shiftReminderTime, FormatTimeOfDay,
                  FormatTimeOfDay(DefaultShiftReminderTime));
    WriteOptional(ini, "ShiftStart", reminders.shiftStart, FormatTimeOfDay, FormatTimeOfDay(DefaultShiftStart));
    WriteOptional(
        ini, "ShiftReminderHours", reminders.shiftReminderHours, [](int hours) { return std::to_string(hours); },
        std::to_string(DefaultShiftReminderHours));
    writeSwitch("RemindTrades", reminders.trades);
    writeSwitch("RemindLeave", reminders.leave);
    writeSwitch("RemindPaydays", reminders.paydays);
    writeSwitch("RemindPayPeriods", reminders.payPeriods);
    writeSwitch("RemindNotes", reminders.notes);
}

SettingsRecord ReadEveryKey(const IniFile& ini, const FormatSettings& locale)
{
    SettingsRecord values;
    values.agency = ini.ReadString(ConfigSection, "Agency", DefaultAgencyName);
    // values.assignment keeps the text as read even when no assignment code matches it.
    // WriteSettings and ProfileFromSettings map it through AssignmentIndexFor.
    values.assignment = ini.ReadString(ConfigSection, "RDO", NoGroupCode);
    const std::string group = PresentText(ini, ConfigSection, "RDO");
    if (!group.empty() && !AssignmentCodeFor(group))
        values.unreadable.push_back({"RDO", group, std::string{NoGroupCode}});
    values.showPaydays = ReadSwitch(ini, "ShowPaydays", values);
    values.showDebit = ReadSwitch(ini, "ShowDebit", values);
    values.showPayPeriods = ReadSwitch(ini, "ShowPayPeriods", values);
    values.payPeriodStart = ini.ReadDate(ConfigSection, "PPStart", DefaultPayPeriodStart, locale);
    const std::string start = PresentText(ini, ConfigSection, "PPStart");
    // This is the same two-read test as ReadSwitch. A date taken from the file doesn't depend on
    // the default, so a second read with DefaultPayPeriodStart + 1 differs only when the first
    // read fell back.
    if (!start.empty()
        && values.payPeriodStart != ini.ReadDate(ConfigSection, "PPStart", DefaultPayPeriodStart + 1, locale))
        values.unreadable.push_back({"PPStart", start, FormatStoredDate(DefaultPayPeriodStart)});
    // EntryMarks is the one Config switch here that defaults to on.
    values.showEntryMarks = ReadSwitch(ini, "EntryMarks", values, true);
    const std::string hoursText = PresentText(ini, ConfigSection, "ShiftHours");
    const auto shiftHours = ParseInt32(hoursText);
    // Text that is out of range or doesn't parse leaves shiftHours as the record started it. Only
    // non-blank text is listed as unreadable.
    if (shiftHours && *shiftHours >= MinShiftHours && *shiftHours <= MaxShiftHours)
        values.shiftHours = *shiftHours;
    else if (!hoursText.empty())
        values.unreadable.push_back({"ShiftHours", hoursText, std::to_string(DefaultShiftHours)});
    ReadWorkPay(ini, values);
    ReadReminders(ini, values);
    for (const ColorRoleInfo& info : ColorRoles) {
        // A colour the file spells wrongly keeps its role's default: the calendar still
        // starts, with the colours the user saw before choosing any.
        const std::string text = ini.ReadString(ColorsSection, info.key, info.defaultText);
        try {
            values.Color(info.role) = TextToColor(text);
        } catch (const EConvertError&) {
            values.Color(info.role) = info.defaultValue;
            // Only non-blank text is listed, so a blank value that fails to convert falls back to
            // the default without an entry.
            if (!TrimBlanks(text).empty())
                values.unreadable.push_back({std::string{info.key}, text, std::string{info.defaultText}});
        }
    }
    return values;
}

} // namespace

std::optional<std::int64_t> ParseOvertimeThreshold(std::string_view text)
{
    // The threshold must be from 1 to MaxOvertimeThresholdHundredths, so zero is refused, while
    // the multiplier below accepts 0.
    return InRange(ParseHundredths(text, 6), 1, MaxOvertimeThresholdHundredths);
}

std::optional<std::int64_t> ParseExtraPayMultiplier(std::string_view text)
{
    return InRange(ParseHundredths(text, 6), 0, MaxExtraPayMultiplier);
}

std::string_view OvertimePremiumKeyword(OvertimePremium premium)
{
    // Any premium other than TimeAndAHalf is spelled "half".
    return premium == OvertimePremium::TimeAndAHalf ? "time-and-a-half" : "half";
}

std::optional<OvertimePremium> OvertimePremiumNamed(std::string_view keyword)
{
    for (const OvertimePremium premium : {OvertimePremium::Half, OvertimePremium::TimeAndAHalf}) {
        // The match is exact and case-sensitive. ReadOptional passes trimmed text, so surrounding
        // blanks don't matter.
        if (keyword == OvertimePremiumKeyword(premium))
            return premium;
    }
    return std::nullopt;
}

std::string_view ShiftReminderKeyword(ShiftReminderMode mode)
{
    switch (mode) {
    case ShiftReminderMode::Evening:
        return "evening";
    case ShiftReminderMode::Hours:
        return "hours";
    case ShiftReminderMode::Off:
        break;
    }
    // Off is stored as "0", so a file holding 0 reads back as Off.
    return "0";
}

std::optional<ShiftReminderMode> ShiftReminderModeNamed(std::string_view keyword)
{
    for (const ShiftReminderMode mode :
         {ShiftReminderMode::Off, ShiftReminderMode::Evening, ShiftReminderMode::Hours}) {
        if (keyword == ShiftReminderKeyword(mode))
            return mode;
    }
    return std::nullopt;
}

ReminderOptions ReminderSettings::Options() const
{
    ReminderOptions options;
    // Each unset field copied here falls back to off, to false, or to its named default.
    options.shifts = shifts.value_or(ShiftReminderMode::Off);
    options.shiftReminderTime = shiftReminderTime.value_or(DefaultShiftReminderTime);
    options.shiftStart = shiftStart.value_or(DefaultShiftStart);
    options.shiftReminderHours = shiftReminderHours.value_or(DefaultShiftReminderHours);
    options.trades = trades.value_or(false);
    options.leave = leave.value_or(false);
    options.paydays = paydays.value_or(false);
    options.payPeriods = payPeriods.value_or(false);
    options.notes = notes.value_or(false);
    return options;
}

TAlphaColor& SettingsRecord::Color(ColorRole role)
{
    // Both overloads share ColorOf, so the role-to-field mapping lives in one switch.
    return ColorOf(*this, role);
}

TAlphaColor SettingsRecord::Color(ColorRole role) const
{
    return ColorOf(*this, role);
}

SettingsRecord ReadSettings(const IniFile& ini, const FormatSettings& locale)
{
    try {
        return ReadEveryKey(ini, locale);
    } catch (const std::exception&) {
        return {};
    }
}

void WriteSettings(IniFile& ini, const SettingsRecord& values, std::string& agencyOnFile)
{
    // Compared with what the file holds now, not with what it held at start-up: typing the
    // old agency back after saving another one must write it again.
    const bool agencyChanged = values.agency != agencyOnFile;
    if (agencyChanged)
        ini.WriteString(ConfigSection, "Agency", values.agency);
    // The code is written as the AssignmentCodes entry that AssignmentIndexFor picks, not as the
    // text read, so text that matched no code is replaced on save.
    ini.WriteString(ConfigSection, "RDO",
                    AssignmentCodes[static_cast<std::size_t>(AssignmentIndexFor(values.assignment))]);
    ini.WriteBool(ConfigSection, "ShowPaydays", values.showPaydays);
    ini.WriteBool(ConfigSection, "ShowDebit", values.showDebit);
    ini.WriteBool(ConfigSection, "ShowPayPeriods", values.showPayPeriods);
    // PPStart and the three switches above are written on every save, present in the file or not.
    ini.WriteDate(ConfigSection, "PPStart", values.payPeriodStart);
    // EntryMarks defaults to on, so an on value adds no key to a file without one. An off value,
    // or a key already present, is written.
    if (!values.showEntryMarks || HasKey(ini, "EntryMarks"))
        ini.WriteBool(ConfigSection, "EntryMarks", values.showEntryMarks);
    // ShiftHours follows the same rule: the default adds no key, but a changed value or an
    // existing key is written.
    if (values.shiftHours != DefaultShiftHours || HasKey(ini, "ShiftHours"))
        ini.WriteString(ConfigSection, "ShiftHours", std::to_string(values.shiftHours));
    WriteWorkPay(ini, values.workPay);
    WriteReminders(ini, values.reminders);
    for (const ColorRoleInfo& info : ColorRoles)
        ini.WriteString(ColorsSection, info.key, ColorToText(values.Color(info.role)));
    // All writes above land before the single UpdateFile call.
    ini.UpdateFile();
    // agencyOnFile changes only after UpdateFile returns, so the next save compares against what
    // the last completed save wrote.
    if (agencyChanged)
        agencyOnFile = values.agency;
}

UserProfile ProfileFromSettings(const SettingsRecord& settings)
{
    UserProfile profile;
    profile.agency = AgencyOrDefault(settings.agency);
    // The group goes through the same AssignmentIndexFor mapping as in WriteSettings, so the
    // profile and the file agree.
    profile.group = std::string{AssignmentCodes[static_cast<std::size_t>(AssignmentIndexFor(settings.assignment))]};
    profile.payPeriodStart = settings.payPeriodStart;
    return profile;
}

} // namespace tenvik
