#pragma once

#include "core/DayNumber.h"
#include "core/MonthGrid.h"
#include "settings/Color.h"

#include <filesystem>

namespace tenvik {

class TMainForm;
struct CalendarState;
struct ReminderSettings;
struct WorkPaySettings;

// What tests and the picture tools may read of a window's state, under the state's own
// names (WindowProbe), and the little they may set up before a refresh pass
// (WindowSetup). The state itself stays inside the window unit: nothing outside it
// includes its header.
class WindowProbe {
public:
    explicit WindowProbe(const TMainForm& form) : m_form(form) {}

    DayNumber CurrentDate() const;
    DayNumber SavedDate() const;
    const CellDateArray& CellDates() const;
    DayNumber PayPeriodStart() const;
    const std::filesystem::path& SettingsPath() const;

    TAlphaColor APltColor() const { return roleColor(ColorRole::APlt); }
    TAlphaColor BPltColor() const { return roleColor(ColorRole::BPlt); }
    TAlphaColor XPltColor() const { return roleColor(ColorRole::XPlt); }
    TAlphaColor LdTrColor() const { return roleColor(ColorRole::LdTr); }
    TAlphaColor BkGrColor() const { return roleColor(ColorRole::BkGr); }
    TAlphaColor roleColor(ColorRole role) const;

    float TitleFontSize() const;
    float MonthFontSize() const;
    float WeekdayFontSize() const;
    float DayFontSize() const;
    float DayCornerFontSize() const;
    float StatusFontSize() const;
    float LabelFontSize() const;
    float LabelSmallFontSize() const;

    const WorkPaySettings& workPay() const;
    const ReminderSettings& reminders() const;

    // The grid cell of the selected day.
    int selectedCell() const;

private:
    const CalendarState& state() const;

    const TMainForm& m_form;
};

// The state as a handler leaves it, for the refresh pass or the handler that runs next:
// none of these clamps or shows anything.
class WindowSetup {
public:
    explicit WindowSetup(TMainForm& form) : m_form(form) {}

    void setCurrentDate(DayNumber date);
    void setSavedDate(DayNumber date);
    void setPayPeriodStart(DayNumber date);
    void setRoleColor(ColorRole role, TAlphaColor color);

private:
    TMainForm& m_form;
};

} // namespace tenvik
