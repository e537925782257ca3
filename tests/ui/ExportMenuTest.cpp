/*
 * Tests the calendar grid's context menu and the two exports it offers. The window is built with
 * its save-file dialog, yes/no question, error report and print dialog replaced by lambdas that
 * record each call and answer from fixture fields. Each test sets m_answer (and m_answerYes)
 * before triggering a menu action, then checks the recorded questions, the file written under the
 * config folder and the errors reported. A calendar export is parsed back into events and compared
 * with what the grid shows for a year of days. The printed year is compared with YearSheetPdf once
 * the creation date is blanked.
 */
#include "WindowFixture.h"

#include "bridge/FilePath.h"
#include "records/EntryStore.h"

#include "print/YearSheet.h"
#include "settings/Color.h"
#include "ui/widgets/DayCell.h"
#include "ui/widgets/Notice.h"
#include "ui/widgets/Switch.h"
#include "ui/widgets/TabControl.h"
#include "ui/widgets/Text.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>
#include <QPrinterInfo>

#include <map>
#include <regex>
#include <string>
#include <system_error>

namespace tenvik::test {
namespace {

using namespace Main;

// The window with the file dialog answered by the test: each question is recorded and
// answered with m_answer (empty: the user cancels).
class ExportMenuWindowTest : public WindowTest {
protected:
    TMainForm& openWithDialogs()
    {
        // Drops any window opened before, so the one built from this environment is the only one
        // the fixture holds.
        m_form.reset();
        StartupEnvironment environment;
        // A clock pinned to PinnedToday keeps Today, and so every grid date the tests compute, the
        // same on every run.
        environment.clock = std::make_shared<FixedClock>(PinnedToday);
        environment.locale = m_locale;
        environment.configBase = FilePathOf(m_config.path());
        environment.fileStore = m_fileStore;
        // Errors are collected, not shown, so a test can count them and read their text.
        environment.reportError = [this](QWidget*, const QString& message) { m_reportedErrors.push_back(message); };
        // Each yes/no question is recorded and answered with m_answerYes; the entries test sets it
        // to true to have the user's entries written.
        environment.askYesNo = [this](QWidget*, const QString& question) {
            m_questionsAsked.push_back(question);
            return m_answerYes;
        };
        environment.chooseSaveFile = [this](QWidget*, const QString& caption, const QString& suggested,
                                            const QString& filter) {
            // The caption, suggested name and filter are kept so a test can check what the dialog
            // offered, such as a suggestion ending in /Tenvik.ics.
            m_questions.push_back({caption, suggested, filter});
            return m_answer;
        };
        // The print dialog: the user keeps the paper offered and saves as PDF to
        // m_answer, or cancels when it is empty.
        environment.choosePrinter = [this](QWidget*, QPrinter& printer) {
            // Recorded before the answer is looked at, so a cancelled print still counts as one
            // dialog shown.
            m_printers.push_back({printer.docName(), printer.outputFileName(), printer.pageLayout()});
            if (m_answer.isEmpty())
                return false;
            // PDF output sends the print to m_answer instead of a real printer, whatever printers
            // the machine has.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(m_answer);
            return true;
        };
        m_form = std::make_unique<TMainForm>(std::move(environment));
        m_form->show();
        // Later synthetic clicks and grabs need a window that is already exposed.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
        return *m_form;
    }

