/*
 * Tests how one refresh pass of the main window dresses the December 2026 calendar grid and its
 * surrounding labels: colours, underlines, label texts, font sizes, number placement, titles and
 * the status line. Each test opens the window through the fixture, changes a setting such as a
 * combo box, switch or role colour, and then calls Refresh, because the checks expect the new
 * state only after that pass. Grid cells are addressed by index through the constants below, so
 * the tests depend on the grid starting on 29 November. The last test checks that a pass over
 * unchanged state leads to no repaint.
 */
#include "PaintCounter.h"
#include "WindowFixture.h"

#include "ui/widgets/CellGrid.h"
#include "ui/widgets/ComboBox.h"
#include "ui/widgets/DateEdit.h"
#include "ui/widgets/DayCell.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/StateColorButton.h"
#include "ui/widgets/Switch.h"
#include "ui/widgets/Text.h"

#include <QApplication>
#include <QLineEdit>

namespace tenvik::test {
namespace {

using namespace Main;
using Align = Text::Align;

// In the grid of December 2026 (today the 10th, a B day):
constexpr int Nov29 = 0;  // leading day
// Each index counts days from 29 November, the first cell. For example, 4 December is 5 days on,
// and 1 January is 2 + 31 = 33.
constexpr int Dec4 = 5;   // payday
constexpr int Dec10 = 11; // today
constexpr int Dec11 = 12; // B
constexpr int Dec12 = 13; // A
constexpr int Dec13 = 14; // first day of PP1, RDO of A3
constexpr int Dec14 = 15; // RDO of B3
constexpr int Dec18 = 19; // payday
constexpr int Dec20 = 21; // a Sunday, as the pay periods' starts are
constexpr int Dec28 = 29; // RDO of A2
constexpr int Jan1 = 33;  // trailing day

void Refresh(TMainForm& w)
{
    Main::RefreshAll(w);
}

// All three switches are set first and only then refreshed, so a single pass sees the combined
// state.
void SetSwitches(TMainForm& w, bool paydays, bool debit, bool payPeriods)
{
    const MainWidgets ui = findWidgets(w);
    ui.swPaydays->setChecked(paydays);
    ui.swDebitDays->setChecked(debit);
    ui.swPayPeriods->setChecked(payPeriods);
    Refresh(w);
}

TEST_F(WindowTest, CellsShowTheSelectionAndThePlatoons)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    struct Cell {
        int index;
        TAlphaColor fill;
        TAlphaColor number;
        const char* text;
    };
    // Today, 10 December, is selected and gets the blue fill. Other B days show a blue number and
    // A days a red one, while days of the neighbouring months are silver.
    const Cell cells[] = {
        {Nov29, colors::White, colors::Silver, "29"}, {Dec10, colors::Blue, colors::White, "10"},
        {Dec11, colors::White, colors::Blue, "11"},   {Dec12, colors::White, colors::Red, "12"},
        {Jan1, colors::White, colors::Silver, "1"},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.index);
        const auto i = static_cast<std::size_t>(c.index);
        EXPECT_EQ(ui.gR[i]->fillColor(), c.fill);
        EXPECT_EQ(ui.gR[i]->strokeThickness(), 0.5);
        EXPECT_EQ(ui.gT[i]->color(), c.number);
        EXPECT_TRUE(ui.gT[i]->bold());
        EXPECT_EQ(ui.gT[i]->text(), QLatin1String(c.text));
    }

    // The user's own RDO: in its own colour, and filled with it when selected.
    ui.cbPlt->setCurrentIndex(2); // A2
    Refresh(w);
    EXPECT_EQ(ui.gT[Dec28]->color(), colors::Fuchsia);
    GoTo(Day(2026, 12, 28));
    // Selecting 28 December moves the fill there and turns its number black. 10 December goes back
    // to white.
    EXPECT_EQ(ui.gR[Dec28]->fillColor(), colors::Fuchsia);
    EXPECT_EQ(ui.gT[Dec28]->color(), colors::Black);
    EXPECT_EQ(ui.gR[Dec10]->fillColor(), colors::White);
}

