/*
 * Tests how the records database file is placed, opened, backed up daily and recovered, each test
 * in its own temporary folder. OpenRecords is called at a chosen moment, and its OpenReport tells
 * whether the file was created, opened or set aside, which backup that opening made and which
 * backups it offers. Backups sit in a "backups" folder beside the file, named by day, and
 * RestoreFromBackup loads one into an open store. OpenRecordsIfSound opens without repairing, so a
 * missing, damaged or newer file must come out of it unchanged.
 */
#include "records/RecordsFile.h"

#include "records/DatabaseError.h"

#include "RecordsTestSupport.h"
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

namespace tenvik::records {
namespace {

using testing::Day;
namespace fs = std::filesystem;

class RecordsFileTest : public ::testing::Test {
protected:
    fs::path Path() const { return m_folder.Path() / RecordsFileName; }
    // The minute and second are fixed at 15:42 so that set-aside names carry a known stamp; the
    // 3rd of December at hour 7 gives "20261203-071542".
    OpenedRecords OpenOn(DayNumber day, int hour = 9)
    {
        return OpenRecords(Path(), Moment{DecodeDate(day), hour, 15, 42});
    }
    testing::TempFolder m_folder;
};

TEST_F(RecordsFileTest, ItLivesBesideTheSettingsFile)
{
    EXPECT_EQ(RecordsPathBeside(fs::path("/home/zoë/.config/Quorvell/Tenvik/Tenvik.ini")),
              fs::path("/home/zoë/.config/Quorvell/Tenvik/Tenvik.db"));
    // A first start that never saved may not have made the folder yet.
    const fs::path nested = m_folder.Path() / "Quorvell" / "Tenvik" / RecordsFileName;
    EXPECT_EQ(OpenRecords(nested, testing::TestMoment).report.state, OpenReport::State::Created);
}

TEST_F(RecordsFileTest, TheFirstOpeningOfADayBacksUpAndTenBackupsStay)
{
    const DayNumber first = Day(2026, 12, 1);
    EXPECT_EQ(OpenOn(first).report.state, OpenReport::State::Created);
    {
        // Creating the file makes no backup, so this second opening on the same day is the one
        // that makes it.
        auto opened = OpenOn(first);
        EXPECT_EQ(opened.report.state, OpenReport::State::Opened);
        EXPECT_EQ(opened.report.backupMade, Path().parent_path() / "backups" / "Tenvik-2026-12-01.db");
        opened.store->Add(testing::Note(first, "after the first backup"));
    }
    EXPECT_EQ(OpenOn(first, 18).report.backupMade, fs::path()); // once a day
    for (DayNumber day = first + 1; day < first + 12; day += 1)
        OpenOn(day);

    // Twelve days each made one backup, from the 1st to the 12th; only the newest ten stay, listed
    // newest first, so the 1st and 2nd are gone.
    const auto backups = BackupsOf(Path(), DecodeDate(first + 11));
    ASSERT_EQ(backups.size(), BackupsKept);
    EXPECT_EQ(backups.front().filename(), "Tenvik-2026-12-12.db");
    EXPECT_EQ(backups.back().filename(), "Tenvik-2026-12-03.db");

    // A backup is a whole database with the day's entries.
    auto opened = OpenOn(first + 12);
    // The oldest kept backup, of the 3rd, was taken after the note of the 1st was added, so
    // restoring it brings back that one entry.
    RestoreFromBackup(*opened.store, BackupsOf(Path(), DecodeDate(first + 12)).back());
    EXPECT_EQ(opened.store->AllEntries().size(), 1u);
}

TEST_F(RecordsFileTest, ADamagedFileIsSetAsideAndTheNewestBackupOffered)
{
    const DayNumber day = Day(2026, 12, 1);
    OpenOn(day).store->Add(testing::Note(day, "in yesterday's backup"));
    // This opening is the first on the 2nd, so its backup holds only the first note; the note
    // added on the next line is not in any backup.
    OpenOn(day + 1); // backs up the note
    OpenOn(day + 1).store->Add(testing::Note(day + 1, "lost with the damage"));

    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
    };
    const Case cases[] = {
        {"no database at all", [](const fs::path& path) { testing::WriteFileBytes(path, "This is not a database"); }},
        {"a page overwritten",
         [](const fs::path& path) {
             std::string bytes = testing::ReadFileBytes(path);
             ASSERT_GT(bytes.size(), 8192u);
             // The schema page: the table no longer reads as the table.
             for (std::size_t i = 100; i < 4096; ++i)
                 bytes[i] = static_cast<char>(0xA5);
             testing::WriteFileBytes(path, bytes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // Everything committed is moved into the file itself first, where the damage goes.
            auto opened = OpenOn(day + 1);
            // The truncating checkpoint writes the log into the main file and empties it, so the
            // damage below cannot be undone by replaying the log.
            opened.store->connection().Execute("PRAGMA wal_checkpoint(TRUNCATE)");
        }
        c.damage(Path());
        const std::string damaged = testing::ReadFileBytes(Path());

        auto opened = OpenOn(day + 2, 7);
        ASSERT_EQ(opened.report.state, OpenReport::State::SetAside);
        // Only the first 33 characters, the name and its time stamp, are compared; the name may go
        // on past them.
        EXPECT_EQ(opened.report.setAsidePath.filename().string().substr(0, 33), "Tenvik.db.corrupt-20261203-071542");
        EXPECT_EQ(testing::ReadFileBytes(opened.report.setAsidePath), damaged);
        // After setting the file aside, the store is a new, empty database.
        EXPECT_TRUE(opened.store->AllEntries().empty());
        ASSERT_FALSE(opened.report.backups.empty());
        EXPECT_EQ(opened.report.backups.front().filename(), "Tenvik-2026-12-02.db");

        RestoreFromBackup(*opened.store, opened.report.backups.front());
        const auto entries = opened.store->AllEntries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].text, "in yesterday's backup");
        // The restored database takes edits as before.
        EXPECT_TRUE(opened.store->Add(testing::Note(day + 2, "after the restore")));
    }
}

// The grid's marks read the records on their own: no file is made, and one they cannot
// read is left for the user's own opening, which says what became of it.
TEST_F(RecordsFileTest, OpeningOnlyIfSoundMakesNothingAndLeavesABadFileAlone)
{
    const DayNumber day = Day(2026, 12, 1);
    const Moment now{DecodeDate(day), 9, 15, 42};
    // With no file there, the sound opening gives no store and makes no file.
    EXPECT_EQ(OpenRecordsIfSound(Path(), now).store, nullptr);
    EXPECT_FALSE(fs::exists(Path()));

    OpenOn(day - 1).store->Add(testing::Note(day, "kept"));
    {
        const auto store = OpenRecordsIfSound(Path(), now).store;
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->EntriesBetween(day, day).size(), 1u);
        // A sound opening still makes the day's backup, here the first on the 1st.
        EXPECT_TRUE(fs::exists(Path().parent_path() / "backups" / "Tenvik-2026-12-01.db"));
    }

