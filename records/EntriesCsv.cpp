/*
 * Turns entries, pay-period totals and work-period totals into CSV text, and reads entries back
 * from CSV for import. Writing puts a UTF-8 byte-order mark and the header first, then builds each
 * record's fields from the entry's kind and joins them with CsvRecord; entries are reordered first
 * so that each payback follows the trade it settles. Reading runs a CsvReader, matches the header
 * against the two known column sets, and turns each row into an Entry through EntryFromRow,
 * stopping at the first bad field. It then rejects duplicate ids and paybacks that name no id in
 * the file. ImportEntriesCsv hands the entries to EntryStore::Import and maps any problem it
 * reports back to the file's line.
 */
#include "records/EntriesCsv.h"

#include "records/IsoDay.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

namespace tenvik::records {
namespace {

constexpr std::size_t ColumnCount = 11;
// A file written before pay stubs has the first nine columns only.
constexpr std::size_t ColumnCountWithoutPayStubs = 9;
// The enumerators index a row's fields and ColumnNames alike, so their order must match
// EntriesCsvHeader column for column.
enum Column : std::size_t { Id, Date, Kind, Detail, Pay, Colleague, HoursColumn, PaysBack, Text, Gross, Overtime };
constexpr std::array<std::string_view, ColumnCount> ColumnNames = {
    "id", "date", "kind", "detail", "pay", "colleague", "hours", "pays_back", "text", "stub_gross", "stub_overtime"};

// Splits a header at each comma without unquoting, which serves because the known headers hold no
// quotes; an empty header gives one empty field. The result is compared with the fields CsvReader
// read from the file's first record.
std::vector<std::string> HeaderFields(std::string_view header)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const auto comma = header.find(',', start);
        // When comma is npos, comma - start is still at least the length of the rest, so substr
        // takes the rest of the header: "id,date" gives "id" and then "date".
        fields.emplace_back(header.substr(start, comma - start));
        if (comma == std::string_view::npos)
            return fields;
        start = comma + 1;
    }
}

// The whole text must be a decimal number above zero: "12" gives 12, while "", "12a", "0", "-3",
// "+1" and a number beyond int64 all give nothing.
std::optional<std::int64_t> ParseId(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value <= 0)
        return std::nullopt;
    return value;
}

// Builds a CsvProblem with held left at 0; column must view a name that lives on, such as an entry
// of ColumnNames or a literal.
CsvProblem Problem(CsvProblem::Kind kind, int line, std::string_view column = {},
                   std::optional<EntryProblem> entry = std::nullopt)
{
    return {kind, line, column, entry};
}

// Names the column twice, as the problem's column and as the entry problem's field; the kind stays
// InvalidText for a field that is no keyword or number.
CsvProblem BadValue(int line, Column column, EntryProblemKind kind = EntryProblemKind::InvalidText)
{
    return Problem(CsvProblem::Kind::BadValue, line, ColumnNames[column], EntryProblem{kind, ColumnNames[column]});
}

std::string MoneyField(const std::optional<Money>& amount)
{
    return amount ? FormatMoney(*amount) : std::string();
}

// A pay stub's two amounts, from a row that has their columns; any other kind leaves
// them empty.
std::optional<CsvProblem> ReadPayStub(const CsvRow& row, Entry& entry)
{
    const auto& f = row.fields;
    // A nine-column row has neither field, so both read as empty.
    const std::string_view gross = f.size() > Gross ? std::string_view(f[Gross]) : std::string_view{};
    const std::string_view overtime = f.size() > Overtime ? std::string_view(f[Overtime]) : std::string_view{};
    // Any other kind must leave both columns empty; a value there is reported, not dropped.
    if (entry.kind != EntryKind::PayStub) {
        if (!gross.empty())
            return BadValue(row.line, Gross, EntryProblemKind::AmountOutOfRange);
        if (!overtime.empty())
            return BadValue(row.line, Overtime, EntryProblemKind::AmountOutOfRange);
        return std::nullopt;
    }
    // The gross is required for a pay stub, while the overtime stays unset when its field is
    // empty; their ranges are checked later by CheckEntry.
    const auto grossAmount = ParseMoney(gross);
    if (!grossAmount)
        return BadValue(row.line, Gross, EntryProblemKind::AmountOutOfRange);
    entry.stubGross = *grossAmount;
    if (!overtime.empty()) {
        entry.stubOvertime = ParseMoney(overtime);
        if (!entry.stubOvertime)
            return BadValue(row.line, Overtime, EntryProblemKind::AmountOutOfRange);
    }
    return std::nullopt;
}