TEST_F(WindowTest, SelectedDayBeforeTheScheduleReadsAsBackgroundOnLeadingColour)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    GoTo(Day(2011, 12, 15));
    // The cell is found from the probe's current date rather than from a fixed constant, because
    // the 2011 grid does not match the December 2026 indexes.
    const auto cell = static_cast<std::size_t>(CellOf(probe().CurrentDate()));
    EXPECT_EQ(ui.gR[cell]->fillColor(), colors::Silver);
    EXPECT_EQ(ui.gT[cell]->color(), colors::White);
}

TEST_F(WindowTest, PaydaysAreUnderlinedOnlyWhileShown)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        SetSwitches(w, shown, false, false);
        // 4 and 18 December are the paydays. 11 December must never be underlined, whatever the
        // switch.
        EXPECT_EQ(ui.gT[Dec4]->underline(), shown);
        EXPECT_EQ(ui.gT[Dec18]->underline(), shown);
        EXPECT_FALSE(ui.gT[Dec11]->underline());
    }
}

TEST_F(WindowTest, LabelSwitchesChooseTextsSizesAndNumberPlacement)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    struct Row {
        bool debit;
        bool payPeriods;
        bool workPeriods; // weekly ones, from the pay periods' start: every Sunday
        const char* dec13;
        const char* dec14;
        const char* dec20;
        float (WindowProbe::*labelSize)() const; // the size its label takes
    };
    // A "\r" separates a label's two lines. With two kinds of label shown, the small font is used;
    // with one, the normal label font.
    const Row rows[] = {
        {true, true, false, "PP1\rA3", "B3", "A6", &WindowProbe::LabelSmallFontSize},
        {true, false, false, "A3", "B3", "A6", &WindowProbe::LabelFontSize},
        {false, true, false, "PP1", "", "", &WindowProbe::LabelFontSize},
        {false, false, false, "", "", "", nullptr},
        // A work period's label takes the pay period's line, beside it where both begin.
        {true, true, true, "PP1 WP\rA3", "B3", "WP\rA6", &WindowProbe::LabelSmallFontSize},
        {false, true, true, "PP1 WP", "", "WP", &WindowProbe::LabelSmallFontSize},
        {true, false, true, "WP\rA3", "B3", "WP\rA6", &WindowProbe::LabelSmallFontSize},
        {false, false, true, "WP", "", "WP", &WindowProbe::LabelFontSize},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.debit << r.payPeriods << r.workPeriods);
        // Data 7 gives weekly work periods, and data 0 turns them off.
        ui.cbWorkPeriodDays->setCurrentIndex(ui.cbWorkPeriodDays->findData(r.workPeriods ? 7 : 0));
        SetSwitches(w, false, r.debit, r.payPeriods);
        EXPECT_EQ(ui.gX[Dec13]->text(), QLatin1String(r.dec13));
        EXPECT_EQ(ui.gX[Dec14]->text(), QLatin1String(r.dec14));
        EXPECT_EQ(ui.gX[Dec20]->text(), QLatin1String(r.dec20));
        // A null size means the row shows no label, so no size is checked.
        if (r.labelSize) {
            EXPECT_EQ(ui.gX[Dec13]->fontSize(), (probe().*r.labelSize)());
        }
        // Whenever any label kind is on, the day number moves to the top-left corner with 4, -2
        // margins and takes the corner font. Otherwise it is centred.
        const bool corner = r.debit || r.payPeriods || r.workPeriods;
        const Text& number = *ui.gT[Dec13];
        EXPECT_EQ(number.horizontalAlign(), corner ? Align::Leading : Align::Center);
        EXPECT_EQ(number.verticalAlign(), corner ? Align::Leading : Align::Center);
        EXPECT_EQ(number.margins(), corner ? QMarginsF(4, -2, 0, 0) : QMarginsF());
        EXPECT_EQ(number.fontSize(), corner ? probe().DayCornerFontSize() : probe().DayFontSize());
    }
    // A label takes the contrast colour of its own cell: black on white, white on blue.
    SetSwitches(w, false, true, false);
    EXPECT_EQ(ui.gX[Dec13]->color(), colors::Black);
    EXPECT_EQ(ui.gX[Dec10]->color(), colors::White);
}

