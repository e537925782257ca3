/*
 * Wraps one prepared SQLite statement. The constructor prepares it on a Connection and the
 * destructor finalizes it. Each Bind checks SQLite's result code and returns the statement, so
 * binds chain. Step then moves through the rows, and the column readers read the current row.
 * Reset readies the statement for another run.
 */
#include "records/Statement.h"

#include "records/Connection.h"
#include "records/DatabaseError.h"

#include <sqlite3.h>

#include <cstdint>

namespace tenvik::records {
namespace {

// SQLITE_TRANSIENT without the old-style cast of its macro: SQLite copies the bytes.
const sqlite3_destructor_type CopyText = reinterpret_cast<sqlite3_destructor_type>(static_cast<std::intptr_t>(-1));

} // namespace

Statement::Statement(Connection& connection, std::string_view sql)
{
    // The length is passed, so the SQL need not end in a zero, and only its first statement is
    // prepared.
    const int rc =
        sqlite3_prepare_v2(connection.Handle(), sql.data(), static_cast<int>(sql.size()), &m_statement, nullptr);
    ThrowUnlessOk(connection.Handle(), rc, "prepare");
}

Statement::~Statement()
{
    sqlite3_finalize(m_statement);
}

Statement& Statement::Bind(int index, std::int64_t value)
{
    ThrowUnlessOk(sqlite3_db_handle(m_statement), sqlite3_bind_int64(m_statement, index, value), "bind");
    return *this;
}

Statement& Statement::BindDay(int index, DayNumber day)
{
    // A day is bound as its whole day number, the form the day column keeps, and Day turns it
    // back.
    return Bind(index, WholeDay(day));
}

Statement& Statement::Bind(int index, std::string_view text)
{
    // An empty view may carry no pointer, which SQLite would bind as NULL, not as ''.
    const char* bytes = text.data() != nullptr ? text.data() : "";
    // CopyText makes SQLite keep its own copy of the bytes, so the view may end once Bind returns.
    const int rc = sqlite3_bind_text64(m_statement, index, bytes, text.size(), CopyText, SQLITE_UTF8);
    ThrowUnlessOk(sqlite3_db_handle(m_statement), rc, "bind");
    return *this;
}

Statement& Statement::BindNull(int index)
{
    ThrowUnlessOk(sqlite3_db_handle(m_statement), sqlite3_bind_null(m_statement, index), "bind");
    return *this;
}

bool Statement::Step()
{
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The failed step leaves the statement to be reset; the message is the connection's.
    sqlite3* db = sqlite3_db_handle(m_statement);
    // The handle is taken before the reset, and the reset lets the statement run again after the
    // throw.
    sqlite3_reset(m_statement);
    ThrowUnlessOk(db, rc, "step");
    return false;
}

void Statement::Run()
{
    while (Step()) {}
}

void Statement::Reset()
{
    // Bound values stay bound across a reset: a later run rebinds only what changes.
    sqlite3_reset(m_statement);
}

std::int64_t Statement::Int64(int column) const
{
    // A NULL column reads as 0 here, so a column that may be NULL needs IsNull first.
    return sqlite3_column_int64(m_statement, column);
}

DayNumber Statement::Day(int column) const
{
    return DayFromWhole(Int64(column));
}

std::string Statement::Text(int column) const
{
    const auto* text = sqlite3_column_text(m_statement, column);
    // A NULL column gives the same empty string as '', and only IsNull tells them apart.
    if (text == nullptr)
        return {};
    // The byte count is read after the text, so it is the UTF-8 length, and zero bytes inside the
    // text are kept.
    return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column))};
}

bool Statement::IsNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

} // namespace tenvik::records
