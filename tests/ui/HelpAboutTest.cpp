/*
 * Tests the Help and About pages of the main window: the two link buttons, the pictures and
 * watermark with their sizes and stacking, the About text's lines, the scrolling of the Help,
 * About and Settings pages, and when pictures are decoded and released. The fixture sends the http
 * and mailto schemes to a LinkCatcher for each test, so a clicked link is recorded in its opened
 * list instead of leaving the process. TearDown removes those handlers again. Each test opens a
 * window through WindowTest::open and reaches its widgets through findWidgets.
 */
#include "Version.h"
#include "WindowFixture.h"

#include "ui/AboutText.h"
#include "ui/widgets/DayCell.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/StateColorButton.h"
#include "ui/widgets/TabControl.h"
#include "ui/widgets/TapArea.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>

namespace tenvik::test {
namespace {

using namespace Main;

// Takes the links the window hands to the desktop, so no browser or mail program starts.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    // Every URL passed to open, in the order received and fully percent-encoded; tests clear it
    // before each click so a comparison covers only that click.
    std::vector<QString> opened;

public slots:
    // QDesktopServices calls this through the slot name registered in SetUp, so it must stay a
    // slot with this exact name and a const QUrl& parameter. FullyEncoded keeps escapes such as
    // %20 in the mailto subject, which is the form the expected strings use.
    void open(const QUrl& url) { opened.push_back(url.toString(QUrl::FullyEncoded)); }
};

class HelpAboutWindowTest : public WindowTest {
protected:
    // Registers the catcher for both schemes before any test body runs; a link of another scheme
    // would still go to the desktop.
    void SetUp() override
    {
        for (const char* scheme : {"http", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_links, "open");
    }
    // Unsets both handlers so m_links, which is destroyed with the fixture, is not left registered
    // as a receiver for later tests.
    void TearDown() override
    {
        for (const char* scheme : {"http", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    LinkCatcher m_links;
};

TEST_F(HelpAboutWindowTest, EachLinkHandsOverItsOneAddressAndChangesNothing)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    ui.tabCtrl->setCurrentWidget(ui.tabAbout);
    const DayNumber shown = probe().CurrentDate();
    // Each pair is a button and the exact URL it must hand over; the buttons' visible texts differ
    // from these URLs and are checked after the loop.
    const std::pair<StateColorButton*, const char*> links[] = {
        {ui.sbHelp1, "http://tenvik.example.org/win-issues.htm"},
        {ui.sbHelp2, "mailto:support@tenvik.example.org?subject=Support%20Request"},
    };
    for (const auto& [button, url] : links) {
        SCOPED_TRACE(url);
        // Cleared for each button, so a click that opened two addresses, or the other button's
        // address, fails the comparison.
        m_links.opened.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(m_links.opened, std::vector<QString>{QString::fromLatin1(url)});
        // A link click must neither switch pages nor move the calendar from the date recorded
        // before the loop.
        EXPECT_EQ(ui.tabCtrl->currentWidget(), ui.tabAbout);
        EXPECT_EQ(probe().CurrentDate(), shown);
    }
    EXPECT_EQ(ui.sbHelp1->text(), QStringLiteral("tenvik.example.org/issues.htm"));
    EXPECT_EQ(ui.sbHelp2->text(), QStringLiteral("email: support@tenvik.example.org"));
}

TEST_F(HelpAboutWindowTest, PagesShowTheirPicturesAndTheAboutTextAsTenLines)
{
    TMainForm& w = open(Show::No);
    const MainWidgets ui = findWidgets(w);
    // Scale 1.0 gives the picture's own pixel size; at 2.0 the sextant must be exactly double, 250
    // x 212 becoming 500 x 424.
    EXPECT_EQ(ui.imgHelp->pictureForScale(1.0).size(), QSize(761, 1067));
    EXPECT_EQ(ui.imgHelpCalendar->pictureForScale(1.0).width(), 761);
    EXPECT_EQ(ui.imgSextant->pictureForScale(1.0).size(), QSize(250, 212));
    EXPECT_EQ(ui.imgSextant->pictureForScale(2.0).size(), QSize(500, 424));
    EXPECT_EQ(ui.imgSextant->opacity(), 0.1);
    // The watermark lies over the text it shares the page with.
    const QObjectList& about = ui.lblAbout->parentWidget()->children();
    // Siblings paint in the order of children(), later ones on top, so the watermark's index must
    // be higher than the label's.
    EXPECT_GT(about.indexOf(ui.imgSextant), about.indexOf(ui.lblAbout));

    // The text is split on '\n' only; the ASSERT stops the test before lines[9] is read if there
    // are fewer lines.
    const QStringList lines = ui.lblAbout->text().split(u'\n');
    ASSERT_EQ(lines.size(), 10);
    // TENVIK_VERSION is joined to the literal at compile time, so the first line must carry the
    // built version.
    EXPECT_EQ(lines[0], QStringLiteral("Tenvik for Ostrand Fire v" TENVIK_VERSION));
    EXPECT_EQ(lines[5], QStringLiteral("double-click on background of Settings tab"));
    EXPECT_EQ(lines[9], QStringLiteral("http://tenvik.example.org"));
}

// Both Help pictures, the Settings page above the key to the Calendar page, each as wide
// as the page allows; the page scrolls through them. The About page scrolls when the
// window is lower than its text and links, and its text keeps off the window's edges.
TEST_F(HelpAboutWindowTest, HelpAndAboutPagesScrollThroughAllTheyHold)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    ui.tabCtrl->setCurrentWidget(ui.tabHelp);
    // Lets the layout run after the page switch so the geometries read below are final.
    QApplication::processEvents();
    const auto* help = ui.tabHelp->findChild<QScrollArea*>(QStringLiteral("scHelp"));
    ASSERT_NE(help, nullptr);
    const QRect settings = ui.imgHelp->geometry();
    const QRect key = ui.imgHelpCalendar->geometry();
    EXPECT_GT(key.top(), settings.bottom());
    // The picture is inset 10 pixels on the left and, being the viewport's width minus 20, 10 on
    // the right too; a 600-pixel viewport gives a 580-wide picture starting at x = 10.
    EXPECT_EQ(settings.left(), 10);
    EXPECT_EQ(settings.width(), help->viewport()->width() - 20);
    // Both heights follow heightForWidth, so each picture keeps its proportions at whatever width
    // the page gives it.
    EXPECT_EQ(settings.height(), ui.imgHelp->heightForWidth(settings.width()));
    EXPECT_EQ(key.height(), ui.imgHelpCalendar->heightForWidth(key.width()));
    // Content taller than the viewport and a scroll maximum above zero together show the page
    // really scrolls.
    EXPECT_GT(help->widget()->height(), help->viewport()->height());
    EXPECT_GT(help->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(ui.imgHelpCalendar->accessibleName(), QStringLiteral("Key to the calendar"));

    ui.tabCtrl->setCurrentWidget(ui.tabAbout);
    const auto* about = ui.tabAbout->findChild<QScrollArea*>(QStringLiteral("scAbout"));
    ASSERT_NE(about, nullptr);
    // At the window's minimum height the About page no longer fits, which must bring its scroll
    // bar into play.
    w.resize(w.width(), w.minimumHeight());
    QApplication::processEvents();
    EXPECT_GT(about->verticalScrollBar()->maximum(), 0);
    // Scrolled to the end, the links show whole.
    about->verticalScrollBar()->setValue(about->verticalScrollBar()->maximum());
    // Maps the button's top-left into the viewport so containment is tested against the area
    // actually visible.
    const QRect link(ui.sbHelp2->mapTo(about->viewport(), QPoint(0, 0)), ui.sbHelp2->size());
    EXPECT_TRUE(about->viewport()->rect().contains(link));
    const QRect text = ui.lblAbout->contentsRect();
    // contentsRect leaves out the label's margins; the text must stay at least 10 pixels inside
    // each side.
    EXPECT_GE(text.left(), 10);
    EXPECT_LE(text.right(), ui.lblAbout->width() - 10);

    ui.tabCtrl->setCurrentWidget(ui.tabSettings);
    const auto* settingsPage = ui.tabSettings->findChild<QScrollArea*>(QStringLiteral("scSettings"));
    ASSERT_NE(settingsPage, nullptr);
    EXPECT_GT(settingsPage->verticalScrollBar()->maximum(), 0);
    // Checked at the same reduced height: the settings layout must reach at least the agency
    // field's bottom edge, so that field lies inside the scrolled content.
    EXPECT_GE(ui.loSettings->height(), ui.edAgency->geometry().bottom());
}

TEST_F(HelpAboutWindowTest, APictureIsReadWhenItsPageShowsAndLetGoWhenItHides)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    // Just after opening, on the calendar page, none of the three pictures has been decoded yet.
    EXPECT_FALSE(ui.imgHelp->holdsDecodedPicture());
    EXPECT_FALSE(ui.imgHelpCalendar->holdsDecodedPicture());
    EXPECT_FALSE(ui.imgSextant->holdsDecodedPicture());

    ui.tabCtrl->setCurrentWidget(ui.tabHelp);
    // repaint paints at once, which is what makes each picture decode; switching the page alone
    // only schedules a paint.
    ui.imgHelp->repaint();
    ui.imgHelpCalendar->repaint();
    EXPECT_TRUE(ui.imgHelp->holdsDecodedPicture());
    EXPECT_TRUE(ui.imgHelpCalendar->holdsDecodedPicture());
    // The sextant sits on the About page, which has not been shown, so it stays undecoded.
    EXPECT_FALSE(ui.imgSextant->holdsDecodedPicture());

    // Back on the calendar only the copy scaled for the screen stays.
    ui.tabCtrl->setCurrentWidget(ui.tabCalendar);
    // Hiding the Help page releases both decoded pictures.
    EXPECT_FALSE(ui.imgHelp->holdsDecodedPicture());
    EXPECT_FALSE(ui.imgHelpCalendar->holdsDecodedPicture());
    ui.tabCtrl->setCurrentWidget(ui.tabHelp);
    ui.imgHelp->repaint();
    EXPECT_FALSE(ui.imgHelp->holdsDecodedPicture()); // same size: the scaled copy serves
}

} // namespace
} // namespace tenvik::test

#include "HelpAboutTest.moc"
