/*
 * Checks the main window's state at start-up. With no settings written, it checks the default
 * window, the created config folder and the default widget values. It checks that widgets carry
 * their object names and that cells keep their paint order. It also checks that values read from a
 * settings file reach the widgets, and that values which cannot be read are named in lblNotice.
 * Each test uses writeSettings to prepare the file, opens a window through the fixture, gathers
 * widget pointers with findWidgets, and reads internal state through probe().
 */
#include "Version.h"
#include "WindowFixture.h"

#include "bridge/FilePath.h"
#include "ui/widgets/ArrowButton.h"
#include "ui/widgets/CellGrid.h"
#include "ui/widgets/ColorComboBox.h"
#include "ui/widgets/ComboBox.h"
#include "ui/widgets/DateEdit.h"
#include "ui/widgets/DayCell.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Notice.h"
#include "ui/widgets/StateColorButton.h"
#include "ui/widgets/Switch.h"
#include "ui/widgets/TabControl.h"
#include "ui/widgets/Text.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include <cmath>

namespace tenvik::test {
namespace {

using namespace Main;

// No settings are written here, so every value below is a default.
TEST_F(WindowTest, FirstStartOpensTodayWithTheDefaults)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);

    EXPECT_EQ(w.frameGeometry().size(), QSize(350, 640));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Tenvik\u00AE"));
    EXPECT_EQ(ui.tabCtrl->currentWidget(), ui.tabCalendar);
    EXPECT_EQ(probe().CurrentDate(), Today);
    EXPECT_EQ(probe().SavedDate(), Today);
    // Today falls in cell 11 of the 42-cell grid. Since 11 / 7 = 1 remainder 4, that is the second
    // row, fifth column.
    EXPECT_EQ(CellOf(Today), 11);
    // Each cell must hold a whole day number, with no fraction of a day, because trunc(d) has to
    // equal d.
    for (DayNumber d : probe().CellDates())
        EXPECT_EQ(d, std::trunc(d));
    EXPECT_TRUE(ui.gloCal->hasFocus());

