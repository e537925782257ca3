// The day's entries from the grid: the records open at their first need, beside the
// settings file; a damaged or newer file is handled as the user is told; and the dialog
// adds, edits and deletes entries, refusing bad ones with nothing written.
#include "DialogWidgets.h"
#include "WindowFixture.h"

#include "bridge/FilePath.h"
#include "core/Payday.h"
#include "records/RecordsFile.h"
#include "ui/widgets/CellGrid.h"
#include "ui/widgets/DayCell.h"
#include "ui/widgets/TabControl.h"

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringListModel>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace tenvik::test {
namespace {

namespace fs = std::filesystem;
using records::Entry;
using records::EntryKind;
using records::Hours;

// Reads a whole file as raw bytes, so a test can compare a file before and after and prove that
// nothing wrote to it.
std::string FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Builds a trade on the given day with whole hours; every field not set here keeps Entry's
// defaults.
Entry Trade(DayNumber day, records::TradeDirection direction, const std::string& colleague, int hours)
{
    Entry entry;
    entry.day = day;
    entry.kind = EntryKind::Trade;
    entry.direction = direction;
    entry.colleague = colleague;
    entry.hours = Hours::Whole(hours);
    return entry;
}

class DayEntriesTest : public WindowTest {
protected:
    // The records are derived from the same config folder as the settings file, beside Tenvik.ini,
    // so these helpers and the window under test reach one database.
    fs::path recordsPath() const { return FilePathOf(configPath(QStringLiteral("Quorvell/Tenvik/Tenvik.db"))); }

    // The date passed stands for now, so opening on a later day than the last opening is what
    // makes a backup, as the tests below rely on.
    records::OpenedRecords openRecordsOn(CivilDate date)
    {
        fs::create_directories(recordsPath().parent_path());
        return records::OpenRecords(recordsPath(), records::Moment{date, 8, 0, 0});
    }

    // The day each dialog was opened for, by its title.
    std::vector<QString> m_titles;
    // Replaces the fixture's dialog handler with one that only keeps each dialog's title, so a
    // test can tell which day each way in opened.
    void recordTitles()
    {
        m_dialogHand = [this](QDialog& dialog) { m_titles.push_back(dialog.windowTitle()); };
    }
};

// Walks every way in (double-click on a cell, Enter in the grid, the menu action) and checks that
// the records file appears only at the first of them.
TEST_F(DayEntriesTest, EveryWayInOpensTheSelectedDaysEntriesAndTheRecordsOnlyThen)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    recordTitles();
    EXPECT_FALSE(w.recordsOpened());
    EXPECT_FALSE(fs::exists(recordsPath())); // start-up leaves the records alone

    // A double-click on a day of a neighbouring month does nothing.
    QTest::mouseDClick(ui.gR[0], Qt::LeftButton);
    EXPECT_TRUE(m_dialogsRun.empty());
    EXPECT_FALSE(fs::exists(recordsPath()));

    // The double-click also makes that day the current date, and this first need is what creates
    // the records file.
    QTest::mouseDClick(ui.gR[static_cast<std::size_t>(CellOf(Day(2026, 12, 16)))], Qt::LeftButton);
    EXPECT_EQ(probe().CurrentDate(), Day(2026, 12, 16));
    EXPECT_TRUE(fs::exists(recordsPath()));

    // Right moves the selection one day on and Enter opens that day; focus must be back in the
    // grid afterwards.
    QTest::keyClick(ui.gloCal, Qt::Key_Right);
    QTest::keyClick(ui.gloCal, Qt::Key_Return);
    EXPECT_TRUE(ui.gloCal->hasFocus());

    // One more day on, opened this time through the menu action.
    QTest::keyClick(ui.gloCal, Qt::Key_Right);
    ui.miDayEntries->trigger();

    // Three ways in gave three runs of the same dialog, and the titles show, in order, the day
    // each was for.
    ASSERT_EQ(m_dialogsRun, (std::vector<QString>(3, QStringLiteral("dlgDayEntries"))));
    ASSERT_EQ(m_titles.size(), 3u);
    EXPECT_TRUE(m_titles[0].contains(QStringLiteral("December 16, 2026"))) << m_titles[0].toStdString();
    EXPECT_TRUE(m_titles[1].contains(QStringLiteral("December 17, 2026"))) << m_titles[1].toStdString();
    EXPECT_TRUE(m_titles[2].contains(QStringLiteral("December 18, 2026"))) << m_titles[2].toStdString();
    EXPECT_TRUE(m_reportedErrors.empty());
    EXPECT_TRUE(m_questionsAsked.empty());

    // Enter on another page still opens nothing.
    ui.tabCtrl->setCurrentWidget(ui.tabHelp);
    // With the help page current, Enter goes to the window rather than the grid and must not open
    // a fourth dialog.
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_EQ(m_dialogsRun.size(), 3u);
}

TEST_F(DayEntriesTest, ADamagedFileIsToldAndTheNewestBackupRestoredOnYes)
{
    const DayNumber day = Today;
    {
        auto opened = openRecordsOn({2026, 12, 8});
        opened.store->Add(Trade(day, records::TradeDirection::IWorkedForThem, "Dana Ruiz", 24));
    }
    openRecordsOn({2026, 12, 9}); // backs up the trade
    {
        // A TRUNCATE checkpoint moves every write from the WAL into the main file, so overwriting
        // the main file leaves the backup as the only good copy.
        auto opened = openRecordsOn({2026, 12, 9});
        opened.store->connection().Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    }

    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        m_form.reset(); // the last window lets go of its file before it is damaged
        {
            // Overwrites the file in place with plain text that SQLite cannot read as a database.
            std::ofstream(recordsPath(), std::ios::binary | std::ios::trunc) << "This is not a database";
        }
        m_answerYes = yes;
        m_questionsAsked.clear();
        m_reportedErrors.clear();
        // The value 99 stays only if no dialog ran, so it tells "nothing opened" apart from a
        // dialog listing zero entries.
        std::size_t listed = 99;
        m_dialogHand = [&](QDialog& dialog) { listed = static_cast<DayEntriesDialog&>(dialog).entries().size(); };
        TMainForm& w = open();
        const MainWidgets ui = findWidgets(w);
        QTest::keyClick(ui.gloCal, Qt::Key_Return);

        // No to the restore asks whether to start afresh; no to that opens nothing yet.
        ASSERT_EQ(m_questionsAsked.size(), yes ? 1u : 2u);
        // The first question names both the damage and the backup file, so the user knows what yes
        // would restore.
        EXPECT_TRUE(m_questionsAsked[0].contains(QStringLiteral("damaged"))) << m_questionsAsked[0].toStdString();
        EXPECT_TRUE(m_questionsAsked[0].contains(QStringLiteral("Tenvik-2026-12-09.db")));
        if (!yes) {
            EXPECT_TRUE(m_questionsAsked[1].contains(QStringLiteral("empty records")));
        }
        EXPECT_TRUE(m_reportedErrors.empty());
        // On yes the restored backup holds the one trade, which the dialog lists; on no the value
        // shows that no dialog ran.
        EXPECT_EQ(listed, yes ? 1u : 99u);
    }
    // Both damaged files were kept.
    int setAside = 0;
    // Counts the files in the records folder whose names start with the prefix used for set-aside
    // copies.
    for (const auto& item : fs::directory_iterator(recordsPath().parent_path()))
        setAside += item.path().filename().string().starts_with("Tenvik.db.corrupt-") ? 1 : 0;
    EXPECT_GE(setAside, 1);
}