    // Reads the whole file; a file that cannot be opened fails the expectation and yields an empty
    // string.
    std::string readOutput(const QString& name) const
    {
        QFile file(configPath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll().toStdString();
    }

    struct Question {
        QString caption;
        QString suggested;
        QString filter;
    };
    // One entry per save-file question, in the order asked.
    std::vector<Question> m_questions;
    struct PrintQuestion {
        QString document;
        QString file; // the PDF file offered; empty where there are printers to offer
        QPageLayout layout;
    };
    // One entry per print dialog shown, in the order shown.
    std::vector<PrintQuestion> m_printers;
    QString m_answer;
};

// A PDF without the moment it was written, the one thing two writings of a year differ in.
std::string Timeless(std::string pdf)
{
    // The pattern takes D: followed by digits, Z, plus, apostrophe and minus, the characters of a
    // PDF date with its time-zone offset.
    return std::regex_replace(pdf, std::regex("/CreationDate \\(D:[0-9Z+'-]*\\)"), "/CreationDate ()");
}

// A right click through the window system, as the platform delivers it: the press goes
// to the widget under the mouse and so does the context menu Qt makes of it.
void RightClick(TMainForm& w, QWidget& widget)
{
    // The widget's centre is mapped into window coordinates because the click goes to the window
    // handle, not straight to the widget.
    const QPoint at = widget.mapTo(&w, widget.rect().center());
    QTest::mouseClick(w.windowHandle(), Qt::RightButton, {}, at);
}

// The fill colour of each grid cell in grid order, compared before and after clicks to show that
// no day changed.
std::vector<TAlphaColor> CellFills(const TMainForm& w)
{
    const MainWidgets ui = findWidgets(w);
    std::vector<TAlphaColor> fills;
    for (const Rectangle* cell : ui.gR)
        fills.push_back(cell->fillColor());
    return fills;
}

TEST_F(ExportMenuWindowTest, RightClickOnTheGridOpensTheMenuAndChangesNothing)
{
    TMainForm& w = openWithDialogs();
    const MainWidgets ui = findWidgets(w);
    GoTo(Day(2026, 12, 16));
    const std::vector<TAlphaColor> fills = CellFills(w);
    // Snapshot of the saved date, which a right click must leave untouched.
    const DayNumber saved = probe().SavedDate();

    // A day of the month, a leading day and a cell that takes no clicks.
    for (int cell : {0, 11, 20, 40}) {
        SCOPED_TRACE(cell);
        // Cell 40 takes no clicks, yet the menu must still open over it.
        RightClick(w, *ui.gR[static_cast<std::size_t>(cell)]);
        ASSERT_TRUE(ui.pmCalendar->isVisible());
        EXPECT_EQ(probe().CurrentDate(), Day(2026, 12, 16));
        EXPECT_EQ(probe().SavedDate(), saved);
        EXPECT_EQ(CellFills(w), fills);
        EXPECT_EQ(ui.tabCtrl->currentWidget(), ui.tabCalendar);
        // Hidden again so the next right click has to open the menu afresh.
        ui.pmCalendar->hide();
    }
    const QList<QAction*> actions = ui.pmCalendar->actions();
    // Two exports, a separator, then the two dialogs.
    ASSERT_EQ(actions.size(), 5);
    EXPECT_EQ(actions[0], ui.miExportCalendar);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Export to Calendar\u2026"));
    EXPECT_EQ(actions[1], ui.miPrintYear);
    EXPECT_EQ(actions[1]->text(), QStringLiteral("Print Year\u2026"));
    EXPECT_TRUE(actions[2]->isSeparator());
    EXPECT_EQ(actions[3], ui.miDayEntries);
    EXPECT_EQ(actions[3]->text(), QStringLiteral("Day Entries\u2026"));
    EXPECT_EQ(actions[4], ui.miMyRecords);
    EXPECT_EQ(actions[4]->text(), QStringLiteral("My Records\u2026"));
    // The clicks alone must not have started any export.
    EXPECT_TRUE(m_questions.empty());
}

// The events of the file, read back: {(yyyymmdd, kind): summary}.
std::map<std::pair<std::string, std::string>, std::string> Events(const std::string& file)
{
    // iCalendar continues a long line with CRLF and a space; removing that pair joins the line
    // before matching.
    std::string unfolded = std::regex_replace(file, std::regex("\r\n "), "");
    std::map<std::pair<std::string, std::string>, std::string> events;
    // An optional -a or -b suffix with a digit 1 to 7 is matched but not captured, so such UIDs
    // share the key of their date and kind; the lazy repeat stops at the first SUMMARY after the
    // UID.
    const std::regex event(
        "UID:(\\d{8})-([a-z]+)(?:-[ab][1-7])?@tenvik\\.example\\.org\r\n(?:[^\r]*\r\n)*?SUMMARY:([^\r]*)\r\n");
    for (auto it = std::sregex_iterator(unfolded.begin(), unfolded.end(), event); it != std::sregex_iterator(); ++it)
        events[{(*it)[1].str(), (*it)[2].str()}] = (*it)[3].str();
    return events;
}

std::string BasicDate(DayNumber day)
{
    // Zero-padded year, month and day; for example year 987, month 3, day 5 gives "09870305".
    const CivilDate date = DecodeDate(day);
    return QStringLiteral("%1%2%3")
        .arg(date.year, 4, 10, QLatin1Char('0'))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.day, 2, 10, QLatin1Char('0'))
        .toStdString();
}

// Today and the next 365 days, month by month through the window: every day's colour,
// underline and pay-period label on the grid must match the events of the file.
TEST_F(ExportMenuWindowTest, ExportToCalendarAgreesWithTheGridForEveryDay)
{
    // Group A2 and a pay-period start make duty, RDO, payday and pay-period events all appear in
    // the year.
    writeSettings("[Config]\nAgency=Ostrand Fire\nRDO=A2\nShowPaydays=1\nShowDebit=0\nShowPayPeriods=1\n"
                  "PPStart=1/3/2021\n");
    TMainForm& w = openWithDialogs();
    const MainWidgets ui = findWidgets(w);
    m_answer = configPath(QStringLiteral("mine.ics"));
    ui.miExportCalendar->trigger();

    ASSERT_EQ(m_questions.size(), 1u);
    EXPECT_EQ(m_questions[0].caption, QStringLiteral("Export to Calendar"));
    EXPECT_TRUE(m_questions[0].suggested.endsWith(QStringLiteral("/Tenvik.ics")));
    EXPECT_TRUE(m_questions[0].filter.contains(QStringLiteral("*.ics")));
    EXPECT_TRUE(m_reportedErrors.empty());
    const auto events = Events(readOutput(QStringLiteral("mine.ics")));
    ASSERT_FALSE(events.empty());

    // Built with the same key shape as Events, so the two maps compare directly.
    std::map<std::pair<std::string, std::string>, std::string> fromGrid;
    const DayNumber first = Today;
    const DayNumber last = Today + 365;
    // Starts at the first of today's month and steps a month at a time until past the last day.
    for (DayNumber month = FirstOfMonth(first); month <= last; month = MonthStep(month, 1)) {
        GoTo(month);
        for (std::size_t cell = 0; cell < probe().CellDates().size(); ++cell) {
            const DayNumber day = probe().CellDates()[cell];
            // Days outside the year window and other months' days shown in the grid are skipped,
            // so each day is read once, from its own month.
            if (day < first || day > last || !SameMonthNumber(day, month))
                continue;
            // The selected day shows its code as the fill, every other one as the number's colour.
            const TAlphaColor code =
                SameDay(day, probe().CurrentDate()) ? ui.gR[cell]->fillColor() : ui.gT[cell]->color();
            const std::string date = BasicDate(day);
            if (code == colors::Red) // the A platoon: group A2 is on duty
                fromGrid[{date, "duty"}] = "On duty - A2";
            else if (code == colors::Fuchsia)
                fromGrid[{date, "rdo"}] = "RDO - A2";
            // An underlined day number marks a payday.
            if (ui.gT[cell]->underline())
                fromGrid[{date, "payday"}] = "Payday - Ostrand Fire";
            // A non-empty corner label marks the start of a pay period.
            if (!ui.gX[cell]->text().isEmpty())
                fromGrid[{date, "pp"}] = ui.gX[cell]->text().toStdString() + " begins - Ostrand Fire";
        }
    }
    // Map equality checks both ways: no event lacks a grid mark and no mark lacks an event.
    EXPECT_EQ(events, fromGrid);
    EXPECT_EQ(fromGrid.count({BasicDate(Day(2026, 12, 27)), "pp"}), 1u); // PP1 from 3 January 2021
}

// The user's entries go into the file only on a yes, as tenvik-export's --with-entries
// writes them; on a no the records are not even opened.
TEST_F(ExportMenuWindowTest, ExportToCalendarAddsTheEntriesOnlyWhenAsked)
{
    TMainForm& w = openWithDialogs();
    const MainWidgets ui = findWidgets(w);
    m_answer = configPath(QStringLiteral("mine.ics"));
    ui.miExportCalendar->trigger();
    // Exactly one question, about entries, before writing.
    ASSERT_EQ(m_questionsAsked.size(), 1u);
    EXPECT_TRUE(m_questionsAsked[0].contains(QStringLiteral("entries")));
    EXPECT_FALSE(w.recordsOpened());
    EXPECT_EQ(readOutput(QStringLiteral("mine.ics")).find("My entries"), std::string::npos);

    records::Entry trade;
    trade.day = Today + 3;
    trade.kind = records::EntryKind::Trade;
    trade.colleague = "Dana Ruiz";
    trade.hours = records::Hours::Whole(24);
    ASSERT_NE(w.recordsStore(), nullptr);
    // Added through the window's own store so the next export can read it.
    ASSERT_TRUE(w.recordsStore()->Add(trade));
    m_answerYes = true;
    ui.miExportCalendar->trigger();
    // Unfolded as in Events so the summary line can be found whole.
    const std::string file = std::regex_replace(readOutput(QStringLiteral("mine.ics")), std::regex("\r\n "), "");
    EXPECT_NE(file.find("SUMMARY:Worked for Dana Ruiz (24 h)\r\n"), std::string::npos) << file;
    EXPECT_NE(file.find("UID:" + BasicDate(Today + 3) + "-entry-"), std::string::npos);
    EXPECT_TRUE(m_reportedErrors.empty());
}

TEST_F(ExportMenuWindowTest, PrintYearOffersThePrintDialogAndSavesThePdfTenvikExportWrites)
{
    writeSettings("[Config]\nRDO=B5\n");
    TMainForm& w = openWithDialogs();
    const MainWidgets ui = findWidgets(w);
    // The year printed follows the shown month, hence "Tenvik 2027" below.
    GoTo(Day(2027, 3, 5));
    m_answer = configPath(QStringLiteral("year.pdf"));
    ui.miPrintYear->trigger();

    ASSERT_EQ(m_printers.size(), 1u);
    EXPECT_TRUE(m_questions.empty());
    EXPECT_EQ(m_printers[0].document, QStringLiteral("Tenvik 2027"));
    EXPECT_EQ(m_printers[0].layout.orientation(), QPageLayout::Landscape);
    EXPECT_TRUE(m_printers[0].layout.pageSize().isEquivalentTo(PageSizeOf(UserPaper())));
    // Only when the machine has no printers does the dialog offer a PDF file name.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        EXPECT_TRUE(m_printers[0].file.endsWith(QStringLiteral("/Tenvik 2027.pdf")))
            << m_printers[0].file.toStdString();
    }
    EXPECT_TRUE(m_reportedErrors.empty());