// Reads one row field by field and returns at the first problem, naming its column. The caller has
// checked the field count, so indexing up to Text is in range. The entry starts at its defaults,
// so fields the row's kind does not set keep them.
std::variant<Entry, CsvProblem> EntryFromRow(const CsvRow& row)
{
    const auto& f = row.fields;
    Entry entry;
    const auto id = ParseId(f[Id]);
    if (!id)
        return BadValue(row.line, Id);
    entry.id = *id;
    const auto day = ParseIsoDay(f[Date]);
    if (!day)
        return BadValue(row.line, Date, EntryProblemKind::DayOutOfRange);
    entry.day = *day;
    const auto kind = KindFromKeyword(f[Kind]);
    if (!kind)
        return BadValue(row.line, Kind);
    entry.kind = *kind;
    // The detail is read after the kind because SetDetailFromKeyword picks its table by
    // entry.kind.
    if (!SetDetailFromKeyword(entry, f[Detail]))
        return BadValue(row.line, Detail);
    // Only an extra carries a pay keyword; every other kind must leave the column empty.
    if (entry.kind == EntryKind::Extra) {
        const auto pay = PayFromKeyword(f[Pay]);
        if (!pay)
            return BadValue(row.line, Pay);
        entry.pay = *pay;
    } else if (!f[Pay].empty()) {
        return BadValue(row.line, Pay);
    }
    // Strips the apostrophe that NeutraliseFormula added when the file was written.
    entry.colleague = RestoreFormula(f[Colleague]);
    const bool noHours = entry.kind == EntryKind::Note || entry.kind == EntryKind::PayStub;
    // A note or a pay stub may leave the hours empty or write "0"; every other kind must give
    // them. So a note with "" or "0" passes and a note with "8" fails, while a trade with ""
    // fails.
    if (noHours ? !f[HoursColumn].empty() && f[HoursColumn] != "0" : f[HoursColumn].empty())
        return BadValue(row.line, HoursColumn, EntryProblemKind::HoursOutOfRange);
    if (!f[HoursColumn].empty()) {
        const auto hours = ParseHours(f[HoursColumn]);
        if (!hours)
            return BadValue(row.line, HoursColumn, EntryProblemKind::HoursOutOfRange);
        entry.hours = *hours;
    }
    // The field holds the file's id of the settled trade; whether that id exists is checked only
    // once the whole file is read.
    if (!f[PaysBack].empty()) {
        const auto settled = ParseId(f[PaysBack]);
        if (!settled)
            return BadValue(row.line, PaysBack, EntryProblemKind::PaysBackUnknown);
        entry.paysBack = *settled;
    }
    entry.text = RestoreFormula(f[Text]);
    if (auto problem = ReadPayStub(row, entry))
        return *problem;
    // The EntryProblem's field already uses the header's column names, so it serves as the column.
    if (const auto problem = CheckEntry(entry)) {
        return Problem(CsvProblem::Kind::BadValue, row.line, problem->field, problem);
    }
    return entry;
}

