#pragma once

#include "core/DayNumber.h"
#include "core/Decimal.h"
#include "core/Payday.h"
#include "core/Profile.h"
#include "core/ReminderOptions.h"
#include "settings/Color.h"
#include "settings/IniFile.h"
#include "settings/LocaleDate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The user's saved choices, and the read and write passes over the settings file in the
// order the file keeps them.
namespace tenvik {

// A value the file holds that could not be read, so that its key took the default.
struct UnreadableValue {
    std::string key;  // "PPStart", "ShowPaydays", "APlt" …
    std::string text; // as the file holds it
    std::string used; // the default taken instead, as the file would store it
};

// The length of one shift in hours, which the summary of the user's records counts per
// duty day and a trade starts with.
inline constexpr int DefaultShiftHours = 24;
inline constexpr int MinShiftHours = 1;
inline constexpr int MaxShiftHours = 48;

// Work periods run 7 to 28 days; 0 turns them off.
inline constexpr int MinWorkPeriodDaysSetting = 7;
inline constexpr int MaxWorkPeriodDaysSetting = 28;
// A threshold above every hour of the longest period is no threshold.
inline constexpr std::int64_t MaxOvertimeThresholdHundredths = std::int64_t{28} * 24 * 100;
inline constexpr std::int64_t DefaultExtraPayMultiplier = 150;  // hundredths: time and a half
inline constexpr std::int64_t MaxExtraPayMultiplier = 10 * 100; // far beyond any contract's

// What the overtime of a work period adds to the pay: a half of the hourly rate on top of
// hours already paid at the rate (the usual way for salaried members), or one and a half
// times the rate for hours paid nowhere else.
enum class OvertimePremium { Half, TimeAndAHalf };

// The work periods and the pay the user's CSV files check a pay stub against. Each value
// is absent while the file holds none: the write then leaves its key out, so that the
// file of a user who never set one stays as it was.
struct WorkPaySettings {
    std::optional<int> periodDays;                   // WorkPeriodDays: 0 (off) or 7 to 28
    std::optional<DayNumber> periodStart;            // WorkPeriodStart: the first day of any period
    std::optional<std::int64_t> thresholdHundredths; // OvertimeThreshold: hours per period
    std::optional<Money> hourlyRate;                 // HourlyRate
    std::optional<OvertimePremium> premium;          // OvertimePremium: "half" or "time-and-a-half"
    std::optional<std::int64_t> extraPayMultiplier;  // ExtraPayMultiplier, in hundredths
    std::optional<Money> baseGross;                  // BaseGross: one normal paycheck

    int PeriodDays() const { return periodDays.value_or(0); }
    bool PeriodsOn() const { return PeriodDays() != 0; }
    // Without a start of its own, a work period starts with a pay period.
    DayNumber PeriodStart(DayNumber payPeriodStart) const { return periodStart.value_or(payPeriodStart); }
    WorkPeriodCycle Cycle(DayNumber payPeriodStart) const { return {PeriodDays(), PeriodStart(payPeriodStart)}; }
    OvertimePremium Premium() const { return premium.value_or(OvertimePremium::Half); }
    std::int64_t ExtraPayMultiplier() const { return extraPayMultiplier.value_or(DefaultExtraPayMultiplier); }
    friend bool operator==(const WorkPaySettings&, const WorkPaySettings&) = default;
};

// The values OvertimeThreshold and ExtraPayMultiplier may hold, in hundredths, as the file
// writes them ("106", "1.5"): a threshold from 0.01 to MaxOvertimeThresholdHundredths, a
// multiplier from 0 to MaxExtraPayMultiplier. Nothing for any other text.
std::optional<std::int64_t> ParseOvertimeThreshold(std::string_view text);
std::optional<std::int64_t> ParseExtraPayMultiplier(std::string_view text);

// "half", "time-and-a-half": the file's keywords, never translated.
std::string_view OvertimePremiumKeyword(OvertimePremium premium);
std::optional<OvertimePremium> OvertimePremiumNamed(std::string_view keyword);

// The reminders and the tray. Each value is absent while the file holds none, as the work
// period and pay keys are, and a Save writes back only what the file had: the file of a
// user who never asked for a reminder stays as it was.
struct ReminderSettings {
    std::optional<bool> tray;                   // Tray: "1" or "0"
    std::optional<bool> startWithDesktop;       // StartWithDesktop
    std::optional<ShiftReminderMode> shifts;    // RemindShifts: "0", "evening" or "hours"
    std::optional<TimeOfDay> shiftReminderTime; // ShiftReminderTime: "HH:MM", the evening before
    std::optional<TimeOfDay> shiftStart;        // ShiftStart: "HH:MM"
    std::optional<int> shiftReminderHours;      // ShiftReminderHours: 1 to 48 before ShiftStart
    std::optional<bool> trades;                 // RemindTrades
    std::optional<bool> leave;                  // RemindLeave
    std::optional<bool> paydays;                // RemindPaydays
    std::optional<bool> payPeriods;             // RemindPayPeriods
    std::optional<bool> notes;                  // RemindNotes