TEST_F(WindowTest, LegendCellsShowThePlatoonLetters)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    // Even with every switch on, cells 40 and 41 show only the letters A and B in the platoon
    // colours, centred at the day font, with no label text.
    SetSwitches(w, true, true, true);
    EXPECT_EQ(ui.gT[40]->text(), QStringLiteral("A"));
    EXPECT_EQ(ui.gT[40]->color(), colors::Red);
    EXPECT_EQ(ui.gT[41]->text(), QStringLiteral("B"));
    EXPECT_EQ(ui.gT[41]->color(), colors::Blue);
    EXPECT_EQ(ui.gT[41]->fontSize(), probe().DayFontSize());
    EXPECT_EQ(ui.gT[41]->horizontalAlign(), Align::Center);
    EXPECT_TRUE(ui.gX[40]->text().isEmpty());
    EXPECT_TRUE(ui.gX[41]->text().isEmpty());
}

TEST_F(WindowTest, MonthTitleNamesTheYearOnlyOutsideTheCurrentOne)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    // Only the two 2026 dates give a bare month name. The other years add a short month and the
    // year.
    const std::pair<DayNumber, const char*> cases[] = {{Day(2026, 12, 10), "December"},
                                                       {Day(2026, 3, 1), "March"},
                                                       {Day(2027, 1, 10), "Jan 2027"},
                                                       {Day(1950, 6, 30), "Jun 1950"}};
    for (const auto& [date, title] : cases) {
        SCOPED_TRACE(title);
        GoTo(date);
        EXPECT_EQ(ui.lblMonthName->rawText(), QLatin1String(title));
        EXPECT_EQ(ui.lblMonthName->fontSize(), probe().MonthFontSize());
    }
}

TEST_F(WindowTest, WeekdayNamesComeFromTheLocale)
{
    // The names are set before the window opens, so they are read at creation. Index 0 is the
    // first of the locale list, here Sunday.
    m_locale.ShortDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    TMainForm& w = open(Show::No);
    const MainWidgets ui = findWidgets(w);
    EXPECT_EQ(ui.lblDOW[0]->rawText(), QStringLiteral("So"));
    EXPECT_EQ(ui.lblDOW[6]->rawText(), QStringLiteral("Sa"));
    EXPECT_EQ(ui.lblDOW[3]->fontSize(), probe().WeekdayFontSize());
}

TEST_F(WindowTest, StatusLineNamesTheDayItsGroupAndPayPeriod)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    ui.cbPlt->setCurrentIndex(2); // A2
    struct Case {
        DayNumber date;
        DayNumber payPeriodStart;
        const char* status;
    };
    // The first three cases share one pay period start. 13 December opens a pay period, so "PP1 -
    // " goes before its group, and 28 December, A2's own RDO, is marked with " *".
    const Case cases[] = {
        {Day(2026, 12, 10), 44185, "12/10/2026\rB2"},
        {Day(2026, 12, 13), 44185, "12/13/2026\rPP1 - A3"},
        {Day(2026, 12, 28), 44185, "12/28/2026\rA2 *"},
        // A first day before the RDO schedule has no group to follow the dash.
        {Day(2011, 12, 4), Day(2011, 12, 4), "12/4/2011\rPP1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // The pay period start is set before moving to the date, so the status built for that day
        // already uses it.
        setup().setPayPeriodStart(c.payPeriodStart);
        GoTo(c.date);
        EXPECT_EQ(ui.lblStatus->rawText(), QLatin1String(c.status));
        EXPECT_EQ(ui.lblStatus->fontSize(), probe().StatusFontSize());
    }
}

