#pragma once

#include "records/Csv.h"
#include "records/Entry.h"
#include "records/EntryCheck.h"
#include "records/EntryStore.h"
#include "records/Summary.h"
#include "records/WorkPeriods.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The entries and the pay-period summary as CSV files for a spreadsheet or the payroll
// office, and the entries read back from such a file. The header names the columns;
// kinds and details are the database's keywords, days ISO dates, hours decimal with a
// dot, money decimal with two places. The id column lets a payback name the trade it
// settles within the file.
namespace tenvik::records {

inline constexpr std::string_view EntriesCsvHeader =
    "id,date,kind,detail,pay,colleague,hours,pays_back,text,stub_gross,stub_overtime";
// The header of the files written before pay stubs were kept, which still read.
inline constexpr std::string_view EntriesCsvHeaderWithoutPayStubs =
    "id,date,kind,detail,pay,colleague,hours,pays_back,text";
inline constexpr std::string_view PayPeriodsCsvHeader =
    "pay_period,first_day,last_day,scheduled,trades_in,trades_out,leave,extra,total,overtime_paid,expected_gross,"
    "pay_stub,difference";
inline constexpr std::string_view WorkPeriodsCsvHeader = "work_period,first_day,last_day,days,threshold,scheduled,"
                                                         "leave,extra,hours_worked,overtime,comp_earned,comp_balance";

// The largest entries file an import reads. The export writes about a hundred bytes an
// entry, so this is far beyond any user's records, yet a device or pipe that never ends
// is stopped long before it fills the memory.
inline constexpr std::size_t MaxEntriesCsvBytes = std::size_t{64} << 20;

// UTF-8 with a byte-order mark, so that spreadsheets do not take it for a code page.
std::string EntriesToCsv(std::span<const Entry> entries);
// pay gives each period's money in the same order; a figure it lacks, or a period beyond
// it, is an empty field: the difference is there where both the pay stub and the
// expected gross are.
std::string PayPeriodsToCsv(std::span<const PayPeriodTotals> periods, std::span<const PayPeriodPay> pay = {});
// The periods numbered from 1 in the order given: work periods have no number of their
// own, and the first day names each one.
std::string WorkPeriodsToCsv(std::span<const WorkPeriodTotals> periods);

struct CsvProblem {
    enum class Kind {
        WrongHeader,
        WrongColumnCount,
        BrokenQuoting,
        BadValue, // a field that is no keyword, date, number or valid text; `entry` says which
        DuplicateId,
        AlreadyImported, // the records hold the line's entry already: was the file imported before?
        NotEmpty,        // an import into empty records found `held` entries there; line is 0
    };
    Kind kind = Kind::WrongHeader;
    int line = 0;            // the line of the file, from 1
    std::string_view column; // the column a bad value is in, as the header names it
    std::optional<EntryProblem> entry;
    std::size_t held = 0;
    friend bool operator==(const CsvProblem&, const CsvProblem&) = default;
};

// The entries of a file, each with the line it starts on.
struct CsvEntries {
    std::vector<Entry> entries;
    std::vector<int> lines;
};

// Every entry of the file, or the first problem. The entries keep the file's ids (and
// paysBack the file's id of the trade it settles); EntryStore::AddAll maps them.
std::variant<CsvEntries, CsvProblem> EntriesFromCsv(std::string_view text);

// Adds a file's entries in one transaction, under EntryStore::Import's rules: all of
// them, or, on the first problem, none. Returns the number added or the problem, naming
// its line.
std::variant<std::size_t, CsvProblem> ImportEntriesCsv(EntryStore& store, const CsvEntries& file, ImportMode mode);
// The same from the file's text.
std::variant<std::size_t, CsvProblem> ImportEntriesCsv(EntryStore& store, std::string_view text, ImportMode mode);

} // namespace tenvik::records