    const std::string pdf = readOutput(QStringLiteral("year.pdf"));
    EXPECT_TRUE(pdf.starts_with("%PDF-"));
    // The year fits on a single page.
    EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
    UserProfile profile;
    profile.agency = "Velmora Fire";
    profile.group = "B5";
    profile.payPeriodStart = probe().PayPeriodStart();
    // The same year, group, locale and paper passed to the library writer must give the same
    // bytes.
    const QByteArray expected = YearSheetPdf(2027, profile, m_locale, PageSizeOf(UserPaper()));
    EXPECT_EQ(Timeless(pdf), Timeless(expected.toStdString()));
    // Printing leaves the selected day where it was.
    EXPECT_EQ(probe().CurrentDate(), Day(2027, 3, 5));
}

TEST_F(ExportMenuWindowTest, ExportsSayWhenTheyAreDoneAndTheNoticeGoesByItself)
{
    TMainForm& w = openWithDialogs();
    const MainWidgets ui = findWidgets(w);
    EXPECT_FALSE(ui.lblNotice->isVisible());
    // A 50 ms duration lets the wait below end well within its 2 s limit.
    ui.lblNotice->setDuration(std::chrono::milliseconds(50));
    const std::pair<QAction*, const char*> exports[] = {{ui.miExportCalendar, "mine.ics"},
                                                        {ui.miPrintYear, "year.pdf"}};
    for (const auto& [action, file] : exports) {
        SCOPED_TRACE(file);
        m_answer = configPath(QString::fromLatin1(file));
        action->trigger();
        ASSERT_TRUE(QFile::exists(m_answer));
        EXPECT_TRUE(ui.lblNotice->isVisible());
        EXPECT_TRUE(ui.lblNotice->text().contains(QString::fromLatin1(file))) << ui.lblNotice->text().toStdString();
        // The notice lies wholly inside the window.
        EXPECT_TRUE(w.rect().contains(ui.lblNotice->geometry()));
        // It takes no click: the grid below it still does.
        EXPECT_TRUE(ui.lblNotice->testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !ui.lblNotice->isVisible(); }, 2000));
    }
    // The text stays after the notice hides; no GoTo ran, so the year is the one shown at start.
    EXPECT_EQ(ui.lblNotice->text(), QStringLiteral("Year 2026 saved to year.pdf"));

    // A failure says so and nothing else.
    m_answer = configPath(QStringLiteral("no/such/folder/mine.ics"));
    ui.miExportCalendar->trigger();
    EXPECT_EQ(m_reportedErrors.size(), 1u);
    EXPECT_FALSE(ui.lblNotice->isVisible());
}

