#include "WindowFixture.h"

#include "TestZone.h"
#include "core/Rotation.h"
#include "records/EntryStore.h"
#include "records/ReminderState.h"
#include "ui/ReminderNotifier.h"
#include "ui/ResumeWatcher.h"
#include "ui/TrayStart.h"
#include "ui/widgets/Switch.h"

#include <QSystemTrayIcon>
#include <QTimer>

#include <ostream>
#include <string>

namespace tenvik {

void PrintTo(const ReminderNotice& notice, std::ostream* out)
{
    *out << "{\"" << notice.title.toStdString() << "\", \"" << notice.body.toStdString() << "\", day " << notice.day
         << "}";
}

namespace test {
namespace {

using tenvik::testing::EasternZone2027;
using tenvik::testing::UtcMinute;

constexpr std::int64_t MinuteMs = 60'000;
constexpr std::int64_t HourMs = 60 * MinuteMs;

// Keeps what the window would have shown, and answers for the user's click on one.
class RecordingNotifier final : public ReminderNotifier {
public:
    explicit RecordingNotifier(std::vector<ReminderNotice>& shown) : m_shown(shown) {}
    void show(const ReminderNotice& notice) override { m_shown.push_back(notice); }
    void click(DayNumber day) { emit dayRequested(day); }

private:
    std::vector<ReminderNotice>& m_shown;
};

// A group whose shift begins on a day after a day off, so that the test's next shift falls
// where it says.
std::string GroupStartingOn(DayNumber day)
{
    const auto onDuty = [](DayNumber d, std::string_view group) {
        return static_cast<char16_t>(ShiftCodeFor(d, group)) == static_cast<char16_t>(group.front());
    };
    for (const std::string_view group : AssignmentCodes) {
        if (onDuty(day, group) && !onDuty(day - 1, group))
            return std::string(group);
    }
    return {};
}

// The window with the tray on a desktop that has one, its reminders recorded, and the
// clock pinned to an instant the test moves on.
class TrayTest : public WindowTest {
protected:
    // The wall clock of UTC-5 (Eastern time, which keeps its summer in 2027 only).
    void setNow(std::int64_t utcMinute)
    {
        m_utcMs = utcMinute * MinuteMs;
        const LocalMoment local = LocalMomentAt(utcMinute, *m_zone);
        m_clock->SetTime({DecodeDate(local.day), local.minute / 60, local.minute % 60, 0});
    }

    TMainForm& openWithTray(Show show = Show::Yes)
    {
        m_form.reset();
        m_notifier = nullptr;
        StartupEnvironment environment = pinnedEnvironment();
        environment.clock = m_clock;
        environment.zone = m_zone;
        environment.utcMilliseconds = [this] { return m_utcMs; };
        environment.trayAvailable = [] { return true; };
        environment.makeNotifier = [this](QSystemTrayIcon&) {
            auto notifier = std::make_unique<RecordingNotifier>(m_shown);
            m_notifier = notifier.get();
            return notifier;
        };
        m_form = std::make_unique<TMainForm>(std::move(environment));
        if (show == Show::Yes) {
            m_form->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
        }
        return *m_form;
    }

    QTimer* timer() const { return m_form->findChild<QTimer*>(QStringLiteral("tmrReminders")); }

    // Moves the clock to the instant the timer was set for and lets it fire.
    void fireAt(std::int64_t utcMinute)
    {
        setNow(utcMinute);
        timer()->start(0);
        QTest::qWait(10);
    }

    void addNote(DayNumber day, const std::string& text) const
    {
        records::Entry note;
        note.day = day;
        note.kind = records::EntryKind::Note;
        note.text = text;
        ASSERT_TRUE(otherWindowsRecords()->Add(note));
    }

