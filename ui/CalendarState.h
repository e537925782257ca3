#pragma once

#include "core/Clock.h"
#include "core/DayNumber.h"
#include "core/MonthGrid.h"
#include "core/Profile.h"
#include "records/Entry.h"
#include "records/WorkPeriods.h"
#include "settings/Color.h"
#include "settings/LocaleDate.h"
#include "settings/Settings.h"
#include "ui/SizingMemo.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tenvik {

// The paycheck of each payday that holds a pay stub, by its day: the stub and what the
// settings expect.
using PayStubChecks = std::map<DayNumber, records::PayPeriodPay>;

// What one calendar window shows, owned by that window (TMainForm::state()). Only the
// window's events change it; the refresh pass writes it into the widgets. A second window
// is a second object.
struct CalendarState {
    DayNumber CurrentDate = 0; // the selected day; the grid shows its month
    DayNumber SavedDate = 0;   // where End returns to
    CellDateArray CellDates{}; // the 42 days of the grid
    DayNumber PayPeriodStart = 0;
    std::string AgencyName; // the agency as last read from or written to the file
    // The text edAgency was given for AgencyName. The file's bytes need not be UTF-8, so the
    // field may show them otherwise; an agency whose text the user left as it was given is
    // AgencyName unchanged.
    QString AgencyShown;
    std::filesystem::path SettingsPath;
    FormatSettings LocaleFormats;    // captured once at start-up
    const Clock* TheClock = nullptr; // today's date; the window's environment owns it
    // The user's entries on the days the grid shows, as the last refresh read them; none
    // before the window's first frame, or when there are no records to read.
    std::vector<records::Entry> ShownEntries;
    // The paydays among those days that hold a pay stub, as the same refresh figured them.
    PayStubChecks ShownPayStubs;

    TAlphaColor APltColor = 0;
    TAlphaColor BPltColor = 0;
    TAlphaColor XPltColor = 0;
    TAlphaColor LdTrColor = 0;
    TAlphaColor BkGrColor = 0;

    float TitleFontSize = 0;
    float MonthFontSize = 0;
    float WeekdayFontSize = 0;
    float DayFontSize = 0;
    float DayCornerFontSize = 0;
    float StatusFontSize = 0;
    float LabelFontSize = 0;
    float LabelSmallFontSize = 0;

    // The user's profile as the Settings page shows and edits it: the group chosen in cbPlt,
    // edAgency's text as it stands (empty too) and the display switches. Every change of
    // those widgets lands here at once, and the passes read it from here.
    std::string group;
    std::string agencyText;
    bool showPaydays = false;    // swPaydays
    bool showDebitDays = false;  // swDebitDays, "Show RDOs"
    bool showPayPeriods = false; // swPayPeriods
    bool showEntryMarks = false; // swEntryMarks
    // The work period and pay keys as the Settings page's fields edit them. A value the user
    // never set stays unset, so that a Save leaves its key out of the file as before.
    WorkPaySettings workPay;
    ReminderSettings reminders;

    // What the passes keep for their next run: the sizing's measured texts, and the cell
    // whose selection the screen reader was last told of (the pointer forgets a cell that
    // is gone).
    Main::SizingMemo sizingMemo;
    QPointer<QWidget> lastAnnouncedCell;
    DayNumber lastAnnouncedDay = 0;

    // Clamps the date to the shown range, stores it as CurrentDate and rebuilds CellDates.
    void SetViewDate(DayNumber date);

    // The profile the rules read: the group, the agency as edAgency holds it, and
    // PayPeriodStart.
    UserProfile profile() const;
    // The user's work periods as workPay and PayPeriodStart give them; none while off.
    WorkPeriodCycle workPeriods() const { return workPay.Cycle(PayPeriodStart); }

    // The colour a role names.
    TAlphaColor& roleColor(ColorRole role);
    TAlphaColor roleColor(ColorRole role) const;
};

} // namespace tenvik