TEST_F(ExportMenuWindowTest, CancelWritesNothingAndAFailedWriteIsReported)
{
    TMainForm& w = openWithDialogs();
    const MainWidgets ui = findWidgets(w);
    // An empty answer cancels both dialogs.
    m_answer.clear();
    ui.miExportCalendar->trigger();
    ui.miPrintYear->trigger();
    // Each dialog was still shown exactly once.
    EXPECT_EQ(m_questions.size(), 1u);
    EXPECT_EQ(m_printers.size(), 1u);
    EXPECT_TRUE(m_reportedErrors.empty());
    EXPECT_FALSE(ui.lblNotice->isVisible());

    m_answer = configPath(QStringLiteral("no/such/folder/mine.ics"));
    ui.miExportCalendar->trigger();
    m_answer = configPath(QStringLiteral("no/such/folder/year.pdf"));
    ui.miPrintYear->trigger();
    ASSERT_EQ(m_reportedErrors.size(), 2u);
    // The message names the path with the platform's separators.
    EXPECT_TRUE(m_reportedErrors[0].startsWith(
        QStringLiteral("Unable to write to ")
        + QDir::toNativeSeparators(configPath(QStringLiteral("no/such/folder/mine.ics")))))
        << m_reportedErrors[0].toStdString();
    EXPECT_TRUE(m_reportedErrors[1].contains(QStringLiteral("year.pdf")));
    // A failed write creates no file.
    EXPECT_FALSE(QFile::exists(configPath(QStringLiteral("no/such/folder/mine.ics"))));
    EXPECT_FALSE(ui.lblNotice->isVisible());
}