    // The folder is made at start-up; the file only by Save.
    EXPECT_TRUE(QFileInfo(configPath(QStringLiteral("Quorvell/Tenvik"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(configPath(QStringLiteral("Quorvell/Tenvik/Tenvik.ini"))));
    // The display path is converted to '/' separators so that it compares equal to configPath on
    // platforms that use backslashes.
    EXPECT_EQ(QDir::fromNativeSeparators(DisplayPathOf(probe().SettingsPath())),
              configPath(QStringLiteral("Quorvell/Tenvik/Tenvik.ini")));

    EXPECT_EQ(ui.edAgency->text(), QStringLiteral("Velmora Fire"));
    // The toolbar title shows the agency name alone when no group is chosen.
    EXPECT_EQ(ui.lblToolbar1->rawText(), QStringLiteral("Velmora Fire"));
    EXPECT_EQ(ui.cbPlt->currentIndex(), 0);
    EXPECT_EQ(ui.cbPlt->count(), 15);
    EXPECT_FALSE(ui.swPaydays->isChecked());
    EXPECT_FALSE(ui.swDebitDays->isChecked());
    EXPECT_FALSE(ui.swPayPeriods->isChecked());
    // The default pay period start is held both in the window's state and in its picker, which
    // stays hidden until it is asked for.
    EXPECT_EQ(probe().PayPeriodStart(), 44185);
    EXPECT_EQ(ui.dePPStart->dayNumber(), 44185);
    EXPECT_TRUE(ui.dePPStart->isHidden());
    EXPECT_TRUE(ui.ccbColor->isHidden());
    EXPECT_EQ(ui.deDate->dayNumber(), Today);
    // autoRepeat makes the previous and next buttons keep stepping while they are held down.
    EXPECT_TRUE(ui.bPrev->autoRepeat());
    EXPECT_TRUE(ui.bNext->autoRepeat());
    // The raw text holds nine '\r' breaks, matching the nine '\n' breaks that text() returns
    // below.
    EXPECT_EQ(ui.lblAbout->rawText().count(u'\r'), 9);

    // What the About page says, word for word, with the project's version.
    EXPECT_EQ(ui.lblAbout->text(),
              QStringLiteral("Tenvik for Ostrand Fire v" TENVIK_VERSION "\n"
                             "\n"
                             "\u00A9 2026 Quorvell\n"
                             "\n"
                             "To change Pay Period Start Date,\n"
                             "double-click on background of Settings tab\n"
                             "\n"
                             "For information only: the department's official roster prevails.\n"
                             "Your settings are kept in Quorvell/Tenvik/Tenvik.ini in your configuration folder.\n"
                             "http://tenvik.example.org"));
    // Each platoon button shows its default colour as its normal text colour, and so does the
    // background button.
    const std::pair<StateColorButton*, TAlphaColor> buttons[] = {{ui.bAPlt, colors::Red},
                                                                 {ui.bBPlt, colors::Blue},
                                                                 {ui.bXPlt, colors::Fuchsia},
                                                                 {ui.bLdTr, colors::Silver},
                                                                 {ui.bBkGr, colors::White}};
    for (const auto& [button, color] : buttons) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(button->textColors().normal, color);
    }
    // Start-up must not report any error through the fixture.
    EXPECT_EQ(m_reportedErrors.size(), 0u);
}

TEST_F(WindowTest, EveryWidgetCarriesItsName)
{
    TMainForm& w = open(Show::No);
    const MainWidgets ui = findWidgets(w);
    const QWidget* named[] = {ui.tabCtrl,  ui.tabCalendar, ui.loCalendar, ui.gloCal, ui.gR[0],
                              ui.gT[41],   ui.gX[7],       ui.lblDOW[6],  ui.deDate, ui.cbPlt,
                              ui.edAgency, ui.imgHelp,     ui.imgSextant, ui.sbHelp2};
    // The names do not always copy the indices. gR[0] is "gR00" and gX[7] is "gX07", with two
    // digits, while lblDOW[6] is "lblDOW7", counted from one. The two arrays must stay the same
    // length and in the same order.
    const char* names[] = {"tabCtrl", "tabCalendar", "loCalendar", "gloCal",   "gR00",    "gT41",       "gX07",
                           "lblDOW7", "deDate",      "cbPlt",      "edAgency", "imgHelp", "imgSextant", "sbHelp2"};
    for (std::size_t i = 0; i < std::size(names); ++i)
        EXPECT_EQ(named[i]->objectName(), QLatin1String(names[i]));

    // Each cell's rectangle comes right before its two texts in the refresh order.
    const auto& order = w.paintOrder();
    // Cell 12 is the sample. Its rectangle, then its gT text, then its gX text must come one after
    // another, and the widgets must be nested as gX inside gT inside gR.
    const auto at = std::find(order.begin(), order.end(), ui.gR[12]);
    ASSERT_NE(at, order.end());
    // This guards the two dereferences below against running past the end of the order.
    ASSERT_LT(at + 2, order.end());
    EXPECT_EQ(*(at + 1), ui.gT[12]);
    EXPECT_EQ(*(at + 2), ui.gX[12]);
    EXPECT_EQ(ui.gX[12]->parentWidget(), ui.gT[12]);
    EXPECT_EQ(ui.gT[12]->parentWidget(), ui.gR[12]);
}

// One settings file's text, together with the widget state expected after a window opens on it.
struct StoredCase {
    const char* name;
    const char* ini;
    int assignment;
    const char* title;
    bool paydays;
    bool debit;
    bool payPeriods;
    TAlphaColor aPlt;
    TAlphaColor bkGr;
};

TEST_F(WindowTest, StoredSettingsReachTheWidgets)
{
    // The cases show the reading rules. A lower-case group such as "a3" selects index 3 and shows
    // as "A3" in the title. "rdo" selects index 0 and leaves the title as the agency alone. An
    // empty agency falls back to the default, and an unknown group falls back to index 0. A switch
    // reads "1", "2" and "0x1" as on, and a colour name maps to the value listed.
    const StoredCase cases[] = {
        {"group in lower case", "[Config]\nRDO=a3\n", 3, "Velmora Fire - A3", false, false, false, colors::Red,
         colors::White},
        {"rdo in lower case", "[Config]\nAgency=Station 9\nRDO=rdo\n", 0, "Station 9", false, false, false, colors::Red,
         colors::White},
        {"empty agency, unknown group", "[Config]\nAgency=\nRDO=C1\n", 0, "Velmora Fire", false, false, false,
         colors::Red, colors::White},
        {"switches and colours",
         "[Config]\nRDO=B7\nShowPaydays=1\nShowDebit=2\nShowPayPeriods=0x1\n[Colors]\nAPlt=Green\nBkGr=Navy\n", 14,
         "Velmora Fire - B7", true, true, true, 0xFF008000, colors::Navy},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes its own file and opens a fresh window, so no value carries over from
        // the case before.
        writeSettings(c.ini);
        TMainForm& w = open(Show::No);
        const MainWidgets ui = findWidgets(w);
        EXPECT_EQ(ui.cbPlt->currentIndex(), c.assignment);
        EXPECT_EQ(ui.lblToolbar1->rawText(), QString::fromUtf8(c.title));
        EXPECT_EQ(ui.swPaydays->isChecked(), c.paydays);
        EXPECT_EQ(ui.swDebitDays->isChecked(), c.debit);
        EXPECT_EQ(ui.swPayPeriods->isChecked(), c.payPeriods);
        EXPECT_EQ(probe().APltColor(), c.aPlt);
        EXPECT_EQ(ui.bAPlt->textColors().normal, c.aPlt);
        EXPECT_EQ(ui.bBkGr->textColors().normal, c.bkGr);
        // The background colour must reach both the button's text and the Settings page's fill.
        EXPECT_EQ(ui.rectSettings->fillColor(), c.bkGr);
    }
}

TEST_F(WindowTest, StoredPayPeriodStartReachesItsPicker)
{
    // The date is read month first, so 12/4/2011 is the fourth of December 2011.
    writeSettings("[Config]\nPPStart=12/4/2011\n");
    TMainForm& w = open(Show::No);
    const MainWidgets ui = findWidgets(w);
    EXPECT_EQ(probe().PayPeriodStart(), Day(2011, 12, 4));
    EXPECT_EQ(ui.dePPStart->dayNumber(), Day(2011, 12, 4));
}

// A value the window cannot read takes its default, as it always has, but no longer in
// silence: the window says which, once it shows.
TEST_F(WindowTest, ValuesTheFileHoldsButTheWindowCannotReadAreSaid)
{
    // A German short date, which a US English window does not read, and a switch in words.
    writeSettings("[Config]\nShowPaydays=yes\nPPStart=20.12.2021\n[Colors]\nAPlt=Rouge\n");
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    // An unreadable date and an unreadable switch both keep their defaults.
    EXPECT_EQ(probe().PayPeriodStart(), 44185);
    EXPECT_FALSE(ui.swPaydays->isChecked());
    // ASSERT makes sure the notice is shown before its text is read.
    ASSERT_TRUE(ui.lblNotice->isVisible());
    const QString said = ui.lblNotice->text();
    // Each unreadable value must be named together with the exact text found in the file.
    for (const char* part :
         {"Paydays \u201Cyes\u201D", "Pay period start \u201C20.12.2021\u201D", "A platoon colour \u201CRouge\u201D"})
        EXPECT_TRUE(said.contains(QString::fromUtf8(part))) << said.toStdString();

    // The same date in the form Save writes now reads anywhere; a file that reads says nothing.
    writeSettings("[Config]\nShowPaydays=1\nPPStart=2021-12-20\n");
    TMainForm& again = open();
    const MainWidgets againUi = findWidgets(again);
    EXPECT_EQ(probe().PayPeriodStart(), Day(2021, 12, 20));
    // A file with no unreadable value keeps the notice hidden.
    EXPECT_FALSE(againUi.lblNotice->isVisible());
}

} // namespace
} // namespace tenvik::test
