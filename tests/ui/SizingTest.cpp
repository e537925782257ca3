/*
 * Checks how the main window sizes its bars, grids and fonts from its height and width, and that
 * painting at any size raises no Qt warning. ExpectStartupFigures holds the exact figures for the
 * default 350 by 640 window and is run both before and after the first show. The other tests
 * resize a window that is already open, run processEvents so the new layout takes effect, and then
 * compare the results with values read before the resize or with the theme's font.
 */
#include "QtWarningRecorder.h"
#include "WindowFixture.h"

#include "ui/widgets/ArrowButton.h"
#include "ui/widgets/CellGrid.h"
#include "ui/widgets/DateEdit.h"
#include "ui/widgets/DayCell.h"
#include "ui/widgets/DockLayout.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/StateColorButton.h"
#include "ui/widgets/TabControl.h"

#include <QApplication>

namespace tenvik::test {
namespace {

using namespace Main;

// One measured value and its expected value, with a name that is streamed into the failure message
// so a failing entry can be identified.
struct Figure {
    const char* name;
    float actual;
    float expected;
};

// Because this is called on a window that has not been shown yet, every figure must already be
// final when the window is built, not only after Qt lays it out.
void ExpectStartupFigures(const TMainForm& w)
{
    const MainWidgets ui = findWidgets(w);
    const Figure figures[] = {
        {"title bar", static_cast<float>(dockExtent(*ui.tbCalendar)), 40.0f},
        {"month bar", static_cast<float>(dockExtent(*ui.loMonthName)), 64.0f},
        {"weekday bar", static_cast<float>(dockExtent(*ui.loDaysOfWeek)), 40.0f},
        {"footer", static_cast<float>(dockExtent(*ui.loFooter)), 53.333332f},
        {"weekday item height", ui.gloDOW->itemHeight(), 39.9f},
        {"TitleFontSize", WindowProbe(w).TitleFontSize(), 16.0f},
        {"MonthFontSize", WindowProbe(w).MonthFontSize(), 32.0f},
        {"WeekdayFontSize", WindowProbe(w).WeekdayFontSize(), 13.965f},
        {"StatusFontSize", WindowProbe(w).StatusFontSize(), 13.333333f},
    };
    // EXPECT_EQ on floats needs exact equality, so each figure must match the listed constant bit
    // for bit after conversion to float.
    for (const Figure& f : figures)
        EXPECT_EQ(f.actual, f.expected) << f.name;

    // The grid shares what the bars leave of the page; the cell fonts follow its rows.
    const QSize page = ui.tabCtrl->pageRect().size();
    // Subtract the four bar heights listed above from the page height. For a page 600 high, the
    // band is 600 - 197.333332 = 402.666668.
    const long double band = page.height() - 40.0L - 64.0L - 40.0L - 53.333332L;
    // The 0.1 is taken off before the band is split into six rows, so for that page each row is
    // 402.566668 / 6 ≈ 67.0944. The tolerance covers the long double versus float rounding.
    EXPECT_NEAR(ui.gloCal->itemHeight(), (band - 0.1L) / 6, 1e-4);
    // The seven columns split the page width less 0.1 in the same way. A width of 350 would give
    // 349.9 / 7 ≈ 49.9857.
    EXPECT_FLOAT_EQ(ui.gloCal->itemWidth(), static_cast<float>((page.width() - 0.1L) / 7));
    // The day font is half a cell's height, and the small label font below it is a fifth of a
    // cell's height.
    EXPECT_FLOAT_EQ(WindowProbe(w).DayFontSize(), 0.5f * ui.gloCal->itemHeight());
    EXPECT_FLOAT_EQ(WindowProbe(w).LabelSmallFontSize(), 0.2f * ui.gloCal->itemHeight());
    EXPECT_EQ(ui.lblToolbar3->fontSize(), WindowProbe(w).TitleFontSize());
}

TEST_F(WindowTest, StartupSizingAtHeight640BeforeAndAfterTheFirstShow)
{
    TMainForm& w = open(Show::No);
    const MainWidgets ui = findWidgets(w);
    {
        SCOPED_TRACE("before show");
        ExpectStartupFigures(w);
    }
    w.show();
    // ASSERT stops the test here if the window is never exposed, because the checks after it need
    // a laid-out window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    SCOPED_TRACE("shown");
    EXPECT_EQ(w.frameGeometry().size(), QSize(350, 640));
    ExpectStartupFigures(w);
    // Qt's own layout of the shown page agrees with the figures the sizing used.
    EXPECT_EQ(ui.tabCalendar->size(), ui.tabCtrl->pageRect().size());
    // gR[41] is the last of the 6 × 7 cells. QRect::bottom() is top + height - 1, so the last row
    // must reach exactly to the grid's bottom edge.
    EXPECT_EQ(ui.gR[41]->geometry().bottom(), ui.gloCal->height() - 1);
}

TEST_F(WindowTest, WiderWindowChangesOnlyTheItemWidths)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    const float bars[] = {static_cast<float>(dockExtent(*ui.tbCalendar)), static_cast<float>(dockExtent(*ui.loFooter))};
    const float fonts[] = {probe().TitleFontSize(), probe().MonthFontSize(), probe().WeekdayFontSize(),
                           probe().DayFontSize(), probe().StatusFontSize()};
    const float itemHeight = ui.gloCal->itemHeight();
    const float itemWidth = ui.gloCal->itemWidth();

