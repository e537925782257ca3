#pragma once

#include "core/DayMarks.h"
#include "core/DayNumber.h"
#include "core/Profile.h"
#include "core/Rotation.h"
#include "settings/Color.h"
#include "settings/LocaleDate.h"
#include "ui/FittedTitle.h"

#include <QColor>
#include <QString>

#include <optional>
#include <string>

class QLineEdit;
class QWidget;

namespace tenvik {
class TMainForm;
struct CalendarState;
} // namespace tenvik

// The routines of the window unit that compute one rule or repaint one part of the
// window. A rule is handed the state and the facts it reads; a pass that writes into the
// widgets is handed the window, whose state it shows.
namespace tenvik::Main {

// The end of most events: clamp and store the date, rebuild the grid, repaint.
void updateView(TMainForm& form);

// The refresh pass: writes the state into every page, the month of CurrentDate in the
// title, and leaves the focus on the grid.
void RefreshAll(TMainForm& form);
// The part of the refresh pass that shows the user's entries, for when only they may have
// changed (the window activated again): reads them again, repaints the grid and gives the
// days their spoken texts. The focus stays where it is.
void refreshEntries(TMainForm& form);
void PaintGrid(TMainForm& form);
// A day cell's fill and its number's colour, for the day's shift code.
TAlphaColor CellFillColor(const CalendarState& state, DayNumber date, ShiftCode code);
TAlphaColor DayNumberColor(const CalendarState& state, DayNumber date, ShiftCode code);
void RefreshTitles(TMainForm& form);
void RefreshMonthTitle(TMainForm& form, DayNumber date);
void RefreshWeekdays(TMainForm& form);
void RefreshStatus(TMainForm& form);
// The month bar's title for month (1 … 12): its long name alone in the clock's year (no
// year given), its short name and the year in any other.
QString monthTitle(const FormatSettings& formats, int month, std::optional<int> year);
// The status line's second line: the pay period that begins on the day (empty on any other
// day), the day's RDO group, and the mark of the user's own RDO.
QString statusSecondLine(const QString& payPeriod, const QString& rdoGroup, bool ownRdo);
// A day cell's label line of the periods that begin on the day, as far as they are shown:
// "PP3", "WP", or "PP3 WP" when both begin; empty when neither.
QString periodStartLine(const DayMarks& marks, bool payPeriodLabels, bool workPeriodLabels);
void RefreshSettingsPage(TMainForm& form);
void RefreshHelpPage(TMainForm& form);
void RefreshAboutPage(TMainForm& form);

// The eight font sizes from the present band heights and grid item heights, each no
// larger than lets the widest text it is used for fit where that text is drawn.
void ComputeFontSizes(TMainForm& form);
// Keeps the centred texts of the labels with buttons at their ends (the month title, the
// status line, the page titles) clear of those buttons, moving a text off the centre only
// when the buttons leave it no room there.
void fitCentredLabels(TMainForm& form);
// The Calendar page's title ("agency - group") at the title size, made smaller as far as
// it must be to fit its bar on one line: the agency is the user's text, of any length.
// Beyond the length that fits at the smallest size, its end is cut off with "…".
FittedTitle fitCalendarTitle(TMainForm& form, const QString& title);

// The user's profile as the window's state holds it: the group chosen in cbPlt, the text
// of edAgency as it stands (empty too), and PayPeriodStart.
UserProfile windowProfile(const TMainForm& form);
// What date means for that profile.
DayMarks marksOf(const TMainForm& form, DayNumber date);
// The title bar: the agency field, and the group unless none is chosen.
QString calendarTitle(const TMainForm& form);
// The Settings page's title while no picker covers it.
QString settingsTitle();

inline QColor toQColor(TAlphaColor color)
{
    return QColor::fromRgba(color); // both are ARGB with alpha in the top byte
}
inline TAlphaColor toAlphaColor(const QColor& color)
{
    return color.rgba();
}

// The text colour of a Qt widget without a colour property of its own (date edits, the
// agency edit); leaves the palette alone when the colour is already set.
void setFontColor(QWidget& widget, TAlphaColor color);

// The agency edit's look: opaque and bold while the user types in it, faded and regular
// while the focus is elsewhere (as at start-up).
void showAgencyFocus(QLineEdit& edit, bool focused);

// Hands a link to the desktop's handler for its scheme (browser, mail program). Whether
// one opens is not looked at: a link that cannot be opened leaves the program as it was.
void OpenURL(const QString& url);

} // namespace tenvik::Main