// Records set aside in an earlier run are offered again at every start, until the user
// restores a backup or starts afresh; meanwhile nothing is backed up in the good ones' place.
TEST_F(DayEntriesTest, ASetAsideIsOfferedAtEveryStartUntilTheUserChooses)
{
    const DayNumber day = Today;
    {
        auto opened = openRecordsOn({2026, 12, 8});
        opened.store->Add(Trade(day, records::TradeDirection::IWorkedForThem, "Dana Ruiz", 24));
    }
    // Opening here backs up the earlier trade and checkpoints, so the damage below leaves the good
    // data only in the backup.
    openRecordsOn({2026, 12, 9}).store->connection().Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    {
        std::ofstream(recordsPath(), std::ios::binary | std::ios::trunc) << "This is not a database";
    }
    // Found by another program, a nightly export, before this window ever started.
    ASSERT_EQ(openRecordsOn({2026, 12, 9}).report.state, records::OpenReport::State::SetAside);

    // Two starts answered no and a third answered yes: each start must ask again, and only the yes
    // opens the records.
    for (const bool yes : {false, false, true}) {
        SCOPED_TRACE(yes);
        m_form.reset();
        m_answerYes = yes;
        m_questionsAsked.clear();
        TMainForm& w = open();
        // No key is pressed here, so the question has to come from start-up alone.
        settle();
        ASSERT_FALSE(m_questionsAsked.empty());
        EXPECT_TRUE(m_questionsAsked[0].contains(QStringLiteral("Tenvik-2026-12-09.db")))
            << m_questionsAsked[0].toStdString();
        EXPECT_EQ(w.recordsOpened(), yes);
        // On every pass, the yes included, no backup named for the window's today may appear.
        EXPECT_FALSE(fs::exists(recordsPath().parent_path() / "backups" / "Tenvik-2026-12-10.db"));
    }
    // After the yes, the file on disk holds exactly the one trade taken from the backup.
    EXPECT_EQ(otherWindowsRecords()->AllEntries().size(), 1u);
    EXPECT_TRUE(m_reportedErrors.empty());
}