    bool Tray() const { return tray.value_or(false); }
    bool StartWithDesktop() const { return startWithDesktop.value_or(false); }
    // The values the reminder rules take, each unset one at its default.
    ReminderOptions Options() const;
    friend bool operator==(const ReminderSettings&, const ReminderSettings&) = default;
};

// "0", "evening", "hours": the file's keywords, never translated. "0" is the off of every
// switch of the file.
std::string_view ShiftReminderKeyword(ShiftReminderMode mode);
std::optional<ShiftReminderMode> ShiftReminderModeNamed(std::string_view keyword);

struct SettingsRecord {
    std::string agency{DefaultAgencyName};
    std::string assignment{NoGroupCode}; // as stored; AssignmentIndexFor picks the item
    bool showPaydays = false;
    bool showDebit = false; // the "Show RDOs" switch
    bool showPayPeriods = false;
    DayNumber payPeriodStart = DefaultPayPeriodStart;
    bool showEntryMarks = true; // the marks of the user's entries on the grid's days
    int shiftHours = DefaultShiftHours;
    TAlphaColor aPlt = DefaultColor(ColorRole::APlt);
    TAlphaColor bPlt = DefaultColor(ColorRole::BPlt);
    TAlphaColor xPlt = DefaultColor(ColorRole::XPlt);
    TAlphaColor ldTr = DefaultColor(ColorRole::LdTr);
    TAlphaColor bkGr = DefaultColor(ColorRole::BkGr);
    WorkPaySettings workPay;
    ReminderSettings reminders;
    // What the read found but could not read, in the file's order; the write ignores it.
    std::vector<UnreadableValue> unreadable;

    TAlphaColor& Color(ColorRole role);
    TAlphaColor Color(ColorRole role) const;
};

// Every key in order, each missing or unreadable value taking its default. A colour text
// that cannot be read gives that role's default colour, a shift length outside
// MinShiftHours–MaxShiftHours the default. A value present but unreadable (a switch that
// is no number, a date no reader takes, a group or colour no one has, a shift length
// outside its range) is listed in `unreadable`; a missing or empty one is not. The work
// period and pay keys stay absent when absent or unreadable; one that has no default
// (WorkPeriodStart, OvertimeThreshold, HourlyRate, BaseGross) is listed with an empty
// `used`. The reminder keys are read the same way: a switch is any whole number (not 0 is
// on), a time "H:MM" or "HH:MM", the hours 1 to 48. The agency
// comes back as stored (possibly empty); the window turns an empty one into the default.
// Never throws: a file that fails to read in any way, memory running out included, gives
// every default.
SettingsRecord ReadSettings(const IniFile& ini, const FormatSettings& locale);

// Sets every key in order and puts them into the file in one replacement (UpdateFile).
// "Agency" is written only when values.agency differs from agencyOnFile, which then takes
// the new text. The pay-period start is written as an ISO date, which reads the same under
// every locale. "EntryMarks" and "ShiftHours", which earlier versions did not know, are
// written once either differs from its default or the file holds it already, so that a
// file whose user never changed them stays byte for byte what those versions wrote. The
// work period and pay keys, and the reminder keys, are written when the record holds a value; one the file holds
// that the record lacks (the read found it unreadable) is written as its default, or
// empty where it has none, which reads as unset.
// Throws EIniFileException when the file cannot be written; the file and
// agencyOnFile are then as they were.
void WriteSettings(IniFile& ini, const SettingsRecord& values, std::string& agencyOnFile);

// The profile the window starts with from these settings: an empty agency reads as the
// default, and the stored group selects an item as the assignment box does.
UserProfile ProfileFromSettings(const SettingsRecord& settings);

} // namespace tenvik