TEST_F(WindowTest, TodayButtonStandsOutOnlyAwayFromToday)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    using Colors = StateColorButton::TextColors;
    // The button is dimmed at today. On any other day it is black and bold. The fourth colour
    // stays blue in both cases.
    const std::tuple<DayNumber, Colors, bool> cases[] = {
        {Today, {colors::Dimgray, colors::Dimgray, colors::Dimgray, colors::Blue}, false},
        {Day(2026, 12, 11), {colors::Black, colors::Black, colors::Black, colors::Blue}, true},
    };
    for (const auto& [date, expected, bold] : cases) {
        GoTo(date);
        EXPECT_EQ(ui.bToday->textColors(), expected);
        EXPECT_EQ(ui.bToday->bold(), bold);
    }
}

TEST_F(WindowTest, BackgroundColourDecidesTextBorderAndLinkColours)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    struct Case {
        const char* name;
        TAlphaColor background;
        TAlphaColor text;
        TAlphaColor save;
        TAlphaColor links;
        TAlphaColor border;
    };
    const Case cases[] = {
        {"white", colors::White, colors::Black, colors::Navy, colors::Blue, colors::Slategray},
        {"navy", colors::Navy, colors::White, colors::Blue, colors::Blue, colors::Slategray},
        {"blue", colors::Blue, colors::White, colors::Blue, colors::White, colors::Black},
        {"slate grey", colors::Slategray, colors::Black, colors::Navy, colors::Blue, colors::Black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the background role changes. The refresh must then work out text, save, link and
        // border colours from it.
        setup().setRoleColor(ColorRole::BkGr, c.background);
        Refresh(w);
        for (const Label* label : {ui.lblToolbar1, ui.lblToolbar2, ui.lblToolbar4, ui.lblMonthName, ui.lblDOW[0],
                                   ui.lblStatus, ui.lblPlatoon, ui.lblPayPeriods, ui.lblAbout})
            EXPECT_EQ(label->color(), c.text) << label->objectName().toStdString();
        EXPECT_EQ(ui.sbBack2->textColors().normal, c.text);
        EXPECT_EQ(ui.bSave->textColors().normal, c.save);
        EXPECT_EQ(ui.sbHelp1->textColors().normal, c.links);
        EXPECT_EQ(ui.sbHelp2->textColors().normal, c.links);
        EXPECT_EQ(ui.rectAbout->fillColor(), c.background);
        EXPECT_EQ(ui.rectDaysOfWeek->strokeColor(), c.border);
        EXPECT_EQ(ui.rectDaysOfWeek->strokeThickness(), 0.5);
        EXPECT_EQ(ui.rectToolbar1->strokeThickness(), 0);
        // The Help page stays white with black text whatever the background.
        EXPECT_EQ(ui.rectHelp->fillColor(), colors::White);
        EXPECT_EQ(ui.rectToolbar3->fillColor(), colors::White);
        EXPECT_EQ(ui.lblToolbar3->color(), colors::Black);
        EXPECT_EQ(ui.sbBack3->textColors().normal, colors::Black);
        // The agency edit keeps its own white base, so its text stays black.
        EXPECT_EQ(ui.edAgency->palette().color(QPalette::Text), QColor(Qt::black));
    }
}

TEST_F(WindowTest, TitleFollowsTheAgencyFieldAndTheGroup)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    ui.edAgency->setText(QStringLiteral("Harbour Rescue"));
    // At index 9 (B2), the title joins the agency and group with " - ". At index 0, only the
    // agency shows.
    ui.cbPlt->setCurrentIndex(9); // B2
    Refresh(w);
    EXPECT_EQ(ui.lblToolbar1->rawText(), QStringLiteral("Harbour Rescue - B2"));
    ui.cbPlt->setCurrentIndex(0);
    Refresh(w);
    EXPECT_EQ(ui.lblToolbar1->rawText(), QStringLiteral("Harbour Rescue"));
}

TEST_F(WindowTest, PassOverAnUnchangedStateRepaintsNothing)
{
    TMainForm& w = open();
    SetSwitches(w, true, true, true);
    // Pending paints from opening and from the switches are flushed first, so the counter starts
    // from a settled window.
    QApplication::processEvents();
    PaintCounter paints(*qApp);
    Refresh(w);
    // This lets any repaint that Refresh requested run before the count is read.
    QApplication::processEvents();
    EXPECT_EQ(paints.count(), 0);
}

} // namespace
} // namespace tenvik::test
