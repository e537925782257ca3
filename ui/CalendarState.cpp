/*
 * Implements the CalendarState members that work something out rather than store it: moving the
 * view to a date, gathering the profile the rules read, and reaching the five role colours. A
 * single switch in colorOfRole serves both the const and the non-const roleColor.
 */
#include "ui/CalendarState.h"

namespace tenvik {
namespace {

// For the const state and the other alike.
template<typename State>
auto& colorOfRole(State& state, ColorRole role)
{
    switch (role) {
    case ColorRole::APlt:
        return state.APltColor;
    case ColorRole::BPlt:
        return state.BPltColor;
    case ColorRole::XPlt:
        return state.XPltColor;
    case ColorRole::LdTr:
        return state.LdTrColor;
    case ColorRole::BkGr:
        // BkGr, and any value outside the five named roles, leaves the switch and gets the
        // background colour.
        break;
    }
    return state.BkGrColor;
}

} // namespace

void CalendarState::SetViewDate(DayNumber date)
{
    const ViewDate view = ComputeViewDate(date);
    CurrentDate = view.currentDate;
    CellDates = view.cellDates;
}

UserProfile CalendarState::profile() const
{
    UserProfile profile;
    profile.agency = agencyText;
    profile.group = group;
    profile.payPeriodStart = PayPeriodStart;
    return profile;
}

TAlphaColor& CalendarState::roleColor(ColorRole role)
{
    return colorOfRole(*this, role);
}

TAlphaColor CalendarState::roleColor(ColorRole role) const
{
    return colorOfRole(*this, role);
}

} // namespace tenvik