    std::shared_ptr<const ZoneRules> m_zone = std::make_shared<testing::OneSummerZone>(EasternZone2027());
    std::shared_ptr<FixedClock> m_clock = std::make_shared<FixedClock>(PinnedToday);
    std::int64_t m_utcMs = 0;
    std::vector<ReminderNotice> m_shown;
    RecordingNotifier* m_notifier = nullptr;
};

TEST_F(TrayTest, TheShiftReminderComesAtItsTimeWithTheDayAndPlatoon)
{
    const std::string group = GroupStartingOn(Day(2026, 12, 11));
    ASSERT_FALSE(group.empty());
    const QString platoon = QString(QChar::fromLatin1(group.front()));
    writeSettings("[Config]\nRDO=" + group + "\nTray=1\nRemindShifts=evening\nShiftReminderTime=20:00\n");
    setNow(UtcMinute(2026, 12, 11, 0)); // 19:00 on Thursday the 10th
    TMainForm& form = openWithTray();

    auto* icon = form.findChild<QSystemTrayIcon*>(QStringLiteral("trayIcon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->toolTip().contains(QStringLiteral("On duty tomorrow, Fri 12/11 \u2014 %1 platoon").arg(platoon)))
        << icon->toolTip().toStdString();
    EXPECT_TRUE(icon->toolTip().contains(QStringLiteral("RDO "))) << icon->toolTip().toStdString();
    EXPECT_TRUE(icon->toolTip().contains(QStringLiteral("Payday "))) << icon->toolTip().toStdString();
    ASSERT_NE(timer(), nullptr);
    EXPECT_TRUE(timer()->isSingleShot());
    EXPECT_EQ(timer()->interval(), HourMs);
    EXPECT_TRUE(m_shown.empty());

    fireAt(UtcMinute(2026, 12, 11, 1));
    const std::vector<ReminderNotice> expected{{QStringLiteral("On duty tomorrow, Fri 12/11"),
                                                QStringLiteral("%1 platoon, from 07:00").arg(platoon),
                                                Day(2026, 12, 11)}};
    EXPECT_EQ(m_shown, expected);
    // Nothing more before the midnight after, which refreshes the tooltip.
    EXPECT_EQ(timer()->interval(), 4 * HourMs);
    EXPECT_TRUE(timer()->isActive());

    fireAt(UtcMinute(2026, 12, 11, 5));
    EXPECT_EQ(m_shown.size(), 1U);
    EXPECT_TRUE(icon->toolTip().contains(QStringLiteral("On duty today, Fri 12/11"))) << icon->toolTip().toStdString();
}

// The evening before a note's day at 20:00 on the wall clock, across the night the clocks
// change: the real wait is an hour shorter in spring and an hour longer in autumn.
TEST_F(TrayTest, RemindersKeepToTheWallClockWhenTheClocksChange)
{
    struct Case {
        const char* name;
        DayNumber noteDay;
        std::int64_t start; // 00:30 of the night the clocks change, before they do
        std::int64_t wait;
        std::int64_t due;
        const char* title;
    };
    const Case cases[] = {
        {"spring forward", Day(2027, 3, 15), UtcMinute(2027, 3, 14, 5, 30), 18 * HourMs + 30 * MinuteMs,
         UtcMinute(2027, 3, 15, 0), "Note for tomorrow, Mon 3/15"},
        {"fall back", Day(2027, 11, 8), UtcMinute(2027, 11, 7, 4, 30), 20 * HourMs + 30 * MinuteMs,
         UtcMinute(2027, 11, 8, 1), "Note for tomorrow, Mon 11/8"},
    };
    writeSettings("[Config]\nTray=1\nRemindNotes=1\nShiftReminderTime=20:00\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_shown.clear();
        addNote(c.noteDay, "Bring the new boots");
        setNow(c.start);
        openWithTray(Show::No);
        EXPECT_EQ(timer()->interval(), c.wait);
        fireAt(c.due);
        ASSERT_EQ(m_shown.size(), 1U);
        EXPECT_EQ(m_shown[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(m_shown[0].body, QStringLiteral("Bring the new boots"));
    }
}

// A sleep holds the timer up: waking, the program looks at the clock at once and shows
// what fell due meanwhile and still matters.
TEST_F(TrayTest, WakingFromSleepShowsWhatFellDueMeanwhile)
{
    writeSettings("[Config]\nTray=1\nRemindNotes=1\nShiftReminderTime=20:00\n");
    addNote(Day(2026, 12, 11), "Station 4");
    setNow(UtcMinute(2026, 12, 11, 0)); // 19:00 on the 10th
    TMainForm& form = openWithTray(Show::No);
    EXPECT_EQ(timer()->interval(), HourMs);

    setNow(UtcMinute(2026, 12, 11, 4)); // 23:00, the timer still waiting
    auto* watcher = form.findChild<ResumeWatcher*>(QStringLiteral("resumeWatcher"));
    ASSERT_NE(watcher, nullptr);
    emit watcher->resumed();
    ASSERT_EQ(m_shown.size(), 1U);
    EXPECT_EQ(m_shown[0].title, QStringLiteral("Note for tomorrow, Fri 12/11"));
    EXPECT_EQ(timer()->interval(), HourMs); // to midnight
}

TEST_F(TrayTest, ClosingLeavesTheProgramInTheTrayOnlyWithTheTrayOn)
{
    writeSettings("[Config]\nTray=1\n");
    TMainForm& inTray = openWithTray();
    EXPECT_TRUE(inTray.inTray());
    EXPECT_FALSE(inTray.close());
    EXPECT_TRUE(inTray.isHidden());
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());

    writeSettings("[Config]\nTray=0\n");
    TMainForm& plain = openWithTray();
    EXPECT_FALSE(plain.inTray());
    EXPECT_EQ(plain.findChild<QSystemTrayIcon*>(), nullptr);
    EXPECT_EQ(plain.findChild<ReminderNotifier*>(), nullptr);
    EXPECT_EQ(m_notifier, nullptr);
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
    EXPECT_TRUE(plain.close());
}

TEST_F(TrayTest, NoTrayWhereTheDesktopHasNone)
{
    writeSettings("[Config]\nTray=1\n");
    StartupEnvironment environment = pinnedEnvironment();
    environment.trayAvailable = [] { return false; };
    TMainForm form(std::move(environment));
    EXPECT_FALSE(form.inTray());
    EXPECT_EQ(form.findChild<QSystemTrayIcon*>(), nullptr);
}

TEST_F(TrayTest, StartingInTheTrayShowsNoWindowWhereThereIsATray)
{
    writeSettings("[Config]\nTray=1\n");
    TMainForm& inTray = openWithTray(Show::No);
    showAtStart(inTray, true);
    EXPECT_TRUE(inTray.isHidden());

    TMainForm& asked = openWithTray(Show::No);
    showAtStart(asked, false);
    EXPECT_TRUE(asked.isVisible());

    writeSettings("[Config]\nTray=0\n");
    TMainForm& noTray = openWithTray(Show::No);
    showAtStart(noTray, true);
    EXPECT_TRUE(noTray.isVisible());
}

TEST_F(TrayTest, AReminderMissedWhileAwayIsShownOnceAtTheNextStart)
{
    writeSettings("[Config]\nTray=1\nRemindNotes=1\nShiftReminderTime=20:00\n");
    addNote(Day(2026, 12, 11), "Station 4");
    const std::filesystem::path statePath = FilePathOf(configPath(QStringLiteral("Quorvell/Tenvik/ReminderState.ini")));
    m_fileStore->Replace(statePath, records::ReminderStateText(MomentOn(Day(2026, 12, 10), {9, 0})));
    setNow(UtcMinute(2026, 12, 11, 3)); // 22:00 on the 10th, two hours after it was due

    openWithTray(Show::No);
    ASSERT_EQ(m_shown.size(), 1U);
    EXPECT_EQ(m_shown[0].title, QStringLiteral("Note for tomorrow, Fri 12/11"));
    EXPECT_EQ(records::ReadLastRun(*m_fileStore, statePath), MomentOn(Day(2026, 12, 10), {22, 0}));

    setNow(UtcMinute(2026, 12, 11, 3, 5));
    openWithTray(Show::No);
    EXPECT_EQ(m_shown.size(), 1U);
}

// A tray turned on by Save starts from then: what fell due before is no news.
TEST_F(TrayTest, ATrayTurnedOnLaterShowsNothingMissed)
{
    writeSettings("[Config]\nRemindNotes=1\nShiftReminderTime=20:00\n");
    addNote(Day(2026, 12, 11), "Station 4");
    const std::filesystem::path statePath = FilePathOf(configPath(QStringLiteral("Quorvell/Tenvik/ReminderState.ini")));
    m_fileStore->Replace(statePath, records::ReminderStateText(MomentOn(Day(2026, 12, 10), {9, 0})));
    setNow(UtcMinute(2026, 12, 11, 3));
    TMainForm& form = openWithTray(Show::No);
    ASSERT_FALSE(form.inTray());

    findWidgets(form).swTray->setChecked(true); // the Settings page's switch, before Save
    form.applyTraySetting();
    EXPECT_TRUE(form.inTray());
    EXPECT_TRUE(m_shown.empty());
}

TEST_F(TrayTest, AReminderOpensItsDayInTheWindow)
{
    writeSettings("[Config]\nTray=1\n");
    TMainForm& form = openWithTray();
    form.close();
    ASSERT_NE(m_notifier, nullptr);

    m_notifier->click(Day(2027, 1, 5));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(probe().CurrentDate(), Day(2027, 1, 5));
    EXPECT_EQ(m_dialogsRun, std::vector<QString>{QStringLiteral("dlgDayEntries")});
}

} // namespace
} // namespace test
} // namespace tenvik