// The entries in their order, except that a payback the list has before the trade it
// settles (one that settles a trade added later on the same day) moves to just after it:
// a file read in order then meets every trade before its paybacks. A chain of paybacks
// comes out in its order. No order suits a loop (two trades that each pay the other
// back); it is written as the chain meets it, and an import takes links either way.
std::vector<const Entry*> PaybacksAfterTheirTrades(std::span<const Entry> entries)
{
    // Maps each id to its index; emplace keeps the first index when an id repeats.
    std::map<std::int64_t, std::size_t> place;
    for (std::size_t i = 0; i < entries.size(); ++i)
        place.emplace(entries[i].id, i);
    std::vector<bool> placed(entries.size(), false);
    std::vector<const Entry*> ordered;
    ordered.reserve(entries.size());
    std::vector<std::size_t> chain;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The entry and the trades it settles, up the chain to one already written.
        chain.clear();
        // Walks from entry i up its paysBack links, marking each entry it visits, until a link
        // leaves the list or reaches an entry already marked, which also ends a loop. Each entry
        // is marked once, so each is written once.
        for (std::size_t at = i; !placed[at];) {
            placed[at] = true;
            chain.push_back(at);
            const auto settled = entries[at].paysBack ? place.find(*entries[at].paysBack) : place.end();
            if (settled == place.end())
                break;
            at = settled->second;
        }
        // Written in reverse so the settled trade comes first. With A paying back B and listed
        // before it, i = 0 gives the chain A, B, written as B, A; at i = 1, B is already placed
        // and nothing is added.
        for (auto at = chain.rbegin(); at != chain.rend(); ++at)
            ordered.push_back(&entries[*at]);
    }
    return ordered;
}

} // namespace

std::string EntriesToCsv(std::span<const Entry> entries)
{
    // Fields a kind does not use are written empty, which EntryFromRow in turn requires, so an
    // exported file reads back; both texts pass through NeutraliseFormula.
    std::string csv = "\xEF\xBB\xBF" + std::string(EntriesCsvHeader) + "\r\n";
    for (const Entry* written : PaybacksAfterTheirTrades(entries)) {
        const Entry& entry = *written;
        csv += CsvRecord({
            std::to_string(entry.id),
            FormatIsoDay(entry.day),
            std::string(KindKeyword(entry.kind)),
            std::string(DetailKeyword(entry)),
            entry.kind == EntryKind::Extra ? std::string(PayKeyword(entry.pay)) : std::string(),
            NeutraliseFormula(entry.colleague),
            entry.kind == EntryKind::Note || entry.kind == EntryKind::PayStub ? std::string()
                                                                              : FormatHours(entry.hours),
            entry.paysBack ? std::to_string(*entry.paysBack) : std::string(),
            NeutraliseFormula(entry.text),
            entry.kind == EntryKind::PayStub ? FormatMoney(entry.stubGross) : std::string(),
            entry.kind == EntryKind::PayStub ? MoneyField(entry.stubOvertime) : std::string(),
        });
    }
    return csv;
}

std::string PayPeriodsToCsv(std::span<const PayPeriodTotals> periods, std::span<const PayPeriodPay> pay)
{
    std::string csv = "\xEF\xBB\xBF" + std::string(PayPeriodsCsvHeader) + "\r\n";
    for (std::size_t i = 0; i < periods.size(); ++i) {
        const PayPeriodTotals& period = periods[i];
        // Periods and pay are matched by index; a period beyond pay uses a default-constructed
        // PayPeriodPay.
        const PayPeriodPay figures = i < pay.size() ? pay[i] : PayPeriodPay{};
        csv += CsvRecord({
            PayPeriodLabelOf(period.number),
            FormatIsoDay(period.first),
            FormatIsoDay(period.last),
            FormatHours(period.scheduled),
            FormatHours(period.tradesIn),
            FormatHours(period.tradesOut),
            FormatHours(period.leave),
            FormatHours(period.extra),
            FormatHours(period.Total()),
            MoneyField(figures.overtimePaid),
            MoneyField(figures.expectedGross),
            MoneyField(figures.payStub),
            MoneyField(figures.Difference()),
        });
    }
    return csv;
}