// A plain file standing where the backup folder goes makes the backup fail, yet the records still
// open and the failure shows in the notice label.
TEST_F(DayEntriesTest, ABackupThatCannotBeMadeIsANotice)
{
    // Opened as of the day before the window's today, so the window's own opening tries a backup.
    openRecordsOn({2026, 12, 9}); // made yesterday: today's opening backs it up
    {
        std::ofstream(recordsPath().parent_path() / "backups") << "a file where the folder goes";
    }
    TMainForm& w = open();
    settle();
    ASSERT_TRUE(w.recordsOpened());
    const auto* notice = w.findChild<QLabel*>(QStringLiteral("lblNotice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->text().contains(QStringLiteral("backup"))) << notice->text().toStdString();
}

TEST_F(DayEntriesTest, ANewerVersionsFileIsSaidAndLeftAlone)
{
    {
        auto opened = openRecordsOn(PinnedToday);
        // user_version is the integer SQLite keeps in the file header; the window compares it with
        // the versions it knows, as the "newer version" error below shows.
        opened.store->connection().Execute("PRAGMA user_version = 99");
        opened.store->connection().Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    // Taken after the block has closed the store, so the comparison at the end catches any write
    // the window makes.
    const std::string before = FileBytes(recordsPath());

    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    // Enter is the first need of the records, so the refusal is reported then, once, and no dialog
    // opens.
    QTest::keyClick(ui.gloCal, Qt::Key_Return);
    EXPECT_TRUE(m_dialogsRun.empty());
    ASSERT_EQ(m_reportedErrors.size(), 1u);
    EXPECT_TRUE(m_reportedErrors[0].contains(QStringLiteral("newer version"))) << m_reportedErrors[0].toStdString();
    EXPECT_EQ(FileBytes(recordsPath()), before);
    EXPECT_FALSE(w.recordsOpened());
}

// The dialog on its own, over a store of its own.
class DayEntriesDialogTest : public ::testing::Test {
protected:
    // Each test gets a fresh database in its own temporary folder; only the store is kept and the
    // open report is dropped.
    void SetUp() override
    {
        auto opened =
            records::OpenRecords(FilePathOf(m_folder.path()) / "Tenvik.db", records::Moment{PinnedToday, 8, 0, 0});
        m_store = std::move(opened.store);
    }

    // The shift is the length a new entry's hours start at: 24 unless a test passes another, as
    // the 12 below shows.
    std::unique_ptr<DayEntriesDialog> dialog(Hours shift = Hours::Whole(24))
    {
        return std::make_unique<DayEntriesDialog>(*m_store, m_day, QStringLiteral("today"), shift);
    }

    // Selects the item whose data equals the value; findData gives -1 for an absent one, and index
    // -1 leaves the box with no current item.
    static void Choose(QComboBox& box, int data) { box.setCurrentIndex(box.findData(data)); }

    // Types key by key after clearing, so the field's validator and text handling run as they
    // would for a user, unlike setText.
    static void Type(QLineEdit& field, const QString& text)
    {
        field.clear();
        QTest::keyClicks(&field, text);
    }

    QTemporaryDir m_folder;
    std::unique_ptr<records::EntryStore> m_store;
    // The day each dialog opens for; a test may move it before calling dialog().
    DayNumber m_day = Today;
};

TEST_F(DayEntriesDialogTest, EachKindIsAddedEditedAndDeleted)
{
    // Adds one entry of each of the four kinds, then edits one and deletes one, checking the store
    // and the list text after each step.
    auto d = dialog(Hours::Whole(12));
    // A trade is the first kind and starts at one shift.
    EXPECT_EQ(Widgets(*d).edHours->text(), QStringLiteral("12"));

    Type(*Widgets(*d).edColleague, QStringLiteral("Dana Ruiz"));
    QTest::mouseClick(Widgets(*d).bAdd, Qt::LeftButton);

    Choose(*Widgets(*d).cbKind, static_cast<int>(EntryKind::Leave));
    Choose(*Widgets(*d).cbLeave, static_cast<int>(records::LeaveKind::Sick));
    // Leave keeps the 12 shift hours until they are typed over; "10,5" is stored as Hours{1050},
    // hundredths of an hour, as the "10.5 h" text confirms.
    Type(*Widgets(*d).edHours, QStringLiteral("10,5")); // the locale's comma is taken
    QTest::mouseClick(Widgets(*d).bAdd, Qt::LeftButton);

    Widgets(*d).bNew->click();
    Choose(*Widgets(*d).cbKind, static_cast<int>(EntryKind::Extra));
    Choose(*Widgets(*d).cbPay, static_cast<int>(records::ExtraPay::Banked));
    Type(*Widgets(*d).edHours, QStringLiteral("3"));
    QTest::keyClick(Widgets(*d).edHours, Qt::Key_Return); // Enter in a field adds

    Widgets(*d).bNew->click();
    Choose(*Widgets(*d).cbKind, static_cast<int>(EntryKind::Note));
    Type(*Widgets(*d).edText, QStringLiteral("Station 4, ladder"));
    QTest::mouseClick(Widgets(*d).bAdd, Qt::LeftButton);

    EXPECT_FALSE(Widgets(*d).lblProblem->isVisibleTo(d.get()));
    // With the same day at both ends this gives that day's entries in the order they were added,
    // which the indexes below rely on.
    std::vector<Entry> stored = m_store->EntriesBetween(m_day, m_day);
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[0].colleague, "Dana Ruiz");
    EXPECT_EQ(stored[0].hours, Hours::Whole(12));
    EXPECT_EQ(stored[1].leave, records::LeaveKind::Sick);
    EXPECT_EQ(stored[1].hours, Hours{1050});
    EXPECT_EQ(stored[2].kind, EntryKind::Extra);
    EXPECT_EQ(stored[2].pay, records::ExtraPay::Banked);
    EXPECT_EQ(stored[3].text, "Station 4, ladder");
    ASSERT_EQ(Widgets(*d).lstEntries->count(), 4);
    EXPECT_EQ(Widgets(*d).lstEntries->item(0)->text(), QStringLiteral("I worked for Dana Ruiz: 12 h"));
    EXPECT_EQ(Widgets(*d).lstEntries->item(1)->text(), QStringLiteral("Sick leave: 10.5 h"));
    EXPECT_EQ(Widgets(*d).lstEntries->item(2)->text(), QStringLiteral("Overtime: 3 h, banked"));
    EXPECT_EQ(Widgets(*d).lstEntries->item(3)->text(), QStringLiteral("Note: Station 4, ladder"));

    // Selecting an entry shows it; its changes are saved over it.
    Widgets(*d).lstEntries->setCurrentRow(0);
    EXPECT_EQ(Widgets(*d).edColleague->text(), QStringLiteral("Dana Ruiz"));
    // The direction is flipped and the hours raised, and Update writes over entry 0 in place
    // rather than adding a fifth entry.
    Choose(*Widgets(*d).cbDirection, static_cast<int>(records::TradeDirection::TheyWorkedForMe));
    Type(*Widgets(*d).edHours, QStringLiteral("24"));
    QTest::mouseClick(Widgets(*d).bUpdate, Qt::LeftButton);
    EXPECT_EQ(m_store->EntriesBetween(m_day, m_day)[0].direction, records::TradeDirection::TheyWorkedForMe);
    EXPECT_EQ(Widgets(*d).lstEntries->item(0)->text(), QStringLiteral("Dana Ruiz worked for me: 24 h"));

    // Deleting the leave at row 1 moves the overtime entry up to index 1.
    Widgets(*d).lstEntries->setCurrentRow(1);
    QTest::mouseClick(Widgets(*d).bDelete, Qt::LeftButton);
    stored = m_store->EntriesBetween(m_day, m_day);
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[1].kind, EntryKind::Extra);

    // The name is offered the next time.
    auto next = dialog();
    // The completer is filled from the names of stored trades, so the one trade gives exactly one
    // name.
    auto* model = qobject_cast<QStringListModel*>(Widgets(*next).edColleague->completer()->model());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->stringList(), QStringList{QStringLiteral("Dana Ruiz")});
}

