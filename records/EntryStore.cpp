/*
 * Keeps entries and leave accounts in SQLite tables. Rows are read by ReadEntry at the positions
 * of SelectColumns and written by BindColumns in that same order from parameter 1. Add and Update
 * normalise the entry and run CheckEntry first. CheckPayback and CheckOnePayStub run inside the
 * transaction, so the stored rows they consult cannot change before the write. AddAll and Import
 * wrap AddEach in one transaction and call Commit only when every entry of the list passed.
 */
#include "records/EntryStore.h"

#include "core/DayNumber.h"
#include "records/Statement.h"
#include "records/Transaction.h"

#include <algorithm>
#include <map>

namespace tenvik::records {
namespace {

// The trailing space lets callers append a WHERE or ORDER BY clause directly. ReadEntry reads
// these columns by position, so a column added here must be read there at its new index.
constexpr std::string_view SelectColumns =
    "SELECT id, day, kind, detail, pay, colleague, hundredths, pays_back, text, stub_gross_cents, "
    "stub_overtime_cents FROM entries ";

Entry ReadEntry(const Statement& row)
{
    Entry entry;
    entry.id = row.Int64(0);
    entry.day = row.Day(1);
    // The table's CHECK keeps the kind one of the five; an unknown detail or pay (a
    // file edited by hand) leaves the default.
    entry.kind = KindFromKeyword(row.Text(2)).value_or(EntryKind::Note);
    SetDetailFromKeyword(entry, row.Text(3));
    entry.pay = PayFromKeyword(row.Text(4)).value_or(ExtraPay::Paid);
    entry.colleague = row.Text(5);
    entry.hours = Hours{row.Int(6)};
    // Only a non-null pays_back sets paysBack, so a plain trade keeps an empty optional.
    if (!row.IsNull(7))
        entry.paysBack = row.Int64(7);
    entry.text = row.Text(8);
    entry.stubGross = Money{row.Int64(9)};
    // A NULL column leaves stubOvertime empty, which is distinct from an overtime of zero cents.
    if (!row.IsNull(10))
        entry.stubOvertime = Money{row.Int64(10)};
    return entry;
}

// Steps the statement to its end, one Entry per row, in the order the query's ORDER BY gives.
std::vector<Entry> ReadAll(Statement& statement)
{
    std::vector<Entry> entries;
    while (statement.Step())
        entries.push_back(ReadEntry(statement));
    return entries;
}

// Binds the columns after the id, in the order of SelectColumns, from parameter 1.
void BindColumns(Statement& statement, const Entry& given)
{
    // Normalised here too, so every writer binds the same form whatever its caller passed.
    const Entry entry = Normalised(given);
    // Only an Extra entry stores a pay keyword; every other kind binds an empty text, so a pay
    // left on a trade or leave is not written.
    statement.BindDay(1, entry.day)
        .Bind(2, KindKeyword(entry.kind))
        .Bind(3, DetailKeyword(entry))
        .Bind(4, entry.kind == EntryKind::Extra ? PayKeyword(entry.pay) : std::string_view{})
        .Bind(5, entry.colleague)
        .Bind(6, entry.hours.hundredths)
        .Bind(7, entry.paysBack)
        .Bind(8, entry.text)
        .Bind(9, entry.stubGross.cents)
        .Bind(10, entry.stubOvertime ? std::optional(entry.stubOvertime->cents) : std::nullopt);
}

// What makes two entries the same record of a day, whatever ids their files gave them.
Entry SameRecordAs(const Entry& entry)
{
    Entry comparable = Normalised(entry);
    // With the id zeroed and the link dropped, an entry from a file that numbered its entries
    // differently still compares equal to the one held.
    comparable.id = 0;
    comparable.paysBack.reset();
    return comparable;
}

} // namespace

// A payback must name a stored trade other than itself, with the same colleague, a different
// direction, on the same day or earlier. A missing or non-trade target is PaysBackUnknown, and any
// other misfit is PaysBackMismatch. For example, a trade on day 100 that names one on day 101
// fails the day test.
std::optional<EntryProblem> EntryStore::CheckPayback(const Entry& entry)
{
    if (!entry.paysBack)
        return std::nullopt;
    const auto settled = Find(*entry.paysBack);
    if (!settled || settled->kind != EntryKind::Trade)
        return EntryProblem{EntryProblemKind::PaysBackUnknown, "pays_back"};
    if (settled->id == entry.id || settled->colleague != entry.colleague || settled->direction == entry.direction
        || settled->day > entry.day)
        return EntryProblem{EntryProblemKind::PaysBackMismatch, "pays_back"};
    return std::nullopt;
}

std::optional<EntryProblem> EntryStore::CheckOnePayStub(const Entry& entry)
{
    if (entry.kind != EntryKind::PayStub)
        return std::nullopt;
    // The entry's own row is passed over, so an update that keeps a stub on its own day does not
    // count as a second stub.
    Statement other(m_connection, "SELECT 1 FROM entries WHERE day = ?1 AND kind = 'pay-stub' AND id <> ?2");
    other.BindDay(1, entry.day).Bind(2, entry.id);
    if (other.Step())
        return EntryProblem{EntryProblemKind::SecondPayStub, "date"};
    return std::nullopt;
}

// Leaves the id to the database and returns the rowid it assigned. Nothing is checked here, so
// callers run the checks first.
std::int64_t EntryStore::Insert(const Entry& entry)
{
    Statement insert(m_connection,
                     "INSERT INTO entries (day, kind, detail, pay, colleague, hundredths, pays_back, text, "
                     "stub_gross_cents, stub_overtime_cents) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    BindColumns(insert, entry);
    insert.Run();
    return m_connection.LastInsertId();
}

AddResult EntryStore::Add(const Entry& given)
{
    const Entry entry = Normalised(given);
    // CheckEntry looks only at the entry itself, so it runs before the transaction begins; a
    // failure returns id 0.
    if (auto problem = CheckEntry(entry))
        return {0, problem};
    Transaction transaction(m_connection);
    // Checked inside the transaction: the settled trade cannot vanish in between.
    if (auto problem = CheckPayback(entry))
        return {0, problem};
    if (auto problem = CheckOnePayStub(entry))
        return {0, problem};
    const auto id = Insert(entry);
    transaction.Commit();
    return {id, std::nullopt};
}

std::optional<EntryProblem> EntryStore::Update(const Entry& given)
{
    const Entry entry = Normalised(given);
    if (auto problem = CheckEntry(entry))
        return problem;
    Transaction transaction(m_connection);
    if (auto problem = CheckPayback(entry))
        return problem;
    if (auto problem = CheckOnePayStub(entry))
        return problem;
    Statement update(m_connection,
                     "UPDATE entries SET day = ?1, kind = ?2, detail = ?3, pay = ?4, colleague = ?5, "
                     "hundredths = ?6, pays_back = ?7, text = ?8, stub_gross_cents = ?9, "
                     "stub_overtime_cents = ?10 WHERE id = ?11");
    BindColumns(update, entry);
    // The id is parameter 11, after the ten that BindColumns fills.
    update.Bind(11, entry.id);
    update.Run();
    // Zero changed rows means no row has this id; nothing was written, and the return skips
    // Commit.
    if (m_connection.ChangedRows() == 0)
        return EntryProblem{EntryProblemKind::NoSuchEntry, "id"};
    // The trades that paid this one back keep the link only while it still fits: a trade
    // no longer, another colleague, the same direction or a later day settles nothing.
    Statement unlink(m_connection,
                     "UPDATE entries SET pays_back = NULL WHERE pays_back = ?1 "
                     "AND (?2 <> 'trade' OR colleague <> ?3 OR detail = ?4 OR day < ?5)");
    // The detail = ?4 clause is the same-direction test that CheckPayback makes.
    unlink.Bind(1, entry.id).Bind(2, KindKeyword(entry.kind)).Bind(3, entry.colleague).Bind(4, DetailKeyword(entry));
    // For example, if this entry moves to day 120, a trade linked to it on day 110 has day < 120
    // and loses its link.
    unlink.BindDay(5, entry.day).Run();
    transaction.Commit();
    return std::nullopt;
}

std::optional<EntryProblem> EntryStore::Remove(std::int64_t id)
{
    Transaction transaction(m_connection);
    Statement remove(m_connection, "DELETE FROM entries WHERE id = ?1");
    // ChangedRows tells an unknown id from a deletion; with none, the return skips Commit.
    remove.Bind(1, id).Run();
    if (m_connection.ChangedRows() == 0)
        return EntryProblem{EntryProblemKind::NoSuchEntry, "id"};
    transaction.Commit();
    return std::nullopt;
}

std::optional<Entry> EntryStore::Find(std::int64_t id)
{
    // Runs on the caller's connection, so inside AddEach it also sees rows inserted earlier in the
    // same transaction.
    Statement select(m_connection, std::string(SelectColumns) + "WHERE id = ?1");
    select.Bind(1, id);
    if (!select.Step())
        return std::nullopt;
    return ReadEntry(select);
}

std::vector<Entry> EntryStore::EntriesBetween(DayNumber first, DayNumber last)
{
    // BETWEEN includes both ends, and id orders the entries within each day.
    Statement select(m_connection, std::string(SelectColumns) + "WHERE day BETWEEN ?1 AND ?2 ORDER BY day, id");
    select.BindDay(1, first).BindDay(2, last);
    return ReadAll(select);
}

std::vector<Entry> EntryStore::AllEntries()
{
    Statement select(m_connection, std::string(SelectColumns) + "ORDER BY day, id");
    return ReadAll(select);
}

std::vector<Entry> EntryStore::AllTrades()
{
    Statement select(m_connection, std::string(SelectColumns) + "WHERE kind = 'trade' ORDER BY day, id");
    return ReadAll(select);
}

std::optional<LeaveAccount> EntryStore::LeaveAccountOf(LeaveKind kind, int year)
{
    // A throwaway Leave entry lets DetailKeyword give the kind's keyword, the text that keys the
    // leave_accounts rows.
    Entry leave;
    leave.kind = EntryKind::Leave;
    leave.leave = kind;
    Statement select(m_connection,
                     "SELECT starting_hundredths, accrual_hundredths FROM leave_accounts "
                     "WHERE kind = ?1 AND year = ?2");
    select.Bind(1, DetailKeyword(leave)).Bind(2, year);
    if (!select.Step())
        return std::nullopt;
    return LeaveAccount{Hours{select.Int(0)}, Hours{select.Int(1)}};
}

std::optional<EntryProblem> EntryStore::SetLeaveAccount(LeaveKind kind, int year, const LeaveAccount& account)
{
    // The year must fall within the calendar years of MinViewDate and MaxViewDate. The starting
    // balance may go as low as -MaxStartingBalance, and the accrual runs from zero to
    // MaxEntryHours.
    if (year < CalendarYear(MinViewDate) || year > CalendarYear(MaxViewDate))
        return EntryProblem{EntryProblemKind::DayOutOfRange, "year"};
    if (account.startingBalance < -MaxStartingBalance || account.startingBalance > MaxStartingBalance)
        return EntryProblem{EntryProblemKind::HoursOutOfRange, "starting_balance"};
    if (account.accrualPerPayPeriod < Hours{} || account.accrualPerPayPeriod > MaxEntryHours)
        return EntryProblem{EntryProblemKind::HoursOutOfRange, "accrual"};
    Entry leave;
    leave.kind = EntryKind::Leave;
    leave.leave = kind;
    Transaction transaction(m_connection);
    // On a clash of kind and year, both amounts of the existing row are replaced, so each kind and
    // year keeps one row.
    Statement upsert(m_connection,
                     "INSERT INTO leave_accounts (kind, year, starting_hundredths, accrual_hundredths) "
                     "VALUES (?1, ?2, ?3, ?4) ON CONFLICT (kind, year) DO UPDATE SET "
                     "starting_hundredths = excluded.starting_hundredths, "
                     "accrual_hundredths = excluded.accrual_hundredths");
    upsert.Bind(1, DetailKeyword(leave))
        .Bind(2, year)
        .Bind(3, account.startingBalance.hundredths)
        .Bind(4, account.accrualPerPayPeriod.hundredths)
        .Run();
    transaction.Commit();
    return std::nullopt;
}

std::vector<std::string> EntryStore::ColleagueNames()
{
    // Empty names are skipped. DISTINCT is case-sensitive, so "ann" and "Ann" both appear; the
    // second ordering key puts such names in a fixed order.
    Statement select(m_connection,
                     "SELECT DISTINCT colleague FROM entries WHERE colleague <> '' "
                     "ORDER BY colleague COLLATE NOCASE, colleague");
    std::vector<std::string> names;
    while (select.Step())
        names.push_back(select.Text(0));
    return names;
}

std::optional<EntryStore::ImportProblem> EntryStore::AddAll(const std::vector<Entry>& entries)
{
    Transaction transaction(m_connection);
    // On a problem the return skips Commit, so no entry of the list is committed by this call.
    if (auto problem = AddEach(entries))
        return problem;
    transaction.Commit();
    return std::nullopt;
}

std::optional<EntryStore::ImportProblem> EntryStore::Import(const std::vector<Entry>& entries, ImportMode mode)
{
    // Begun before the first look: a second import waits here until this one ends.
    Transaction transaction(m_connection);
    // Read inside the transaction, so the emptiness test and the duplicate test see the same rows
    // that the inserts follow.
    const std::vector<Entry> held = AllEntries();
    if (!held.empty() && mode == ImportMode::IntoEmpty)
        return ImportProblem{0, {}, ImportProblem::Kind::NotEmpty, held.size()};
    // Grouping by day means a candidate is compared only with the reduced entries of its own day.
    std::multimap<DayNumber, Entry> heldByDay;
    for (const Entry& entry : held)
        heldByDay.emplace(entry.day, SameRecordAs(entry));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry candidate = SameRecordAs(entries[i]);
        const auto [begin, end] = heldByDay.equal_range(candidate.day);
        // The first list entry that matches any held entry of its day stops the import, with its
        // index, before anything is written.
        if (std::any_of(begin, end, [&](const auto& day) { return day.second == candidate; }))
            return ImportProblem{i, {}, ImportProblem::Kind::AlreadyHeld};
    }
    if (auto problem = AddEach(entries))
        return problem;
    transaction.Commit();
    return std::nullopt;
}

std::optional<EntryStore::ImportProblem> EntryStore::AddEach(const std::vector<Entry>& entries)
{
    // Every entry first, without its link, so that a payback may name a trade before or
    // after it in the list; then the links, mapped from the ids of the list, as the file
    // gave them, to the ids the entries get here.
    std::map<std::int64_t, std::int64_t> stored;
    // ids[i] is the stored id of entries[i]; the second pass uses it to give each entry its stored
    // id.
    std::vector<std::int64_t> ids(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry entry = Normalised(entries[i]);
        const std::int64_t listId = entry.id;
        entry.id = 0;
        entry.paysBack.reset();
        if (auto problem = CheckEntry(entry))
            return ImportProblem{i, *problem};
        // The entries of the list before this one are stored already: a second stub of a
        // payday in the list is found as one in the records.
        if (auto problem = CheckOnePayStub(entry))
            return ImportProblem{i, *problem};
        ids[i] = Insert(entry);
        // A list id of 0 is not mapped, so no payback can name such an entry. When two entries
        // share a list id, the later one wins.
        if (listId != 0)
            stored[listId] = ids[i];
    }
    Statement link(m_connection, "UPDATE entries SET pays_back = ?1 WHERE id = ?2");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry entry = Normalised(entries[i]);
        if (!entry.paysBack)
            continue;
        const auto found = stored.find(*entry.paysBack);
        if (found == stored.end())
            return ImportProblem{i, {EntryProblemKind::PaysBackUnknown, "pays_back"}};
        // For example, if list id 17 was stored as 205, an entry naming 17 gets paysBack 205
        // before CheckPayback looks up that stored trade.
        entry.id = ids[i];
        entry.paysBack = found->second;
        if (auto problem = CheckPayback(entry))
            return ImportProblem{i, *problem};
        link.Bind(1, entry.paysBack).Bind(2, entry.id).Run();
        // Reset lets the one prepared statement be bound and run again for the next link.
        link.Reset();
    }
    return std::nullopt;
}

} // namespace tenvik::records
