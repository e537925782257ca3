#include "core/WallClock.h"

#include "TestZone.h"

#include <gtest/gtest.h>

namespace tenvik {
namespace {

using testing::EasternZone2027;
using testing::Local;
using testing::OneSummerZone;
using testing::UtcMinute;

TEST(WallClock, TimesOfDayReadAsTheFileSpellsThem)
{
    struct Case {
        const char* text;
        std::optional<TimeOfDay> read;
    };
    const Case cases[] = {
        {"07:00", TimeOfDay{7, 0}}, {"7:00", TimeOfDay{7, 0}}, {"00:00", TimeOfDay{0, 0}}, {"23:59", TimeOfDay{23, 59}},
        {"24:00", std::nullopt},    {"12:60", std::nullopt},   {"7:5", std::nullopt},      {"007:00", std::nullopt},
        {"07.00", std::nullopt},    {"-1:00", std::nullopt},   {"07:00 ", std::nullopt},   {"", std::nullopt},
        {":30", std::nullopt},      {"0x:10", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseTimeOfDay(c.text), c.read);
    }
    EXPECT_EQ(FormatTimeOfDay({7, 5}), "07:05");
    EXPECT_EQ(FormatTimeOfDay({23, 59}), "23:59");
}

TEST(WallClock, MomentsCountMinutesAcrossDays)
{
    const LocalMoment late = Local(2027, 3, 13, 23, 59);
    EXPECT_EQ(LocalMoment::FromMinutes(late.Minutes() + 1), Local(2027, 3, 14, 0, 0));
    EXPECT_EQ(LocalMoment::FromMinutes(-1), (LocalMoment{-1, MinutesPerDay - 1}));
    EXPECT_EQ(NextMidnight(late), Local(2027, 3, 14, 0, 0));
    EXPECT_EQ(MomentOf({{2027, 3, 14}, 2, 30, 59}), Local(2027, 3, 14, 2, 30));
    EXPECT_LT(Local(2027, 3, 13, 23, 59), Local(2027, 3, 14, 0, 0));
}

// Each wall-clock moment comes once: the first time the clock reads it, or, where the
// clocks jump over it, at the jump.
TEST(WallClock, AMomentBecomesTheFirstInstantTheClockReadsIt)
{
    const OneSummerZone eastern = EasternZone2027();
    // Central Europe's offsets, changing on the same nights, east of UTC.
    const OneSummerZone central{60, UtcMinute(2027, 3, 14, 1), UtcMinute(2027, 11, 7, 1)};
    struct Case {
        const char* name;
        const ZoneRules& zone;
        LocalMoment local;
        std::int64_t utc;
    };
    const Case cases[] = {
        {"a winter evening", eastern, Local(2027, 1, 10, 20), UtcMinute(2027, 1, 11, 1)},
        {"a summer evening", eastern, Local(2027, 7, 10, 20), UtcMinute(2027, 7, 11, 0)},
        {"the last minute before the jump", eastern, Local(2027, 3, 14, 1, 59), UtcMinute(2027, 3, 14, 6, 59)},
        {"skipped by the jump: at the jump", eastern, Local(2027, 3, 14, 2, 30), UtcMinute(2027, 3, 14, 7)},
        {"the first skipped minute", eastern, Local(2027, 3, 14, 2, 0), UtcMinute(2027, 3, 14, 7)},
        {"the jump's own reading", eastern, Local(2027, 3, 14, 3, 0), UtcMinute(2027, 3, 14, 7)},
        {"after the jump", eastern, Local(2027, 3, 14, 7, 0), UtcMinute(2027, 3, 14, 11)},
        {"the evening before the jump", eastern, Local(2027, 3, 13, 20), UtcMinute(2027, 3, 14, 1)},
        {"read twice: the first time", eastern, Local(2027, 11, 7, 1, 30), UtcMinute(2027, 11, 7, 5, 30)},
        {"the first minute read twice", eastern, Local(2027, 11, 7, 1, 0), UtcMinute(2027, 11, 7, 5)},
        {"after the repeated hour", eastern, Local(2027, 11, 7, 2, 0), UtcMinute(2027, 11, 7, 7)},
        {"the evening before going back", eastern, Local(2027, 11, 6, 20), UtcMinute(2027, 11, 7, 0)},
        {"east of UTC, skipped", central, Local(2027, 3, 14, 2, 30), UtcMinute(2027, 3, 14, 1)},
        {"east of UTC, read twice", central, Local(2027, 11, 7, 2, 30), UtcMinute(2027, 11, 7, 0, 30)},
        {"east of UTC, a winter evening", central, Local(2027, 1, 10, 20), UtcMinute(2027, 1, 10, 19)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UtcMinuteOf(c.local, c.zone), c.utc);
    }
}

TEST(WallClock, TheClockAtAnInstantFollowsTheZonesChanges)
{
    const OneSummerZone eastern = EasternZone2027();
    EXPECT_EQ(LocalMomentAt(UtcMinute(2027, 3, 14, 6, 59), eastern), Local(2027, 3, 14, 1, 59));
    EXPECT_EQ(LocalMomentAt(UtcMinute(2027, 3, 14, 7), eastern), Local(2027, 3, 14, 3, 0));
    // Both passes of the hour the clocks go back read the same.
    EXPECT_EQ(LocalMomentAt(UtcMinute(2027, 11, 7, 5, 30), eastern), Local(2027, 11, 7, 1, 30));
    EXPECT_EQ(LocalMomentAt(UtcMinute(2027, 11, 7, 6, 30), eastern), Local(2027, 11, 7, 1, 30));
}

// The wait of a timer is real time: a night the clocks change is an hour shorter or
// longer than the wall clock says, and a new zone moves the instant of the same moment.
TEST(WallClock, ATimersDelayIsRealTimeUnderTheZoneAsItIsNow)
{
    using std::chrono::hours;
    using std::chrono::milliseconds;
    using std::chrono::minutes;
    const auto at = [](std::int64_t utcMinute) { return utcMinute * 60 * 1000; };
    const OneSummerZone eastern = EasternZone2027();
    // 22:00 to 07:00 on the wall clock: nine hours, less the one skipped.
    EXPECT_EQ(DelayUntil(Local(2027, 3, 14, 7), at(UtcMinute(2027, 3, 14, 3)), eastern), hours{8});
    // The same across the night the clocks go back: one hour more.
    EXPECT_EQ(DelayUntil(Local(2027, 11, 7, 7), at(UtcMinute(2027, 11, 7, 2)), eastern), hours{10});
    // A reminder at 01:30 that night, asked for during the repeated hour's second pass, has
    // passed already: it is not waited for again.
    EXPECT_EQ(DelayUntil(Local(2027, 11, 7, 1, 30), at(UtcMinute(2027, 11, 7, 6, 10)), eastern), milliseconds{0});
    // Seconds into the minute count.
    EXPECT_EQ(DelayUntil(Local(2027, 1, 10, 20), at(UtcMinute(2027, 1, 11, 0, 59)) + 30'000, eastern),
              milliseconds{30'000});

    // The user flies to a zone three hours west: 20:00 is three hours later in real time.
    const OneSummerZone pacific{-480, UtcMinute(2027, 3, 14, 10), UtcMinute(2027, 11, 7, 9)};
    const std::int64_t now = at(UtcMinute(2027, 7, 10, 22)); // 18:00 in the east, 15:00 in the west
    EXPECT_EQ(DelayUntil(Local(2027, 7, 10, 20), now, eastern), hours{2});
    EXPECT_EQ(DelayUntil(Local(2027, 7, 10, 20), now, pacific), hours{5});
    EXPECT_EQ(DelayUntil(Local(2027, 7, 10, 20), now, OneSummerZone{330, 0, 0}), minutes{0});
}

} // namespace
} // namespace tenvik