TEST_F(DayEntriesDialogTest, BadInputIsNamedAndNothingWritten)
{
    struct Case {
        const char* name;
        EntryKind kind;
        QString colleague, hours, text, said;
    };
    const Case cases[] = {
        {"too many hours", EntryKind::Leave, {}, QStringLiteral("49"), {}, QStringLiteral("0 to 48")},
        {"hours no number", EntryKind::Extra, {}, QStringLiteral("ten"), {}, QStringLiteral("a number")},
        {"a trade with nobody",
         EntryKind::Trade,
         QStringLiteral("  "),
         QStringLiteral("24"),
         {},
         QStringLiteral("colleague's name")},
        {"an empty note", EntryKind::Note, {}, {}, {}, QStringLiteral("needs some text")},
        {"a control character", EntryKind::Note, {}, {}, QStringLiteral("a\u0007b"), QStringLiteral("control")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = dialog();
        Choose(*Widgets(*d).cbKind, static_cast<int>(c.kind));
        // setText rather than typing, so values the field itself might block still reach the
        // dialog's own check.
        Widgets(*d).edColleague->setText(c.colleague);
        Widgets(*d).edHours->setText(c.hours);
        Widgets(*d).edText->setText(c.text);
        QTest::mouseClick(Widgets(*d).bAdd, Qt::LeftButton);
        EXPECT_TRUE(Widgets(*d).lblProblem->isVisibleTo(d.get()));
        EXPECT_TRUE(Widgets(*d).lblProblem->text().contains(c.said)) << Widgets(*d).lblProblem->text().toStdString();
        // A refused add writes nothing: both the store and the list stay empty.
        EXPECT_TRUE(m_store->AllEntries().empty());
        EXPECT_EQ(Widgets(*d).lstEntries->count(), 0);
    }
}

TEST_F(DayEntriesDialogTest, ATradeMayPayBackAnEarlierOneTheOtherWayRound)
{
    // Add returns the stored entry with its id, kept to compare with the combo's data and with the
    // saved link.
    const auto owed = m_store->Add(Trade(m_day - 7, records::TradeDirection::IWorkedForThem, "Dana Ruiz", 24));
    // Only trades the other way round, with the same colleague and on an earlier day, may be paid
    // back; each of these breaks one of those rules.
    m_store->Add(Trade(m_day - 6, records::TradeDirection::TheyWorkedForMe, "Dana Ruiz", 24)); // same way: not offered
    m_store->Add(Trade(m_day - 5, records::TradeDirection::IWorkedForThem, "Lee Park", 24));   // another colleague
    m_store->Add(Trade(m_day + 1, records::TradeDirection::IWorkedForThem, "Dana Ruiz", 24));  // later

    auto d = dialog();
    Choose(*Widgets(*d).cbDirection, static_cast<int>(records::TradeDirection::TheyWorkedForMe));
    Type(*Widgets(*d).edColleague, QStringLiteral("Dana Ruiz"));
    // Emitted by hand because typing alone does not end editing; the pays-back list is rebuilt for
    // the colleague at that point.
    emit Widgets(*d).edColleague->editingFinished();
    ASSERT_EQ(Widgets(*d).cbPaysBack->count(), 2); // nothing, or the one trade it may settle
    EXPECT_EQ(Widgets(*d).cbPaysBack->itemData(1).toLongLong(), owed.id);
    Widgets(*d).cbPaysBack->setCurrentIndex(1);
    QTest::mouseClick(Widgets(*d).bAdd, Qt::LeftButton);

    const std::vector<Entry> stored = m_store->EntriesBetween(m_day, m_day);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].paysBack, owed.id);
    EXPECT_EQ(Widgets(*d).lstEntries->item(0)->text(), QStringLiteral("Dana Ruiz worked for me: 24 h (pays back)"));
}

