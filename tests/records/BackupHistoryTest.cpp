#include "records/RecordsFile.h"

#include "records/Statement.h"

#include "RecordsTestSupport.h"
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

// The daily backups over weeks of use: damage, what a set-aside leaves waiting, restores, a
// clock set wrong and damage only the full check sees.
namespace tenvik::records {
namespace {

using testing::Day;
namespace fs = std::filesystem;

class BackupHistoryTest : public ::testing::Test {
protected:
    fs::path Path() const { return m_folder.Path() / RecordsFileName; }
    static Moment At(DayNumber day, int hour = 9) { return Moment{DecodeDate(day), hour, 15, 42}; }
    OpenedRecords OpenOn(DayNumber day, int hour = 9) { return OpenRecords(Path(), At(day, hour)); }

    static std::set<std::string> NotesOf(EntryStore& store)
    {
        std::set<std::string> notes;
        for (const Entry& entry : store.AllEntries())
            notes.insert(entry.text);
        return notes;
    }
    static std::set<std::string> NotesIn(const fs::path& backup)
    {
        std::set<std::string> notes;
        Connection connection = Connection::Open(backup, OpenMode::ReadOnly);
        Statement read(connection, "SELECT text FROM entries");
        while (read.Step())
            notes.insert(read.Text(0));
        return notes;
    }
    // Whether some backup holds every one of the notes.
    ::testing::AssertionResult SomeBackupHolds(const std::set<std::string>& notes, const CivilDate& today) const
    {
        for (const fs::path& backup : BackupsOf(Path(), today)) {
            const auto held = NotesIn(backup);
            if (std::includes(held.begin(), held.end(), notes.begin(), notes.end()))
                return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "no backup holds the " << notes.size() << " notes";
    }
    // Moves everything committed into the file itself, where damage goes.
    void Checkpoint(DayNumber day) { OpenOn(day, 23).store->connection().Execute("PRAGMA wal_checkpoint(TRUNCATE)"); }
    void Damage() const { testing::WriteFileBytes(Path(), "This is not a database"); }

    testing::TempFolder m_folder;
};

// Forty days of a member's use with a pinned clock: the window (or a nightly export) opens
// the records every day and a note is added on most. Damage on day 12 sets the file aside;
// the openings of the next two weeks must not back up the empty file in the good backups'
// place. Then a restore, and the days go on. At every step some backup holds every note
// that was in the file when it was last backed up sound.
TEST_F(BackupHistoryTest, ASetAsideAndTwoWeeksOfOpeningsKeepTheLastGoodEntries)
{
    const DayNumber first = Day(2026, 11, 1);
    std::set<std::string> backedUp;
    bool waiting = false;
    for (int step = 0; step < 40; ++step) {
        SCOPED_TRACE("day " + std::to_string(step));
        const DayNumber day = first + step;
        if (step == 12) {
            Checkpoint(day - 1);
            Damage();
        }
        auto opened = OpenOn(day);
        // The grid's quiet reader opens them too, and must not back up what waits either.
        EXPECT_EQ(OpenRecordsIfSound(Path(), At(day, 10)).awaitsChoice, waiting || step == 12);
        if (step == 12) {
            ASSERT_EQ(opened.report.state, OpenReport::State::SetAside);
            EXPECT_TRUE(opened.report.setAsideNow);
            waiting = true;
        } else if (waiting && step < 26) {
            ASSERT_EQ(opened.report.state, OpenReport::State::SetAside);
            EXPECT_FALSE(opened.report.setAsideNow);
            EXPECT_EQ(opened.report.backupMade, fs::path());
            ASSERT_FALSE(opened.report.backups.empty());
            EXPECT_EQ(opened.report.backups.front().filename(), "Tenvik-2026-11-12.db");
        } else if (waiting) {
            RestoreFromBackup(*opened.store, opened.report.backups.front());
            EXPECT_EQ(NotesOf(*opened.store), backedUp);
            waiting = false;
            opened = OpenOn(day, 12);
            EXPECT_EQ(opened.report.state, OpenReport::State::Opened);
        } else {
            ASSERT_EQ(opened.report.state, step == 0 ? OpenReport::State::Created : OpenReport::State::Opened);
            if (step > 0) {
                ASSERT_FALSE(opened.report.backupMade.empty());
                backedUp = NotesOf(*opened.store);
            }
        }
        if (!waiting)
            opened.store->Add(testing::Note(day, "note of day " + std::to_string(step)));
        EXPECT_TRUE(SomeBackupHolds(backedUp, DecodeDate(day)));
    }
    // The days after the restore are backed up again.
    EXPECT_EQ(BackupsOf(Path(), DecodeDate(first + 39)).front().filename(), "Tenvik-2026-12-10.db");
}

TEST_F(BackupHistoryTest, StartingAfreshIsTheUsersChoiceAndThenBacksUpAgain)
{
    const DayNumber day = Day(2026, 12, 1);
    OpenOn(day).store->Add(testing::Note(day, "kept in the damaged file"));
    Checkpoint(day);
    Damage();
    {
        auto opened = OpenOn(day + 1);
        ASSERT_EQ(opened.report.state, OpenReport::State::SetAside);
        EXPECT_EQ(opened.report.backups.size(), 1u);
    }
    auto opened = OpenOn(day + 2);
    ASSERT_EQ(opened.report.state, OpenReport::State::SetAside);
    StartAfresh(*opened.store);
    opened.store->Add(testing::Note(day + 2, "the first of the new records"));

    const auto next = OpenOn(day + 3);
    EXPECT_EQ(next.report.state, OpenReport::State::Opened);
    EXPECT_EQ(next.report.backupMade.filename(), "Tenvik-2026-12-04.db");
    // The damaged file stays where it was set aside.
    EXPECT_EQ(testing::ReadFileBytes(opened.report.setAsidePath), "This is not a database");
}

// An index that disagrees with its table passes the quick check; the full check of the
// first opening of a day finds it before the damage is copied into a backup.
TEST_F(BackupHistoryTest, DamageOnlyTheFullCheckSeesIsSetAsideNotBackedUp)
{
    const DayNumber day = Day(2026, 12, 1);
    OpenOn(day - 1);
    {
        auto opened = OpenOn(day);
        ASSERT_FALSE(opened.report.backupMade.empty());
        for (int i = 0; i < 50; ++i)
            opened.store->Add(testing::Note(day + i, "note " + std::to_string(i)));
        Connection& connection = opened.store->connection();
        // The day index now claims to index the hours: its rows no longer match the table.
        connection.Execute("PRAGMA writable_schema = ON");
        connection.Execute("UPDATE sqlite_schema SET sql = 'CREATE INDEX entries_by_day ON entries (hundredths)' "
                           "WHERE name = 'entries_by_day'");
        connection.Execute("PRAGMA writable_schema = OFF");
    }
    {
        auto connection = Connection::Open(Path(), OpenMode::ReadOnly);
        Statement quick(connection, "PRAGMA quick_check");
        ASSERT_TRUE(quick.Step());
        ASSERT_EQ(quick.Text(0), "ok"); // what the damage slips past
        EXPECT_NE(IntegrityCheck(connection), "ok");
    }
    // Later the same day the quick check is all there is; the next day's opening finds it.
    EXPECT_EQ(OpenOn(day, 18).report.state, OpenReport::State::Opened);
    const auto opened = OpenOn(day + 1);
    EXPECT_EQ(opened.report.state, OpenReport::State::SetAside);
    EXPECT_FALSE(fs::exists(Path().parent_path() / "backups" / "Tenvik-2026-12-02.db"));
}

TEST_F(BackupHistoryTest, AClockSetWrongNeitherDropsTodaysBackupNorOffersAFutureOne)
{
    const DayNumber today = Day(2026, 12, 10);
    OpenOn(today - 2);
    OpenOn(today - 1).store->Add(testing::Note(today - 1, "yesterday"));
    // Twelve days' backups from a clock that ran a year ahead.
    for (DayNumber day = today + 365; day < today + 377; day += 1)
        OpenOn(day).store->Add(testing::Note(day, "from the future"));

    // Set right again, the clock's today is the newest backup, never the one rotated out.
    const auto opened = OpenOn(today);
    ASSERT_EQ(opened.report.backupMade.filename(), "Tenvik-2026-12-10.db");
    auto backups = BackupsOf(Path(), DecodeDate(today));
    EXPECT_EQ(backups.front(), opened.report.backupMade);
    EXPECT_EQ(backups.size(), BackupsKept);
    // The next days push out the days the clock ran ahead first.
    OpenOn(today + 1);
    backups = BackupsOf(Path(), DecodeDate(today + 1));
    ASSERT_EQ(backups.size(), BackupsKept);
    EXPECT_EQ(backups[0].filename(), "Tenvik-2026-12-11.db");
    EXPECT_EQ(backups[1].filename(), "Tenvik-2026-12-10.db");
    EXPECT_EQ(backups[2].filename(), "Tenvik-2027-12-21.db");
    EXPECT_FALSE(fs::exists(Path().parent_path() / "backups" / "Tenvik-2027-12-13.db"));
}

// A backup is only read: opening it leaves nothing beside it, and the rotation takes
// whatever an older version's backups left.
TEST_F(BackupHistoryTest, BackupsLeaveNoCompanionFilesBehind)
{
    const DayNumber day = Day(2026, 12, 1);
    OpenOn(day).store->Add(testing::Note(day, "kept"));
    auto opened = OpenOn(day + 1);
    const fs::path backup = opened.report.backupMade;
    ASSERT_FALSE(backup.empty());
    RestoreFromBackup(*opened.store, backup);
    EXPECT_EQ(opened.store->connection().QueryInt("SELECT count(*) FROM pragma_journal_mode WHERE journal_mode = "
                                                  "'wal'"),
              1);
    const fs::path folder = backup.parent_path();
    const fs::path oldest = folder / "Tenvik-2026-11-01.db";
    fs::copy_file(backup, oldest);
    testing::WriteFileBytes(fs::path(oldest.string() + "-wal"), "");
    testing::WriteFileBytes(fs::path(oldest.string() + "-shm"), "");
    for (DayNumber next = day + 2; next < day + 14; next += 1)
        OpenOn(next);
    for (const auto& item : fs::directory_iterator(folder)) {
        const std::string name = item.path().filename().string();
        EXPECT_TRUE(name.ends_with(".db")) << name;
    }
    EXPECT_FALSE(fs::exists(oldest));
}

TEST_F(BackupHistoryTest, ABackupThatCannotBeMadeIsReported)
{
    const DayNumber day = Day(2026, 12, 1);
    OpenOn(day);
    testing::WriteFileBytes(Path().parent_path() / "backups", "a file where the folder goes");
    const auto opened = OpenOn(day + 1);
    EXPECT_EQ(opened.report.state, OpenReport::State::Opened);
    EXPECT_FALSE(opened.report.backupProblem.empty());
    EXPECT_FALSE(OpenRecordsIfSound(Path(), At(day + 2)).backupProblem.empty());
}

} // namespace
} // namespace tenvik::records