    w.resize(w.width() + 150, w.height());
    QApplication::processEvents();

    EXPECT_EQ(static_cast<float>(dockExtent(*ui.tbCalendar)), bars[0]);
    EXPECT_EQ(static_cast<float>(dockExtent(*ui.loFooter)), bars[1]);
    const float after[] = {probe().TitleFontSize(), probe().MonthFontSize(), probe().WeekdayFontSize(),
                           probe().DayFontSize(), probe().StatusFontSize()};
    // std::equal compares the fonts one by one with exact float equality, so each of the five font
    // sizes must stay unchanged.
    EXPECT_TRUE(std::equal(std::begin(fonts), std::end(fonts), std::begin(after)));
    EXPECT_EQ(ui.gloCal->itemHeight(), itemHeight);
    // The 0.1 offset cancels out in the difference, so each of the seven columns gains exactly 150
    // / 7 ≈ 21.43.
    EXPECT_FLOAT_EQ(ui.gloCal->itemWidth(), itemWidth + 150.0f / 7);
    // The weekday grid must stay aligned with the calendar columns.
    EXPECT_FLOAT_EQ(ui.gloDOW->itemWidth(), ui.gloCal->itemWidth());
}

TEST_F(WindowTest, ButtonsAndFieldsOnScaledTitlesKeepTheThemeSize)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    w.resize(600, 1200);
    QApplication::processEvents();
    // The title font is 16 at the default size. This guard makes sure scaling actually happened,
    // so the checks below are not trivially true.
    ASSERT_GT(probe().TitleFontSize(), 30.0f);
    const QWidget* onTitles[] = {ui.sbBack2, ui.bSave, ui.bToday, ui.deDate, ui.bNext, ui.dePPStart};
    for (const QWidget* widget : onTitles) {
        SCOPED_TRACE(widget->objectName().toStdString());
        // QApplication::font(widget) is the default font for the widget's class, so these widgets
        // must keep that size and not follow the scaled title font.
        EXPECT_EQ(widget->font().pointSizeF(), QApplication::font(widget).pointSizeF());
    }
}

TEST_F(WindowTest, NoQtWarningsFromTinyToLargeWindows)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    const QtWarningRecorder warnings;
    // The sizes run from degenerate ones, through thin and very large ones, and end back at the
    // default 350 × 640.
    const QSize sizes[] = {{1, 1},     {5, 400},     {350, 5},   {40, 60},   {120, 200}, {200, 250},
                           {350, 640}, {2400, 1800}, {90, 2000}, {3000, 90}, {350, 640}};
    for (QSize size : sizes) {
        w.resize(size);
        QApplication::processEvents();
        w.grab(); // paints every page widget at that size
        // Grabbing each page on its own renders it whether or not it is the current tab.
        for (int page = 0; page < ui.tabCtrl->count(); ++page)
            ui.tabCtrl->widget(page)->grab();
    }
    // Any recorded message fails the test, and the recorder's text is printed to show what was
    // said.
    EXPECT_TRUE(warnings.messages().isEmpty()) << warnings.text();
}

} // namespace
} // namespace tenvik::test