std::string WorkPeriodsToCsv(std::span<const WorkPeriodTotals> periods)
{
    std::string csv = "\xEF\xBB\xBF" + std::string(WorkPeriodsCsvHeader) + "\r\n";
    int number = 0;
    for (const WorkPeriodTotals& period : periods) {
        csv += CsvRecord({
            std::to_string(++number),
            FormatIsoDay(period.first),
            FormatIsoDay(period.last),
            std::to_string(DaysFrom(period.first, period.last) + 1),
            FormatHours(period.threshold),
            FormatHours(period.scheduled),
            FormatHours(period.leave),
            FormatHours(period.extra),
            FormatHours(period.HoursWorked()),
            FormatHours(period.Overtime()),
            FormatHours(period.compEarned),
            FormatHours(period.compBalance),
        });
    }
    return csv;
}

std::variant<CsvEntries, CsvProblem> EntriesFromCsv(std::string_view text)
{
    CsvReader reader(text);
    // Called only when reader.Error() holds a value.
    const auto syntaxProblem = [&] { return Problem(CsvProblem::Kind::BrokenQuoting, reader.Error()->line); };
    const auto header = reader.Next();
    if (!header) {
        if (reader.Error())
            return syntaxProblem();
        return Problem(CsvProblem::Kind::WrongHeader, 1);
    }
    // The header fixes the field count that every row must have, so one file cannot mix nine- and
    // eleven-column rows.
    std::size_t columns = ColumnCount;
    if (header->fields == HeaderFields(EntriesCsvHeaderWithoutPayStubs))
        columns = ColumnCountWithoutPayStubs;
    else if (header->fields != HeaderFields(EntriesCsvHeader))
        return Problem(CsvProblem::Kind::WrongHeader, header->line);

    CsvEntries file;
    auto& [entries, lines] = file;
    std::set<std::int64_t> ids;
    // Next returns nothing both at the end and on a syntax error, so the error is checked once the
    // loop ends.
    while (const auto row = reader.Next()) {
        if (row->fields.size() != columns)
            return Problem(CsvProblem::Kind::WrongColumnCount, row->line);
        auto entry = EntryFromRow(*row);
        if (auto* problem = std::get_if<CsvProblem>(&entry))
            return *problem;
        Entry& read = std::get<Entry>(entry);
        // A repeated id is reported at the line of its second appearance.
        if (!ids.insert(read.id).second)
            return Problem(CsvProblem::Kind::DuplicateId, row->line, "id");
        entries.push_back(std::move(read));
        // lines runs parallel to entries, so lines[i] is the line of entries[i].
        lines.push_back(row->line);
    }
    if (reader.Error())
        return syntaxProblem();
    // A payback may name a trade on any line of the file, above or below it: an older
    // export could write a payback above the trade it settles.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].paysBack && !ids.contains(*entries[i].paysBack))
            return BadValue(lines[i], PaysBack, EntryProblemKind::PaysBackUnknown);
    }
    return file;
}

std::variant<std::size_t, CsvProblem> ImportEntriesCsv(EntryStore& store, const CsvEntries& file, ImportMode mode)
{
    using Kind = EntryStore::ImportProblem::Kind;
    const auto problem = store.Import(file.entries, mode);
    if (!problem)
        return file.entries.size();
    const int line = problem->index < file.lines.size() ? file.lines[problem->index] : 0;
    switch (problem->kind) {
    case Kind::NotEmpty:
        // Reports how many entries the store held, with no line.
        return CsvProblem{CsvProblem::Kind::NotEmpty, 0, {}, std::nullopt, problem->held};
    case Kind::AlreadyHeld:
        return Problem(CsvProblem::Kind::AlreadyImported, line);
    case Kind::BadEntry:
        // BadEntry falls through to a BadValue that names the store's field and problem.
        break;
    }
    return Problem(CsvProblem::Kind::BadValue, line, problem->problem.field, problem->problem);
}

std::variant<std::size_t, CsvProblem> ImportEntriesCsv(EntryStore& store, std::string_view text, ImportMode mode)
{
    // A problem in reading is returned before the store is touched.
    const auto read = EntriesFromCsv(text);
    if (const auto* problem = std::get_if<CsvProblem>(&read))
        return *problem;
    return ImportEntriesCsv(store, std::get<CsvEntries>(read), mode);
}

} // namespace tenvik::records
