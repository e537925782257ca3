// Moving the calendar: month buttons, Today, keys, the footer picker, clicks on days,
// page changes and the Back buttons.
#include "bridge/QtText.h"
#include "core/Clock.h"
#include "core/MonthGrid.h"
#include "settings/LocaleDate.h"
#include "ui/CalendarState.h"
#include "ui/Main.h"
#include "ui/MainUnit.h"
#include "ui/widgets/ColorComboBox.h"
#include "ui/widgets/DateEdit.h"
#include "ui/widgets/DayCell.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Notice.h"
#include "ui/widgets/TabControl.h"
#include "ui/widgets/Tag.h"

#include <QKeyEvent>

namespace tenvik {

using namespace Main;

namespace {

DayNumber stepMonths(DayNumber date, int months)
{
    return static_cast<DayNumber>(WholeDay(MonthStep(date, months)));
}

} // namespace

void TMainForm::bNextClick()
{
    m_state->CurrentDate = stepMonths(m_state->CurrentDate, +1);
    updateView(*this);
}

void TMainForm::bPrevClick()
{
    m_state->CurrentDate = stepMonths(m_state->CurrentDate, -1);
    updateView(*this);
}

void TMainForm::bTodayClick()
{
    m_state->CurrentDate = TodayDate(*m_state->TheClock);
    updateView(*this);
}

// Only the key counts: Shift, Ctrl or Alt held with it change nothing. Every key that
// reaches the window is consumed and refreshes the view, which puts the focus back on
// the grid.
void TMainForm::FormKeyDown(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageUp:
        m_state->CurrentDate = stepMonths(m_state->CurrentDate, -1);
        m_state->SavedDate = m_state->CurrentDate;
        break;
    case Qt::Key_PageDown:
        m_state->CurrentDate = stepMonths(m_state->CurrentDate, +1);
        m_state->SavedDate = m_state->CurrentDate;
        break;
    case Qt::Key_End:
        m_state->CurrentDate = m_state->SavedDate;
        break;
    case Qt::Key_Home:
        m_state->CurrentDate = TodayDate(*m_state->TheClock);
        break;
    case Qt::Key_Left:
        m_state->CurrentDate -= 1;
        m_state->SavedDate = m_state->CurrentDate;
        break;
    case Qt::Key_Up:
        m_state->CurrentDate -= 7;
        m_state->SavedDate = m_state->CurrentDate;
        break;
    case Qt::Key_Right:
        m_state->CurrentDate += 1;
        m_state->SavedDate = m_state->CurrentDate;
        break;
    case Qt::Key_Down:
        m_state->CurrentDate += 7;
        m_state->SavedDate = m_state->CurrentDate;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The selected day's entries, from the calendar; a held key opens them once.
        if (tabCtrl->currentWidget() == tabCalendar && !event->isAutoRepeat())
            openDayEntries();
        break;
    default:
        break;
    }
    event->accept();
    updateView(*this);
}

void TMainForm::FormKeyUp(QKeyEvent*)
{
}

void TMainForm::deDateOpenPicker()
{
}

void TMainForm::deDateClosePicker()
{
    // The edit is clamped too, so it shows the date the calendar goes to.
    if (deDate->dayNumber() < MinViewDate)
        deDate->setDayNumber(MinViewDate);
    if (deDate->dayNumber() > MaxViewDate)
        deDate->setDayNumber(MaxViewDate);
    m_state->CurrentDate = deDate->dayNumber();
    m_state->SavedDate = m_state->CurrentDate;
    // Disabled for a moment so that it gives up the keyboard focus.
    deDate->setEnabled(false);
    deDate->setEnabled(true);
    updateView(*this);
}

void TMainForm::deDateKeyDown()
{
    goToTypedDate();
}

void TMainForm::deDateExit()
{
    goToTypedDate();
}

void TMainForm::goToTypedDate()
{
    const auto typed = deDate->typedDayNumber();
    if (!typed || *typed < MinViewDate || *typed > MaxViewDate) {
        //: %1 is what the user typed into the date field, %2 and %3 the first and the last date
        //: the calendar shows
        lblDateNotice->showMessage(tr("\u201C%1\u201D is no date from %2 to %3")
                                       .arg(deDate->text(),
                                            FromStd(FormatShortDate(MinViewDate, m_state->LocaleFormats)),
                                            FromStd(FormatShortDate(MaxViewDate, m_state->LocaleFormats))));
        return;
    }
    lblDateNotice->hide();
    deDate->setDayNumber(*typed);
    deDateClosePicker();
}

void TMainForm::gR00Click(Rectangle* sender)
{
    const int cell = tagOf(*sender);
    if (cell < 0 || cell >= GridCellCount)
        return;
    const DayNumber clicked = m_state->CellDates[static_cast<std::size_t>(cell)];
    // Within the 42 consecutive days the month number alone tells the shown month from
    // its neighbours; a day of a neighbouring month does nothing at all.
    if (!SameMonthNumber(clicked, m_state->CurrentDate))
        return;
    sender->setFocus(Qt::MouseFocusReason);
    m_state->CurrentDate = clicked;
    RefreshAll(*this); // same month, same grid
}

// A long tap on the grid is swallowed (the grid layout accepts the gesture).
void TMainForm::gloCalGesture()
{
}

void TMainForm::tabCtrlChange()
{
    ccbColor->hide();
    dePPStart->hide();
    lblToolbar2->setRawText(settingsTitle());
    updateView(*this);
}

void TMainForm::sbBack2Click()
{
    tabCtrl->setCurrentWidget(tabCalendar);
}

} // namespace tenvik