// The file dialog may name a link, a pipe or a folder: the window writes as the command
// line does.
TEST_F(ExportMenuWindowTest, ExportsKeepLinks)
{
#ifdef _WIN32
    GTEST_SKIP() << "QFile::link makes a shell shortcut (.lnk) on Windows, which no file call follows";
#endif
    TMainForm& w = openWithDialogs();
    const MainWidgets ui = findWidgets(w);
    // A symbolic link in the config folder that points into the synced folder.
    const QString target = configPath(QStringLiteral("synced/Tenvik.ics"));
    ASSERT_TRUE(QDir().mkpath(configPath(QStringLiteral("synced"))));
    ASSERT_TRUE(QFile::link(target, configPath(QStringLiteral("Tenvik.ics"))));
    m_answer = configPath(QStringLiteral("Tenvik.ics"));
    ui.miExportCalendar->trigger();
    EXPECT_TRUE(m_reportedErrors.empty());
    // The write went through the link and left it a link.
    EXPECT_TRUE(QFileInfo(m_answer).isSymLink());
    EXPECT_TRUE(readOutput(QStringLiteral("synced/Tenvik.ics")).starts_with("BEGIN:VCALENDAR\r\n"));
}

TEST_F(ExportMenuWindowTest, ExportsRefuseFolders)
{
    TMainForm& w = openWithDialogs();
    const MainWidgets ui = findWidgets(w);
    ASSERT_TRUE(QDir().mkpath(configPath(QStringLiteral("synced"))));
    m_answer = configPath(QStringLiteral("synced"));
    // Printing to a path that is a folder.
    ui.miPrintYear->trigger();
    ASSERT_EQ(m_reportedErrors.size(), 1u);
    // The report ends with the system's own is-a-directory message.
    EXPECT_TRUE(
        m_reportedErrors[0].endsWith(QString::fromStdString(std::make_error_code(std::errc::is_a_directory).message())))
        << m_reportedErrors[0].toStdString();
    // The folder is left in place.
    EXPECT_TRUE(QFileInfo(m_answer).isDir());
}

} // namespace
} // namespace tenvik::test
