/*
 * Each probe read goes to the window's CalendarState, fetched again through the form on every
 * call, so nothing is cached in the probe and a read sees the state as it stands at that moment.
 * The setters write the same state through the non-const form, field by field, with no checks or
 * redraw. Only this unit needs CalendarState's full definition; the header declares it by name
 * alone, so code that uses a probe never includes it.
 */
#include "ui/WindowProbe.h"

#include "ui/CalendarState.h"
#include "ui/Main.h"
#include "ui/MainAccessibility.h"

namespace tenvik {

// The single way in to the state; every getter below passes through it.
const CalendarState& WindowProbe::state() const
{
    return m_form.state();
}

DayNumber WindowProbe::CurrentDate() const
{
    return state().CurrentDate;
}

DayNumber WindowProbe::SavedDate() const
{
    return state().SavedDate;
}

const CellDateArray& WindowProbe::CellDates() const
{
    return state().CellDates;
}

DayNumber WindowProbe::PayPeriodStart() const
{
    return state().PayPeriodStart;
}

const std::filesystem::path& WindowProbe::SettingsPath() const
{
    return state().SettingsPath;
}

TAlphaColor WindowProbe::roleColor(ColorRole role) const
{
    return state().roleColor(role);
}

float WindowProbe::TitleFontSize() const
{
    return state().TitleFontSize;
}

float WindowProbe::MonthFontSize() const
{
    return state().MonthFontSize;
}

float WindowProbe::WeekdayFontSize() const
{
    return state().WeekdayFontSize;
}

float WindowProbe::DayFontSize() const
{
    return state().DayFontSize;
}

float WindowProbe::DayCornerFontSize() const
{
    return state().DayCornerFontSize;
}

float WindowProbe::StatusFontSize() const
{
    return state().StatusFontSize;
}

float WindowProbe::LabelFontSize() const
{
    return state().LabelFontSize;
}

float WindowProbe::LabelSmallFontSize() const
{
    return state().LabelSmallFontSize;
}

const WorkPaySettings& WindowProbe::workPay() const
{
    return state().workPay;
}

const ReminderSettings& WindowProbe::reminders() const
{
    return state().reminders;
}

// Not read from one field: Main::selectedCell is handed the whole state and gives the cell from
// it.
int WindowProbe::selectedCell() const
{
    return Main::selectedCell(state());
}

// Each setter writes straight into the form's state, so a probe read made afterwards returns the
// new value at once.
void WindowSetup::setCurrentDate(DayNumber date)
{
    m_form.state().CurrentDate = date;
}

void WindowSetup::setSavedDate(DayNumber date)
{
    m_form.state().SavedDate = date;
}

void WindowSetup::setPayPeriodStart(DayNumber date)
{
    m_form.state().PayPeriodStart = date;
}

// roleColor hands back the colour slot for the role, so assigning to it replaces that role's
// colour in the state.
void WindowSetup::setRoleColor(ColorRole role, TAlphaColor color)
{
    m_form.state().roleColor(role) = color;
}

} // namespace tenvik