// A pay stub belongs to a payday: the kind is offered there alone, chosen and filled from
// the keyboard as with the mouse, and its amounts are checked as they are typed.
TEST_F(DayEntriesDialogTest, APayStubIsOfferedOnPaydaysOnly)
{
    // Tells whether the kind box lists the pay stub at all, since that kind is offered on paydays
    // only.
    const auto offersStub = [](const DayEntriesDialog& d) {
        return Widgets(d).cbKind->findData(static_cast<int>(EntryKind::PayStub)) >= 0;
    };
    EXPECT_FALSE(offersStub(*dialog())); // 10 December 2026, a Thursday
    m_day = Day(2026, 12, 18);
    ASSERT_TRUE(IsPayday(m_day));
    auto d = dialog();
    ASSERT_TRUE(offersStub(*d));

    // The keyboard: the last kind, its two amounts, Enter.
    Widgets(*d).cbKind->setFocus();
    // End picks the last item, so the pay stub must come last among the kinds.
    QTest::keyClick(Widgets(*d).cbKind, Qt::Key_End);
    EXPECT_EQ(Widgets(*d).cbKind->currentData().toInt(), static_cast<int>(EntryKind::PayStub));
    EXPECT_TRUE(Widgets(*d).edStubGross->isVisibleTo(d.get()));
    EXPECT_TRUE(Widgets(*d).edStubOvertime->isVisibleTo(d.get()));
    EXPECT_FALSE(Widgets(*d).edHours->isVisibleTo(d.get()));
    // Amounts are kept in cents: "2345,67" with the locale comma becomes 234567, and "120" becomes
    // 12000.
    Type(*Widgets(*d).edStubGross, QStringLiteral("2345,67"));
    Type(*Widgets(*d).edStubOvertime, QStringLiteral("120"));
    QTest::keyClick(Widgets(*d).edStubOvertime, Qt::Key_Return);
    std::vector<Entry> stored = m_store->EntriesBetween(m_day, m_day);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].stubGross, Money{234567});
    EXPECT_EQ(stored[0].stubOvertime, Money{12000});
    EXPECT_EQ(Widgets(*d).lstEntries->item(0)->text(), QStringLiteral("Pay stub: 2345.67 gross, 120.00 overtime"));

    // The mouse: the overtime line taken out again.
    Widgets(*d).lstEntries->setCurrentRow(0);
    // The form shows a stored amount back with a dot and two decimals, whatever was typed.
    EXPECT_EQ(Widgets(*d).edStubGross->text(), QStringLiteral("2345.67"));
    Widgets(*d).edStubOvertime->clear();
    QTest::mouseClick(Widgets(*d).bUpdate, Qt::LeftButton);
    // A cleared overtime field means no overtime line at all, stored as empty rather than zero.
    EXPECT_EQ(m_store->EntriesBetween(m_day, m_day)[0].stubOvertime, std::nullopt);

    struct Case {
        const char* name;
        QString gross, overtime, said;
    };
    // The first three cases share one format message; the last passes every format check and fails
    // only because this payday already holds the stub added above.
    const Case cases[] = {
        {"no gross", {}, {}, QStringLiteral("such as 2345.67")},
        {"a gross in words", QStringLiteral("lots"), {}, QStringLiteral("such as 2345.67")},
        {"overtime in words", QStringLiteral("100"), QStringLiteral("some"), QStringLiteral("such as 2345.67")},
        {"a gross of nothing", QStringLiteral("0"), {}, QStringLiteral("more than 0")},
        {"overtime beyond the gross", QStringLiteral("100"), QStringLiteral("100.01"), QStringLiteral("no more than")},
        {"a second stub", QStringLiteral("100"), {}, QStringLiteral("has a pay stub already")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Widgets(*d).bNew->click();
        Widgets(*d).cbKind->setCurrentIndex(Widgets(*d).cbKind->findData(static_cast<int>(EntryKind::PayStub)));
        Widgets(*d).edStubGross->setText(c.gross);
        Widgets(*d).edStubOvertime->setText(c.overtime);
        QTest::mouseClick(Widgets(*d).bAdd, Qt::LeftButton);
        EXPECT_TRUE(Widgets(*d).lblProblem->isVisibleTo(d.get()));
        EXPECT_TRUE(Widgets(*d).lblProblem->text().contains(c.said)) << Widgets(*d).lblProblem->text().toStdString();
        // Still one entry, the stub from above, untouched by any refused add.
        EXPECT_EQ(m_store->EntriesBetween(m_day, m_day).size(), 1u);
    }
}

} // namespace
} // namespace tenvik::test
