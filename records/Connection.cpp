/*
 * Owns one sqlite3 handle: Open maps OpenMode to open flags and turns failure into DatabaseError,
 * moves pass the handle on and leave null behind, and sqlite3_close_v2 closes it on destruction or
 * move-assignment. Execute runs SQL text, QueryInt reads one value through a Statement, and the
 * rest read state off the handle.
 */
#include "records/Connection.h"

#include "platform/PathText.h"
#include "records/DatabaseError.h"
#include "records/Statement.h"

#include <sqlite3.h>

#include <string>
#include <utility>

namespace tenvik::records {

Connection Connection::Open(const std::filesystem::path& path, OpenMode mode)
{
    // NOMUTEX leaves the handle unlocked, so one connection must not be used from two threads at
    // once.
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
    case OpenMode::ReadWriteCreate:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    case OpenMode::ReadWrite:
        flags |= SQLITE_OPEN_READWRITE;
        break;
    case OpenMode::ReadOnly:
        flags |= SQLITE_OPEN_READONLY;
        break;
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(PathText(path).c_str(), &db, flags, nullptr);
    // SQLite hands out a handle even when opening fails, to carry the message.
    Connection connection(db);
    ThrowUnlessOk(db, rc, "open");
    // Errors after opening carry SQLite's extended result codes.
    sqlite3_extended_result_codes(db, 1);
    return connection;
}

Connection::Connection(Connection&& other) noexcept : m_db(std::exchange(other.m_db, nullptr))
{
}

Connection& Connection::operator=(Connection&& other) noexcept
{
    if (this != &other) {
        // sqlite3_close_v2 on a null handle is a harmless no-op, so a moved-from target is fine.
        sqlite3_close_v2(m_db);
        m_db = std::exchange(other.m_db, nullptr);
    }
    return *this;
}

Connection::~Connection()
{
    // close_v2 also copes with statements a caller still holds: the handle goes with the last.
    sqlite3_close_v2(m_db);
}

void Connection::Execute(std::string_view sql)
{
    const std::string text(sql);
    char* message = nullptr;
    const int rc = sqlite3_exec(m_db, text.c_str(), nullptr, nullptr, &message);
    // sqlite3_free accepts null, so the message is freed whether or not one was set.
    sqlite3_free(message);
    ThrowUnlessOk(m_db, rc, "execute");
}

std::int64_t Connection::QueryInt(std::string_view sql)
{
    Statement statement(*this, sql);
    // Only the first row is read; any further rows are ignored.
    if (!statement.Step())
        throw DatabaseError(SQLITE_ERROR, "query returned no row: " + std::string(sql));
    return statement.Int64(0);
}

void Connection::SetBusyTimeout(std::chrono::milliseconds wait)
{
    // The wait is narrowed to int milliseconds.
    ThrowUnlessOk(m_db, sqlite3_busy_timeout(m_db, static_cast<int>(wait.count())), "busy timeout");
}

std::int64_t Connection::LastInsertId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

int Connection::ChangedRows() const
{
    return sqlite3_changes(m_db);
}

} // namespace tenvik::records
