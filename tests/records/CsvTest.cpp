/*
 * Checks the CSV side of the records: how fields are quoted and formula-like text is neutralised,
 * exporting entries and importing them into fresh records, refusing broken files, two imports
 * racing on one database, counting lines across line ends, and the pay-period and work-period
 * summaries. Entry tests write through an EntryStore opened in a temporary folder, export with
 * EntriesToCsv, then parse with EntriesFromCsv or import with ImportEntriesCsv into a second
 * store. Ids differ between databases, so round trips are compared through WithoutIds or
 * Described. These replace each id with a position or with the entry's own written line.
 */
#include "records/EntriesCsv.h"

#include "RecordsTestSupport.h"
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <set>
#include <thread>

namespace tenvik::records {
namespace {

using testing::Day;
using Dir = TradeDirection;

// The entries with each id replaced by its place in the list, and each payback by the
// place of the trade it settles: what must survive a move to another database.
std::vector<Entry> WithoutIds(std::vector<Entry> entries)
{
    // Maps each id to its index. For ids {7, 9} with the second paying back 7, the result has ids
    // 0 and 1 and paysBack 0. Both lists being compared must come in the same order, and at()
    // throws if a payback names an id that is not in the list.
    std::map<std::int64_t, std::int64_t> place;
    for (std::size_t i = 0; i < entries.size(); ++i)
        place[entries[i].id] = static_cast<std::int64_t>(i);
    for (Entry& entry : entries) {
        entry.id = place.at(entry.id);
        if (entry.paysBack)
            entry.paysBack = place.at(*entry.paysBack);
    }
    return entries;
}

// Each test gets its own temporary folder and records file. m_folder is declared before m_opened,
// so the folder exists when OpenRecords runs in the member initialiser.
class CsvTest : public ::testing::Test {
protected:
    EntryStore& Store() { return *m_opened.store; }
    testing::TempFolder m_folder;
    OpenedRecords m_opened = OpenRecords(m_folder.Path() / RecordsFileName, testing::TestMoment);
};

TEST(CsvFields, QuotedOnlyWhereTheyMustBe)
{
    // Only fields holding a comma or a double quote are wrapped, and inner quotes are doubled. The
    // empty field stays empty, non-ASCII text passes through byte for byte, and the record ends in
    // CR LF.
    EXPECT_EQ(CsvRecord({"plain", "a,b", "say \"hi\"", "", "ünï"}), "plain,\"a,b\",\"say \"\"hi\"\"\",,ünï\r\n");
}

TEST(CsvFields, FormulasAreNeutralisedAndComeBack)
{
    struct Case {
        std::string text;
        std::string written;
    };
    // Text beginning with =, +, - or @ gets a leading apostrophe. So does text that already begins
    // with one, so RestoreFormula can strip exactly one and get the original back. Text where such
    // a sign appears only later is left alone.
    const Case cases[] = {
        {"=HYPERLINK(\"x\")", "'=HYPERLINK(\"x\")"},
        {"+1", "'+1"},
        {"-5 hours", "'-5 hours"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"'quoted", "''quoted"},
        {"plain = fine", "plain = fine"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NeutraliseFormula(c.text), c.written);
        EXPECT_EQ(RestoreFormula(c.written), c.text);
    }
}

// Every kind, every text a spreadsheet could trip on, a payback: written, imported into
// an empty database, the same entries come back.
TEST_F(CsvTest, EntriesRoundTripExactly)
{
    // Days 1901-01-01 and 2060-12-31 sit at the edges of the accepted date range. The stubs give a
    // one-cent gross, an overtime of 0, and one with no overtime at all.
    std::vector<Entry> entries = {
        testing::Trade(Day(2024, 1, 5), Dir::IWorkedForThem, "=cmd|' /C calc'!A0", 24),
        testing::Trade(Day(2024, 2, 5), Dir::TheyWorkedForMe, "=cmd|' /C calc'!A0", 10.25),
        testing::Leave(Day(2024, 2, 6), LeaveKind::Compensatory, 7.5),
        testing::Extra(Day(2024, 2, 7), ExtraKind::Callback, ExtraPay::Banked, 0),
        testing::Extra(Day(2024, 2, 7), ExtraKind::Overtime, ExtraPay::Paid, 48),
        testing::Note(Day(1901, 1, 1), "He said \"fine\", then left; -2 on the board"),
        testing::Note(Day(2060, 12, 31), "'already quoted', @home, +1, Zoë ✓"),
        testing::PayStub(Day(2024, 1, 5), 234567, 12000),
        testing::PayStub(Day(2024, 1, 19), 999999, 0),
        testing::PayStub(Day(2024, 2, 2), 1),
    };
    entries.back().text = "-short, ask payroll";
    for (Entry& entry : entries)
        entry.id = Store().Add(entry).id;
    // Added last, so its pays_back column names an id the store has already handed out.
    Entry payback = testing::Trade(Day(2024, 2, 5), Dir::TheyWorkedForMe, "=cmd|' /C calc'!A0", 24, entries[0].id);
    payback.id = Store().Add(payback).id;
    const auto stored = Store().AllEntries();
    const std::string csv = EntriesToCsv(stored);
    // The export starts with three fixed bytes before the header; Described skips the same three.
    EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    // The first entry added to an empty store gets id 1. Its colleague starts with =, so it is
    // written with an apostrophe. The empty columns are detail, pays_back, text and the two stub
    // amounts.
    EXPECT_NE(csv.find("\r\n1,2024-01-05,trade,i-worked-for,,'=cmd|' /C calc'!A0,24,,,,\r\n"), std::string::npos);
    EXPECT_NE(csv.find("extra,callback,banked,,0,,"), std::string::npos);
    // A stub has no hours; an overtime line of 0 is written, one never given is not.
    EXPECT_NE(csv.find(",2024-01-05,pay-stub,,,,,,,2345.67,120.00\r\n"), std::string::npos);
    EXPECT_NE(csv.find(",2024-01-19,pay-stub,,,,,,,9999.99,0.00\r\n"), std::string::npos);
    // Amounts are in cents, so 234567 is written as 2345.67 and 1 as 0.01. The text starting with
    // - gains its apostrophe and then, because it holds a comma, its quotes; the absent overtime
    // leaves the last column empty.
    EXPECT_NE(csv.find(",2024-02-02,pay-stub,,,,,,\"'-short, ask payroll\",0.01,\r\n"), std::string::npos);

    testing::TempFolder other;
    auto empty = OpenRecords(other.Path() / RecordsFileName, testing::TestMoment);
    const auto imported = ImportEntriesCsv(*empty.store, csv, ImportMode::IntoEmpty);
    // get_if yields 0 when the import returned a CsvProblem, so a refusal shows up as a count
    // mismatch instead of a bad variant access.
    ASSERT_EQ(std::get_if<std::size_t>(&imported) ? std::get<std::size_t>(imported) : 0, stored.size());
    // The ids are the new database's; the payback still names the trade it settles.
    EXPECT_EQ(WithoutIds(empty.store->AllEntries()), WithoutIds(stored));
}

// What an entry says, with each payback told by what its trade says: the same however
// the entries are numbered or ordered.
std::vector<std::string> Described(const std::vector<Entry>& entries)
{
    // Keyed by the entry's own id, so a payback can look up what its trade says wherever that
    // trade sits in the list.
    std::map<std::int64_t, std::string> said;
    for (const Entry& entry : entries) {
        Entry plain = Normalised(entry);
        plain.id = 0;
        plain.paysBack.reset();
        // Clearing id and paysBack first leaves only what survives a move. The substr skips the
        // three leading bytes, the header and its CR LF, leaving the one record's line.
        said[entry.id] = EntriesToCsv(std::span<const Entry>(&plain, 1)).substr(3 + EntriesCsvHeader.size() + 2);
    }
    std::vector<std::string> described;
    for (const Entry& entry : entries)
        described.push_back(said.at(entry.id) + (entry.paysBack ? "pays back " + said.at(*entry.paysBack) : ""));
    // Sorting makes the comparison ignore order, so an export that moves paybacks below their
    // trades still matches.
    std::ranges::sort(described);
    return described;
}

// Every shape the day dialog makes, exported and imported into empty records, comes back
// whole. A trade marked later as paying back one added after it on the same day, and a
// chain of them, are written below the trades they settle.
TEST_F(CsvTest, EveryShapeTheDialogMakesImportsBack)
{
    const DayNumber day = Day(2024, 3, 1);
    const auto add = [&](const Entry& entry) {
        const auto added = Store().Add(entry);
        EXPECT_TRUE(added);
        return added.id;
    };
    // Sets the link by editing after both trades exist, so a payback can carry a smaller id than
    // the trade it settles. That is the case the export has to reorder.
    const auto paysBack = [&](std::int64_t id, std::int64_t settled) {
        Entry entry = *Store().Find(id);
        entry.paysBack = settled;
        EXPECT_EQ(Store().Update(entry), std::nullopt);
    };
    // A payback on a later day, and one on the same day added after its trade.
    const auto owed = add(testing::Trade(day, Dir::IWorkedForThem, "Ann, \"the boss\"", 24));
    add(testing::Trade(day + 3, Dir::TheyWorkedForMe, "Ann, \"the boss\"", 10.5, owed));
    const auto lent = add(testing::Trade(day + 4, Dir::TheyWorkedForMe, "=Bo", 12));
    add(testing::Trade(day + 4, Dir::IWorkedForThem, "=Bo", 12, lent));
    // One on the same day added before its trade, and a chain of three added backwards.
    const auto early = add(testing::Trade(day + 5, Dir::TheyWorkedForMe, "Cy", 8));
    // early, where they worked for me, is made to pay back the trade added after it on the same
    // day, so its own id comes first.
    paysBack(early, add(testing::Trade(day + 5, Dir::IWorkedForThem, "Cy", 8)));
    const auto first = add(testing::Trade(day + 6, Dir::TheyWorkedForMe, "Dee", 4));
    const auto second = add(testing::Trade(day + 6, Dir::IWorkedForThem, "Dee", 4));
    const auto third = add(testing::Trade(day + 6, Dir::TheyWorkedForMe, "Dee", 4));
    // first pays back second, which pays back third, all on one day with ids running against the
    // direction of settling. By the check below, the export must therefore write third, then
    // second, then first.
    paysBack(second, third);
    paysBack(first, second);
    for (const LeaveKind kind :
         {LeaveKind::Vacation, LeaveKind::Sick, LeaveKind::Compensatory, LeaveKind::Holiday, LeaveKind::Other})
        add(testing::Leave(day + 7, kind, 11.25));
    add(testing::Extra(day + 8, ExtraKind::Overtime, ExtraPay::Paid, 2.5));
    add(testing::Extra(day + 8, ExtraKind::Callback, ExtraPay::Banked, 0.25));
    for (const char* text : {"=SUM(A1), then \"more\"", "'quoted", "@home, -2 +1", "Zoë ✓"})
        add(testing::Note(day + 9, text));
    Entry remark = testing::Leave(day + 10, LeaveKind::Sick, 24);
    remark.text = "+flu, \"bad\"";
    add(remark);

    const std::vector<Entry> stored = Store().AllEntries();
    const std::string csv = EntriesToCsv(stored);
    const auto read = EntriesFromCsv(csv);
    ASSERT_TRUE(std::holds_alternative<CsvEntries>(read));
    // Holds the ids as read from the file; each payback must name an id already seen on an earlier
    // line.
    std::set<std::int64_t> above;
    for (const Entry& entry : std::get<CsvEntries>(read).entries) {
        EXPECT_TRUE(!entry.paysBack || above.contains(*entry.paysBack)) << entry.id << " above its trade";
        above.insert(entry.id);
    }

    testing::TempFolder other;
    auto empty = OpenRecords(other.Path() / RecordsFileName, testing::TestMoment);
    const auto imported = ImportEntriesCsv(*empty.store, csv, ImportMode::IntoEmpty);
    ASSERT_TRUE(std::holds_alternative<std::size_t>(imported)) << std::get<CsvProblem>(imported).line;
    EXPECT_EQ(std::get<std::size_t>(imported), stored.size());
    EXPECT_EQ(Described(empty.store->AllEntries()), Described(stored));
    // An older export's file, a payback above its trade, imports too.
    const std::string older = std::string(EntriesCsvHeaderWithoutPayStubs)
        + "\r\n1,2024-03-01,trade,worked-for-me,,Eve,8,2,\r\n"
          "2,2024-03-01,trade,i-worked-for,,Eve,8,,\r\n";
    testing::TempFolder olderFolder;
    auto another = OpenRecords(olderFolder.Path() / RecordsFileName, testing::TestMoment);
    ASSERT_TRUE(std::holds_alternative<std::size_t>(ImportEntriesCsv(*another.store, older, ImportMode::IntoEmpty)));
    const auto back = another.store->AllEntries();
    ASSERT_EQ(back.size(), 2u);
    // The payback still links to the other imported entry, whatever new ids the store gave them.
    EXPECT_EQ(back[0].paysBack, back[1].id);
}

TEST_F(CsvTest, ABadFileNamesItsLineAndImportsNothing)
{
    // One entry is already held, so ImportMode::Add runs against records that are not empty and
    // IntoEmpty is refused.
    ASSERT_TRUE(Store().Add(testing::Note(Day(2024, 1, 1), "already here")));
    const std::string header = "id,date,kind,detail,pay,colleague,hours,pays_back,text\r\n";
    const std::string good = "1,2024-03-01,leave,sick,,,12,,\r\n";
    const std::string stubHeader = std::string(EntriesCsvHeader) + "\r\n";
    using K = CsvProblem::Kind;
    struct Case {
        const char* name;
        std::string csv;
        K kind;
        int line;
        std::string_view column = {};
        ImportMode mode = ImportMode::Add;
    };
    const Case cases[] = {
        {"empty file", "", K::WrongHeader, 1},
        {"another header", "date,kind,hours\r\n" + good, K::WrongHeader, 1},
        {"too few columns", header + good + "2,2024-03-02,note,,,,\r\n", K::WrongColumnCount, 3},
        {"too many columns", header + good + good.substr(0, good.size() - 2) + ",x\r\n", K::WrongColumnCount, 3},
        {"unclosed quote", header + good + "2,2024-03-02,note,,,,,,\"never closed\r\n", K::BrokenQuoting, 3},
        {"text after a quote", header + "2,2024-03-02,note,,,,,,\"a\"b\r\n", K::BrokenQuoting, 2},
        {"quote inside a field", header + "2,2024-03-02,note,,,,,,a\"b\r\n", K::BrokenQuoting, 2},
        {"hours over 48", header + "2,2024-03-02,leave,sick,,,48.01,,\r\n", K::BadValue, 2, "hours"},
        {"hours with a comma", header + "2,2024-03-02,leave,sick,,,\"7,5\",,\r\n", K::BadValue, 2, "hours"},
        {"a note with hours", header + "2,2024-03-02,note,,,,3,,x\r\n", K::BadValue, 2, "hours"},
        {"date in 1900", header + "2,1900-12-31,note,,,,,,x\r\n", K::BadValue, 2, "date"},
        {"date not ISO", header + "2,03/02/2024,note,,,,,,x\r\n", K::BadValue, 2, "date"},
        {"unknown kind", header + "2,2024-03-02,shift,,,,,,x\r\n", K::BadValue, 2, "kind"},
        {"unknown leave", header + "2,2024-03-02,leave,strike,,,8,,\r\n", K::BadValue, 2, "detail"},
        {"extra without pay", header + "2,2024-03-02,extra,overtime,,,8,,\r\n", K::BadValue, 2, "pay"},
        {"control character", header + good + "2,2024-03-02,note,,,,,,\"a\tb\"\r\n", K::BadValue, 3, "text"},
        {"trade without a name", header + "2,2024-03-02,trade,i-worked-for,,,24,,\r\n", K::BadValue, 2, "colleague"},
        {"same id twice", header + good + good, K::DuplicateId, 3, "id"},
        {"payback of no line",
         header + "2,2024-03-01,trade,worked-for-me,,Bob,24,3,\r\n4,2024-02-01,trade,i-worked-for,,Bob,24,,\r\n",
         K::BadValue, 2, "pays_back"},
        {"payback of a note", header + "2,2024-03-01,trade,worked-for-me,,Bob,24,3,\r\n3,2024-02-01,note,,,,,,x\r\n",
         K::BadValue, 2, "pays_back"},
        // Only the database knows this one: the line is found again.
        {"payback the same way",
         header + good + "2,2024-02-01,trade,i-worked-for,,Bob,24,,\r\n3,2024-03-01,trade,i-worked-for,,Bob,24,2,\r\n",
         K::BadValue, 4, "pays_back"},
        // The file was imported before.
        {"an entry held already", header + good + "2,2024-01-01,note,,,,,,already here\r\n", K::AlreadyImported, 3},
        {"into records not empty", header + good, K::NotEmpty, 0, {}, ImportMode::IntoEmpty},
        // Pay stubs, in the columns a file written before them does not have.
        {"a pay stub without its columns", header + "2,2024-01-05,pay-stub,,,,,,\r\n", K::BadValue, 2, "stub_gross"},
        {"a gross too few columns", stubHeader + "2,2024-01-05,pay-stub,,,,,,,2345.67\r\n", K::WrongColumnCount, 2},
        {"a note with a gross", stubHeader + "2,2024-01-05,note,,,,,,x,10.00,\r\n", K::BadValue, 2, "stub_gross"},
        {"leave with overtime pay", stubHeader + "2,2024-01-05,leave,sick,,,8,,,,10.00\r\n", K::BadValue, 2,
         "stub_overtime"},
        {"a stub with hours", stubHeader + "2,2024-01-05,pay-stub,,,,24,,,2345.67,\r\n", K::BadValue, 2, "hours"},
        {"a gross with a comma", stubHeader + "2,2024-01-05,pay-stub,,,,,,,\"2,345.67\",\r\n", K::BadValue, 2,
         "stub_gross"},
        {"a gross of 0", stubHeader + "2,2024-01-05,pay-stub,,,,,,,0,\r\n", K::BadValue, 2, "stub_gross"},
        {"overtime no number", stubHeader + "2,2024-01-05,pay-stub,,,,,,,10,ten\r\n", K::BadValue, 2, "stub_overtime"},
        {"a stub on no payday", stubHeader + "2,2024-01-06,pay-stub,,,,,,,10,\r\n", K::BadValue, 2, "date"},
        // Two stubs of one payday: the second line is found again.
        {"two stubs of a payday", stubHeader + "2,2024-01-05,pay-stub,,,,,,,10,\r\n3,2024-01-05,pay-stub,,,,,,,20,\r\n",
         K::BadValue, 3, "date"},
    };
    const auto before = Store().AllEntries();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = ImportEntriesCsv(Store(), c.csv, c.mode);
        const auto* problem = std::get_if<CsvProblem>(&result);
        ASSERT_NE(problem, nullptr);
        EXPECT_EQ(problem->kind, c.kind);
        EXPECT_EQ(problem->line, c.line);
        EXPECT_EQ(problem->column, c.column);
        // Only NotEmpty reports how many entries the records already hold; every other problem
        // leaves held at 0.
        EXPECT_EQ(problem->held, c.kind == K::NotEmpty ? before.size() : 0u);
        // Each refusal leaves the store exactly as it was, even when the problem lies on a later
        // line than entries that passed.
        EXPECT_EQ(Store().AllEntries(), before);
    }
}

// Two imports of one file at once: the second, started while the first holds its
// transaction, waits for it, then sees its entries and is refused, whether it adds to
// the records or only goes into empty ones. Nothing lands twice.
TEST(CsvImport, ASecondImportAtOnceSeesTheFirstsEntries)
{
    // A nine-column file holding one note, read once and shared by both rounds.
    const std::string csv = std::string(EntriesCsvHeaderWithoutPayStubs) + "\r\n1,2024-03-01,note,,,,,,first\r\n";
    const auto read = EntriesFromCsv(csv);
    ASSERT_TRUE(std::holds_alternative<CsvEntries>(read));
    struct Case {
        ImportMode mode;
        CsvProblem::Kind kind;
        int line;
    };
    for (const Case& c : {Case{ImportMode::Add, CsvProblem::Kind::AlreadyImported, 2},
                          Case{ImportMode::IntoEmpty, CsvProblem::Kind::NotEmpty, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        std::atomic<bool> waiting = false;
        testing::TempFolder folder;
        auto first = OpenRecords(folder.Path() / RecordsFileName, testing::TestMoment);
        // Two separate opens of one records file, each with its own connection.
        auto second = OpenRecords(folder.Path() / RecordsFileName, testing::TestMoment);
        // The first import has begun and added the file's entry, not yet committed.
        Connection& firstConnection = first.store->connection();
        // BEGIN IMMEDIATE takes SQLite's write lock at once, so the other connection asking for it
        // is told the database is busy. The inserted row matches the file's note: 2024-03-01, kind
        // note, 0 hundredths, text "first".
        firstConnection.Execute("BEGIN IMMEDIATE");
        firstConnection.Execute("INSERT INTO entries (day, kind, detail, pay, colleague, hundredths, text) VALUES ("
                                + std::to_string(Day(2024, 3, 1)) + ", 'note', '', '', '', 0, 'first')");
        // The second says when it waits for the first's lock.
        sqlite3_busy_handler(
            second.store->connection().Handle(),
            [](void* flag, int) {
                // Runs on the import thread each time SQLite finds the lock taken. Returning 1
                // makes SQLite try again, so the import waits instead of failing, and the flag
                // tells the main thread the import has reached the lock.
                static_cast<std::atomic<bool>*>(flag)->store(true);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return 1;
            },
            &waiting);
        std::variant<std::size_t, CsvProblem> result;
        std::thread importing([&] { result = ImportEntriesCsv(*second.store, std::get<CsvEntries>(read), c.mode); });
        // Committing only once the second import is known to be waiting makes it meet the held
        // lock rather than an already finished first import.
        while (!waiting)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        firstConnection.Execute("COMMIT");
        importing.join();

        const auto* problem = std::get_if<CsvProblem>(&result);
        ASSERT_NE(problem, nullptr) << "imported " << std::get<std::size_t>(result) << " again";
        EXPECT_EQ(problem->kind, c.kind);
        EXPECT_EQ(problem->line, c.line);
        // Only the first import's row exists.
        EXPECT_EQ(second.store->AllEntries().size(), 1u);
    }
}

TEST(CsvFiles, SpreadsheetLineEndsAndBlankLinesAreRead)
{
    // Spreadsheet-style input: the three leading bytes before the header, bare LF line ends, a
    // blank line between records and no line end after the last. The blank line yields no entry.
    const auto read = EntriesFromCsv("\xEF\xBB\xBFid,date,kind,detail,pay,colleague,hours,pays_back,text\n"
                                     "\n"
                                     "7,2024-03-02,note,,,,,,\"a, b\"\n"
                                     "8,2024-03-03,extra,callback,paid,,2.5,,");
    ASSERT_TRUE(std::holds_alternative<CsvEntries>(read));
    const auto& entries = std::get<CsvEntries>(read).entries;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "a, b");
    // 2.5 hours reads as 250 hundredths.
    EXPECT_EQ(entries[1].hours, Hours{250});
}

// A record's line, and so the line an error names, counts LF, CR LF and a lone CR alike,
// between records, in blank lines and inside a quoted field.
TEST(CsvFiles, LinesAreCountedForEveryLineEnd)
{
    for (const std::string end : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(end == "\n" ? "LF" : end == "\r" ? "CR" : "CR LF");
        const std::string text = "a" + end + end + "\"b" + end + "c\"" + end + "d" + end;
        CsvReader reader(text);
        std::vector<int> lines;
        while (const auto row = reader.Next())
            lines.push_back(row->line);
        EXPECT_FALSE(reader.Error());
        EXPECT_EQ(lines, (std::vector<int>{1, 3, 5}));

        const auto read = EntriesFromCsv(std::string(EntriesCsvHeaderWithoutPayStubs) + end + "1,2024-03-01,note,,,,,,a"
                                         + end + end + "2,2024-03-02,leave,sick,,,49,," + end);
        const auto* problem = std::get_if<CsvProblem>(&read);
        ASSERT_NE(problem, nullptr);
        EXPECT_EQ(problem->line, 4);
        EXPECT_EQ(problem->column, "hours");
    }
}

TEST(CsvFiles, PayPeriodsAreWrittenOneLineEach)
{
    PayPeriodTotals period;
    period.number = 2;
    period.first = Day(2023, 12, 31);
    period.last = Day(2024, 1, 13);
    period.scheduled = Hours::Whole(144);
    period.tradesIn = Hours::Whole(48);
    period.tradesOut = Hours::Whole(12);
    period.leave = Hours::Whole(24);
    period.extra = Hours{650};
    // The total is scheduled plus trades in, less trades out and leave, plus extra: 144 + 48 - 12
    // - 24 + 6.5 = 162.5. Hours{650} is 6.5, whole hours are written without decimals, and with no
    // PayPeriodPay the four pay columns stay empty.
    EXPECT_EQ(PayPeriodsToCsv(std::vector<PayPeriodTotals>{period}),
              "\xEF\xBB\xBFpay_period,first_day,last_day,scheduled,trades_in,trades_out,leave,extra,total,"
              "overtime_paid,expected_gross,pay_stub,difference\r\n"
              "PP2,2023-12-31,2024-01-13,144,48,12,24,6.5,162.5,,,,\r\n");
    // Exports the one period with the given pay and returns what follows the total column. If the
    // expected prefix is missing, the whole CSV comes back, so the comparison fails showing it.
    const auto lineOf = [&](const PayPeriodPay& pay) {
        const std::string csv = PayPeriodsToCsv(std::vector<PayPeriodTotals>{period}, std::vector<PayPeriodPay>{pay});
        const std::string start = "\r\nPP2,2023-12-31,2024-01-13,144,48,12,24,6.5,162.5,";
        const auto at = csv.find(start);
        return at == std::string::npos ? csv : csv.substr(at + start.size());
    };
    // The stub and the stub less the expected gross, wherever there are both.
    struct Case {
        const char* name;
        PayPeriodPay pay;
        std::string written;
    };
    const auto stub = [](std::optional<Money> expected, std::optional<Money> gross) {
        PayPeriodPay pay;
        pay.overtimePaid = Money{20700};
        pay.expectedGross = expected;
        pay.payStub = gross;
        return pay;
    };
    // difference is the stub less the expected gross: 3436.70 - 3421.50 = 15.20. It is written
    // only when both are present, with a minus sign below the expected gross and 0.00 when they
    // are equal.
    const Case cases[] = {
        {"no stub", stub(Money{342150}, std::nullopt), "207.00,3421.50,,\r\n"},
        {"a stub above", stub(Money{342150}, Money{343670}), "207.00,3421.50,3436.70,15.20\r\n"},
        {"a stub below", stub(Money{342150}, Money{330150}), "207.00,3421.50,3301.50,-120.00\r\n"},
        {"a stub a cent below", stub(Money{342150}, Money{342149}), "207.00,3421.50,3421.49,-0.01\r\n"},
        {"a stub to the cent", stub(Money{342150}, Money{342150}), "207.00,3421.50,3421.50,0.00\r\n"},
        {"a stub without rates", stub(std::nullopt, Money{342150}), "207.00,,3421.50,\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lineOf(c.pay), c.written);
    }
}

TEST(CsvFiles, WorkPeriodsAreWrittenOneLineEachNumberedFromOne)
{
    WorkPeriodTotals over;
    over.first = Day(2026, 1, 4);
    over.last = Day(2026, 1, 17);
    over.threshold = Hours::Whole(106);
    over.scheduled = Hours::Whole(120);
    over.leave = Hours::Whole(24);
    over.extra = Hours{1250};
    over.compEarned = Hours{675};
    over.compBalance = Hours{1675};
    WorkPeriodTotals under = over;
    under.first = Day(2026, 1, 18);
    under.last = Day(2026, 1, 31);
    under.threshold = Hours{10650};
    under.extra = Hours{};
    under.compEarned = Hours{};
    // days counts both ends, so 4 to 17 January is 14. hours_worked is scheduled less leave plus
    // extra, 120 - 24 + 12.5 = 108.5, and overtime is its excess over 106, 2.5. The second
    // period's 96 stays under 106.5, so its overtime is 0. The comp balance of 16.75 repeats
    // because under copies it from over.
    EXPECT_EQ(WorkPeriodsToCsv(std::vector<WorkPeriodTotals>{over, under}),
              "\xEF\xBB\xBFwork_period,first_day,last_day,days,threshold,scheduled,leave,extra,hours_worked,"
              "overtime,comp_earned,comp_balance\r\n"
              "1,2026-01-04,2026-01-17,14,106,120,24,12.5,108.5,2.5,6.75,16.75\r\n"
              "2,2026-01-18,2026-01-31,14,106.5,120,24,0,96,0,0,16.75\r\n");
}

} // namespace
} // namespace tenvik::records
