/*
 * Checks EntryStore against a fresh records file per test. It covers adding, editing, removing and
 * reading by date range, the colleague list, payback links, every refusal, a database locked by
 * another connection, the edges of the accepted ranges, and pay stubs. Add returns an AddResult
 * that is true on success and carries the new id. Update and Remove return an optional
 * EntryProblem that is empty on success, and a refused call leaves the stored entries unchanged.
 */
#include "records/EntryStore.h"

#include "records/DatabaseError.h"
#include "records/Transaction.h"

#include "RecordsTestSupport.h"
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

namespace tenvik::records {
namespace {

using testing::Day;
using Dir = TradeDirection;

class EntryStoreTest : public ::testing::Test {
protected:
    EntryStore& Store() { return *m_opened.store; }
    // Adds an entry the test expects to be accepted. A refusal fails the test and names the field,
    // but result.id is still returned so the test carries on.
    std::int64_t AddOrFail(const Entry& entry)
    {
        const AddResult result = Store().Add(entry);
        EXPECT_TRUE(result) << "refused: field " << (result.problem ? result.problem->field : "");
        return result.id;
    }

    testing::TempFolder m_folder;
    OpenedRecords m_opened = OpenRecords(m_folder.Path() / RecordsFileName, testing::TestMoment);
};

TEST_F(EntryStoreTest, AddEditRemoveAndReadAMonth)
{
    const auto late = AddOrFail(testing::Note(Day(2026, 3, 31), "last day"));
    const auto trade = AddOrFail(testing::Trade(Day(2026, 3, 4), Dir::IWorkedForThem, "Bob", 24));
    const auto leave = AddOrFail(testing::Leave(Day(2026, 3, 4), LeaveKind::Sick, 12));
    AddOrFail(testing::Note(Day(2026, 2, 28), "February"));
    AddOrFail(testing::Note(Day(2026, 4, 1), "April"));

    // Both bounds are included: 31 March is in, while 28 February and 1 April are out.
    auto march = Store().EntriesBetween(Day(2026, 3, 1), Day(2026, 3, 31));
    ASSERT_EQ(march.size(), 3u);
    // By day, then in the order they were added.
    EXPECT_EQ(march[0].id, trade);
    EXPECT_EQ(march[1].id, leave);
    EXPECT_EQ(march[2].id, late);
    EXPECT_EQ(march[0], [&] {
        Entry expected = testing::Trade(Day(2026, 3, 4), Dir::IWorkedForThem, "Bob", 24);
        expected.id = trade;
        return expected;
    }());

    Entry edited = march[1];
    edited.kind = EntryKind::Extra;
    edited.extra = ExtraKind::Callback;
    edited.pay = ExtraPay::Banked;
    edited.hours = Hours{375};
    edited.text = "called in at night";
    EXPECT_FALSE(Store().Update(edited));
    // Turning a leave into a callback is an ordinary edit. What is stored equals
    // Normalised(edited), not edited itself.
    EXPECT_EQ(Store().Find(leave), Normalised(edited));

    EXPECT_EQ(Store().AllTrades().size(), 1u);
    EXPECT_FALSE(Store().Remove(late));
    EXPECT_EQ(Store().EntriesBetween(Day(2026, 3, 1), Day(2026, 3, 31)).size(), 2u);
    // The second removal of the same id reports NoSuchEntry on field id, as does an update of the
    // removed id.
    EXPECT_EQ(Store().Remove(late), (EntryProblem{EntryProblemKind::NoSuchEntry, "id"}));
    edited.id = late;
    EXPECT_EQ(Store().Update(edited), (EntryProblem{EntryProblemKind::NoSuchEntry, "id"}));
}

TEST_F(EntryStoreTest, ColleagueNamesOnceInAlphabeticalOrder)
{
    AddOrFail(testing::Trade(Day(2026, 3, 4), Dir::IWorkedForThem, "bob", 24));
    AddOrFail(testing::Trade(Day(2026, 3, 5), Dir::TheyWorkedForMe, "Zoë", 24));
    AddOrFail(testing::Trade(Day(2026, 3, 6), Dir::IWorkedForThem, "Anna", 24));
    AddOrFail(testing::Trade(Day(2026, 3, 7), Dir::IWorkedForThem, "Anna", 12));
    AddOrFail(testing::Note(Day(2026, 3, 7), "no colleague"));
    // Each name appears once and notes add none. The order ignores case, since by bytes Zoë would
    // sort before bob.
    EXPECT_EQ(Store().ColleagueNames(), (std::vector<std::string>{"Anna", "bob", "Zoë"}));
}

TEST_F(EntryStoreTest, PaybackLinksAnEarlierOppositeTradeAndGoesWithIt)
{
    const auto owed = AddOrFail(testing::Trade(Day(2026, 3, 4), Dir::IWorkedForThem, "Bob", 24));
    const auto payback = AddOrFail(testing::Trade(Day(2026, 3, 20), Dir::TheyWorkedForMe, "Bob", 24, owed));
    EXPECT_EQ(Store().Find(payback)->paysBack, owed);
    // Editing the settled trade keeps the link while it fits, and drops it when not.
    Entry edited = *Store().Find(owed);
    // Hours need not match for the link: a 24-hour payback still settles a trade cut to 12.
    edited.hours = Hours::Whole(12);
    EXPECT_FALSE(Store().Update(edited));
    EXPECT_EQ(Store().Find(payback)->paysBack, owed);
    edited.colleague = "Carol";
    // A different colleague no longer fits. The edit is still accepted, and the payback loses its
    // link instead of the edit being refused.
    EXPECT_FALSE(Store().Update(edited));
    EXPECT_EQ(Store().Find(payback)->paysBack, std::nullopt);

    // Deleting the settled trade leaves the payback as a plain trade.
    Entry relinked = *Store().Find(payback);
    // Moving the payback to Carol as well makes the pair fit again, so the link can be set once
    // more.
    relinked.colleague = "Carol";
    relinked.paysBack = owed;
    EXPECT_FALSE(Store().Update(relinked));
    EXPECT_FALSE(Store().Remove(owed));
    EXPECT_EQ(Store().Find(payback)->paysBack, std::nullopt);
}

// Every check that refuses an entry, by adding and by editing; the database is the
// same afterwards.
TEST_F(EntryStoreTest, BadInputIsRefusedAndNothingChanges)
{
    const auto owed = AddOrFail(testing::Trade(Day(2026, 3, 4), Dir::IWorkedForThem, "Bob", 24));
    const auto note = AddOrFail(testing::Note(Day(2026, 3, 5), "kept as it is"));
    const DayNumber payday = Day(2026, 3, 13);
    AddOrFail(testing::PayStub(payday, 234567));
    const auto before = Store().AllEntries();

    // Hours are in hundredths: 4801 is 48.01, one past the limit, and -1 is below zero.
    const auto withHours = [](Entry entry, int hundredths) {
        entry.hours = Hours{hundredths};
        return entry;
    };
    const auto withDay = [](Entry entry, DayNumber day) {
        entry.day = day;
        return entry;
    };
    const Entry leave = testing::Leave(Day(2026, 3, 10), LeaveKind::Vacation, 24);
    struct Case {
        const char* name;
        Entry entry;
        EntryProblem expected;
    };
    // Dates run from 1901-01-01 to 2060-12-31 and hours from 0 to 48, both ends included. A
    // payback needs the other direction, the same colleague and a trade not later than itself.
    // payday + 14 is also a payday, so the amount cases fail only on their amounts.
    const Case cases[] = {
        {"negative hours", withHours(leave, -1), {EntryProblemKind::HoursOutOfRange, "hours"}},
        {"over 48 hours", withHours(leave, 4801), {EntryProblemKind::HoursOutOfRange, "hours"}},
        {"31 December 1900", withDay(leave, Day(1900, 12, 31)), {EntryProblemKind::DayOutOfRange, "date"}},
        {"1 January 2061", withDay(leave, Day(2061, 1, 1)), {EntryProblemKind::DayOutOfRange, "date"}},
        {"tab", testing::Note(Day(2026, 3, 10), "a\tb"), {EntryProblemKind::ControlCharacter, "text"}},
        {"line break", testing::Note(Day(2026, 3, 10), "a\nb"), {EntryProblemKind::ControlCharacter, "text"}},
        {"NUL", testing::Note(Day(2026, 3, 10), std::string("a\0b", 3)), {EntryProblemKind::ControlCharacter, "text"}},
        {"C1 control", testing::Note(Day(2026, 3, 10), "a\xC2\x85"), {EntryProblemKind::ControlCharacter, "text"}},
        {"line separator",
         testing::Note(Day(2026, 3, 10), "a\xE2\x80\xA8"),
         {EntryProblemKind::ControlCharacter, "text"}},
        {"control in a name",
         testing::Trade(Day(2026, 3, 10), Dir::IWorkedForThem, "Bo\x1b", 24),
         {EntryProblemKind::ControlCharacter, "colleague"}},
        {"no UTF-8", testing::Note(Day(2026, 3, 10), "caf\xE9"), {EntryProblemKind::InvalidText, "text"}},
        {"too long",
         testing::Note(Day(2026, 3, 10), std::string(MaxTextBytes + 1, 'x')),
         {EntryProblemKind::TextTooLong, "text"}},
        {"trade with nobody",
         testing::Trade(Day(2026, 3, 10), Dir::IWorkedForThem, "", 24),
         {EntryProblemKind::MissingColleague, "colleague"}},
        {"empty note", testing::Note(Day(2026, 3, 10), ""), {EntryProblemKind::EmptyNote, "text"}},
        {"pays back nothing",
         testing::Trade(Day(2026, 3, 10), Dir::TheyWorkedForMe, "Bob", 24, 999),
         {EntryProblemKind::PaysBackUnknown, "pays_back"}},
        {"pays back a note",
         testing::Trade(Day(2026, 3, 10), Dir::TheyWorkedForMe, "Bob", 24, note),
         {EntryProblemKind::PaysBackUnknown, "pays_back"}},
        {"pays back the same way",
         testing::Trade(Day(2026, 3, 10), Dir::IWorkedForThem, "Bob", 24, owed),
         {EntryProblemKind::PaysBackMismatch, "pays_back"}},
        {"pays back another colleague",
         testing::Trade(Day(2026, 3, 10), Dir::TheyWorkedForMe, "Carol", 24, owed),
         {EntryProblemKind::PaysBackMismatch, "pays_back"}},
        {"pays back a later trade",
         testing::Trade(Day(2026, 3, 1), Dir::TheyWorkedForMe, "Bob", 24, owed),
         {EntryProblemKind::PaysBackMismatch, "pays_back"}},
        {"a pay stub the day after a payday",
         testing::PayStub(payday + 1, 234567),
         {EntryProblemKind::NotPayday, "date"}},
        {"a second pay stub on a payday", testing::PayStub(payday, 100000), {EntryProblemKind::SecondPayStub, "date"}},
        {"a gross of nothing", testing::PayStub(payday + 14, 0), {EntryProblemKind::AmountOutOfRange, "stub_gross"}},
        {"a gross of a million",
         testing::PayStub(payday + 14, MaxStubAmount.cents),
         {EntryProblemKind::AmountOutOfRange, "stub_gross"}},
        {"overtime beyond the gross",
         testing::PayStub(payday + 14, 100000, 100001),
         {EntryProblemKind::AmountOutOfRange, "stub_overtime"}},
        {"negative overtime",
         testing::PayStub(payday + 14, 100000, -1),
         {EntryProblemKind::AmountOutOfRange, "stub_overtime"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AddResult added = Store().Add(c.entry);
        EXPECT_EQ(added.problem, c.expected);
        Entry edit = c.entry;
        // The same entry is also tried as an edit of the Bob trade and must give the same problem.
        edit.id = owed;
        EXPECT_EQ(Store().Update(edit), c.expected);
        // Neither the add nor the edit changed anything.
        EXPECT_EQ(Store().AllEntries(), before);
    }
}

// Another window holding the write lock past the wait: the edit fails with SQLite's own
// words, writes nothing, and goes through once the lock is free.
TEST_F(EntryStoreTest, ABusyDatabaseFailsTheEditWithSqlitesMessage)
{
    Connection other = Connection::Open(m_folder.Path() / RecordsFileName, OpenMode::ReadWrite);
    // The store waits only 20 ms for a lock, so the held transaction makes Add give up quickly.
    Store().connection().SetBusyTimeout(std::chrono::milliseconds(20));
    const Entry note = testing::Note(Day(2026, 3, 10), "waits its turn");
    {
        Transaction holding(other);
        try {
            // While holding lives, the other connection keeps the lock. Add then throws
            // DatabaseError instead of returning a refusal.
            Store().Add(note);
            ADD_FAILURE() << "the edit went through a held lock";
        } catch (const DatabaseError& error) {
            EXPECT_NE(std::string(error.what()).find("database is locked"), std::string::npos) << error.what();
        }
    }
    // The failed add left no row; once holding has gone out of scope the same note is accepted.
    EXPECT_TRUE(Store().AllEntries().empty());
    EXPECT_TRUE(Store().Add(note));
}

TEST_F(EntryStoreTest, TheEdgesOfTheRangesAreTaken)
{
    // Each bound is accepted: the first and last allowed day, 0 and 48 hours, formula-like and
    // non-ASCII text, a one-cent gross with overtime 0, and gross and overtime equal at one cent
    // below MaxStubAmount.
    AddOrFail(testing::Leave(Day(1901, 1, 1), LeaveKind::Other, 0));
    AddOrFail(testing::Leave(Day(2060, 12, 31), LeaveKind::Other, 48));
    AddOrFail(testing::Note(Day(2026, 3, 10), "=SUM(A1), \"quoted\", ünïcödé ✓"));
    AddOrFail(testing::PayStub(Day(2026, 3, 13), 1, 0));
    AddOrFail(testing::PayStub(Day(2026, 3, 27), MaxStubAmount.cents - 1, MaxStubAmount.cents - 1));
    EXPECT_EQ(Store().AllEntries().size(), 5u);
}

// A pay stub keeps its amounts, an overtime line left out stays absent rather than 0, its
// own payday is no second stub when it is edited, and another kind drops the amounts.
TEST_F(EntryStoreTest, APayStubKeepsItsAmountsUntilItBecomesAnotherKind)
{
    const DayNumber payday = Day(2026, 3, 13);
    Entry stub = testing::PayStub(payday, 234567);
    // Hours given on a stub are dropped when it is stored, as checked below.
    stub.hours = Hours::Whole(24); // a stub holds no hours
    stub.id = AddOrFail(stub);
    Entry stored = *Store().Find(stub.id);
    EXPECT_EQ(stored.stubGross, Money{234567});
    EXPECT_EQ(stored.stubOvertime, std::nullopt);
    EXPECT_EQ(stored.hours, Hours{});

    stored.stubOvertime = Money{12000};
    // Editing the stub on its own payday is not counted as a second stub there.
    EXPECT_EQ(Store().Update(stored), std::nullopt);
    EXPECT_EQ(Store().Find(stub.id), stored);

    Entry note = stored;
    note.kind = EntryKind::Note;
    note.text = "stub lost";
    // Turning the stub into a note is accepted and clears both amounts; the gross reads back as
    // Money{}.
    EXPECT_EQ(Store().Update(note), std::nullopt);
    const Entry asNote = *Store().Find(stub.id);
    EXPECT_EQ(asNote.stubGross, Money{});
    EXPECT_EQ(asNote.stubOvertime, std::nullopt);
    // The payday is free again for a stub.
    AddOrFail(testing::PayStub(payday, 100000));
}

} // namespace
} // namespace tenvik::records