    // Nothing beside it that would set it aside or start afresh.
    fs::remove(Path().string() + "-wal");
    fs::remove(Path().string() + "-shm");
    const std::string damaged = "This is not a database";
    testing::WriteFileBytes(Path(), damaged);
    EXPECT_EQ(OpenRecordsIfSound(Path(), now).store, nullptr);
    EXPECT_EQ(testing::ReadFileBytes(Path()), damaged);
    for (const auto& item : fs::directory_iterator(m_folder.Path())) {
        const fs::path name = item.path().filename();
        // Only the damaged file, the backups folder and the lock file may be left: no set-aside
        // copy and no new database.
        EXPECT_TRUE(item.path() == Path() || name == "backups" || name == "Tenvik.db.lock") << item.path();
    }

    // A later program's file is not touched either.
    fs::remove(Path());
    OpenOn(day);
    {
        auto connection = Connection::Open(Path(), OpenMode::ReadWrite);
        // A user_version this high marks the file as written by a later program, which the sound
        // opening refuses without writing to it.
        connection.Execute("PRAGMA user_version = 999");
    }
    const std::string later = testing::ReadFileBytes(Path());
    EXPECT_EQ(OpenRecordsIfSound(Path(), now).store, nullptr);
    EXPECT_EQ(testing::ReadFileBytes(Path()), later);
}

TEST_F(RecordsFileTest, ADamagedBackupIsRefusedAndChangesNothing)
{
    const DayNumber day = Day(2026, 12, 1);
    auto opened = OpenOn(day);
    opened.store->Add(testing::Note(day, "stays"));
    const fs::path broken = m_folder.Path() / "broken.db";
    // A file of 8192 'x' bytes is not a database, so the restore throws and the store keeps its
    // one entry.
    testing::WriteFileBytes(broken, std::string(8192, 'x'));
    EXPECT_THROW(RestoreFromBackup(*opened.store, broken), DatabaseError);
    EXPECT_EQ(opened.store->AllEntries().size(), 1u);
}

} // namespace
} // namespace tenvik::records
