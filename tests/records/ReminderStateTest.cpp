/*
 * Tests the small text file that holds the last moment the reminders were run: its text
 * round-trips through ReminderStateText and ParseReminderState, and ReadLastRun and WriteLastRun
 * keep it beside the settings file.
 */
#include "records/ReminderState.h"

#include "RecordsTestSupport.h"
#include "SettingsTestSupport.h"
#include "platform/FileStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tenvik::records {
namespace {

using testing::Day;
using testing::TempFolder;

TEST(ReminderState, ReadsBackWhatItWritesAndNothingFromAnythingElse)
{
    const LocalMoment lastRun = MomentOn(Day(2027, 3, 14), {1, 59});
    EXPECT_EQ(ReminderStateText(lastRun), "[Reminders]\nLastRun=2027-03-14 01:59\n");
    EXPECT_EQ(ParseReminderState(ReminderStateText(lastRun)), lastRun);
    // Windows line endings parse to the same moment.
    EXPECT_EQ(ParseReminderState("[Reminders]\r\nLastRun=2027-03-14 01:59\r\n"), lastRun);

    for (const char* text : {"", "[Reminders]\n", "LastRun=2027-03-14\n", "LastRun=2027-02-30 10:00\n",
                             "LastRun=2027-03-14 24:00\n", "LastRun=14.03.2027 10:00\n"}) {
        SCOPED_TRACE(text);
        // A missing time, an impossible date, hour 24 or day-first dates all parse to nothing.
        EXPECT_EQ(ParseReminderState(text), std::nullopt);
    }
}

TEST(ReminderState, LivesBesideTheSettingsAndIsReplacedWhole)
{
    const TempFolder folder;
    const std::filesystem::path path = ReminderStatePathBeside(folder.Path() / "Tenvik.ini");
    EXPECT_EQ(path, folder.Path() / "ReminderState.ini");
    DiskFileStore store;
    // Before anything is written, no file means no last run.
    EXPECT_EQ(ReadLastRun(store, path), std::nullopt);

    WriteLastRun(store, path, MomentOn(Day(2026, 12, 10), {20, 0}));
    WriteLastRun(store, path, MomentOn(Day(2026, 12, 11), {7, 30}));
    // The second write replaces the first whole, so only the later moment reads back.
    EXPECT_EQ(ReadLastRun(store, path), MomentOn(Day(2026, 12, 11), {7, 30}));
}

} // namespace
} // namespace tenvik::records
