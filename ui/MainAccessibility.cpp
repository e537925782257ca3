#include "ui/MainAccessibility.h"

#include "core/MonthGrid.h"
#include "ui/DayDescription.h"
#include "ui/Main.h"
#include "ui/MainUnit.h"
#include "ui/PaintTags.h"
#include "ui/widgets/CellGrid.h"
#include "ui/widgets/DayCell.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Switch.h"

#include "core/Clock.h"

#include <QAccessible>

#include <algorithm>

namespace tenvik::Main {
namespace {

// Both setters tell the screen reader of a change even when there is none, so they are
// called only for a new text. Neither repaints.
void setCellText(QWidget& cell, const QString& text)
{
    if (cell.accessibleName() != text)
        cell.setAccessibleName(text);
    // The same words on hover, for whoever cannot tell the platoon and RDO colours apart.
    if (cell.toolTip() != text)
        cell.setToolTip(text);
}

} // namespace

int selectedCell(const CalendarState& state)
{
    const auto& dates = state.CellDates;
    const auto it =
        std::find_if(dates.begin(), dates.end(), [&state](DayNumber d) { return SameDay(d, state.CurrentDate); });
    return it == dates.end() ? -1 : static_cast<int>(it - dates.begin());
}

void refreshAccessibleTexts(TMainForm& form)
{
    const MainWidgets& ui = widgetsOf(form);
    const CalendarState& state = form.state();
    const UserProfile profile = windowProfile(form);
    const WorkPeriodCycle workPeriods = state.workPeriods();
    const DaySpeech speech{form.environment().longDateLocale, TodayDate(*state.TheClock), state.showPaydays};
    for (int cell = 0; cell < LegendA; ++cell) {
        const DayNumber date = state.CellDates[static_cast<std::size_t>(cell)];
        setCellText(*ui.gR[static_cast<std::size_t>(cell)],
                    dayDescription(speech, date, MarksFor(date, profile, workPeriods), state.ShownEntries,
                                   state.ShownPayStubs));
    }
    setCellText(*ui.gR[LegendA], legendDescription(ShiftCode::A, state.APltColor));
    setCellText(*ui.gR[LegendB], legendDescription(ShiftCode::B, state.BPltColor));

    // The status line's " *" and short date mean little read aloud; it reads as the day
    // it describes.
    const QString status = dayDescription(speech, state.CurrentDate, MarksFor(state.CurrentDate, profile, workPeriods),
                                          state.ShownEntries, state.ShownPayStubs);
    if (ui.lblStatus->accessibleName() != status)
        ui.lblStatus->setAccessibleName(status);
    // What the line shows stays at hand beside what it says.
    if (ui.lblStatus->accessibleDescription() != ui.lblStatus->text())
        ui.lblStatus->setAccessibleDescription(ui.lblStatus->text());
}

void announceSelectedDay(TMainForm& form)
{
    const MainWidgets& ui = widgetsOf(form);
    CalendarState& state = form.state();
    const int cell = selectedCell(state);
    QWidget* selected = cell < 0 ? nullptr : ui.gR[static_cast<std::size_t>(cell)];
    const bool moved = selected != state.lastAnnouncedCell || !SameDay(state.CurrentDate, state.lastAnnouncedDay);
    state.lastAnnouncedCell = selected;
    state.lastAnnouncedDay = state.CurrentDate;
    // When the grid gains the keyboard, Qt's own focus notification sends the screen
    // reader to the grid's focused cell; only a move within the grid needs telling.
    if (!moved || selected == nullptr || !ui.gloCal->hasFocus())
        return;
    // Sent whether or not a screen reader is known to listen: one event per move, and the
    // desktop's bridge drops it unless one does.
    QAccessibleEvent focus(selected, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

} // namespace tenvik::Main
