#include "records/RecordsFile.h"

#include "platform/PathText.h"
#include "records/DatabaseError.h"
#include "records/Schema.h"
#include "records/Statement.h"
#include "records/Transaction.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

namespace tenvik::records {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view BackupPrefix = "Tenvik-";
constexpr std::string_view BackupSuffix = ".db";
// The files SQLite keeps beside a database in WAL mode; they belong to it.
constexpr std::array<std::string_view, 2> CompanionSuffixes = {"-wal", "-shm"};

fs::path WithSuffix(const fs::path& path, std::string_view suffix)
{
    fs::path result = path;
    result += std::string(suffix);
    return result;
}

// Another window's edit holds the file for moments; wait that long rather than fail.
constexpr std::chrono::seconds BusyTimeout{5};

// The new file after a set-aside carries the name it set aside until the user restores a
// backup (which replaces the whole file, this table too) or chooses to start afresh.
constexpr std::string_view SetAsideTable = "set_aside";

void Configure(Connection& connection)
{
    connection.Execute("PRAGMA foreign_keys = ON");
    // WAL lets one window read while another writes. Where the medium has no shared
    // memory the file keeps its rollback journal, which works with one process at a time.
    connection.Execute("PRAGMA journal_mode = WAL");
    // Each commit synced: a committed edit survives a power cut, not only a crash.
    connection.Execute("PRAGMA synchronous = FULL");
}

// Opens an existing file with the busy timeout set before anything reads it: another
// process may be making or migrating it.
Connection OpenExisting(const fs::path& path, OpenMode mode)
{
    Connection connection = Connection::Open(path, mode);
    connection.SetBusyTimeout(BusyTimeout);
    return connection;
}

enum class CheckDepth {
    Quick, // every opening: pages and structure
    Full,  // before a backup: indexes against their tables too
};

// Whether SQLite's check passes: any answer but one row "ok" counts as damage, as does a
// file that is no database at all (SQLITE_NOTADB at the first read). The full check stops
// at its first finding.
bool LooksSound(Connection& connection, CheckDepth depth)
{
    try {
        Statement check(connection, depth == CheckDepth::Full ? "PRAGMA integrity_check(1)" : "PRAGMA quick_check(1)");
        return check.Step() && check.Text(0) == "ok" && !check.Step();
    } catch (const DatabaseError& error) {
        if (error.PrimaryCode() == SQLITE_BUSY || error.PrimaryCode() == SQLITE_CANTOPEN
            || error.PrimaryCode() == SQLITE_IOERR)
            throw; // not the file's fault: another process, or the disk
        return false;
    }
}

// How an opening takes a file that goes while it looks: one that does not hold the
// decision lock may see another set the file aside under it, and looks again under the lock.
enum class Vanishing {
    LookAgain,
    IsAnError,
};

// The file at path opened and checked; nothing when there is none or it is damaged.
std::optional<Connection> OpenIfSound(const fs::path& path, CheckDepth depth, Vanishing vanishing)
{
    if (!fs::exists(path))
        return std::nullopt;
    try {
        Connection connection = OpenExisting(path, OpenMode::ReadWrite);
        if (LooksSound(connection, depth))
            return connection;
    } catch (const DatabaseError& error) {
        if (error.PrimaryCode() == SQLITE_CANTOPEN && (vanishing == Vanishing::LookAgain || !fs::exists(path)))
            return std::nullopt;
        if (error.PrimaryCode() != SQLITE_NOTADB && error.PrimaryCode() != SQLITE_CORRUPT)
            throw;
    }
    return std::nullopt;
}

// Openings that find no file, or a damaged one, hold this while they decide: an exclusive
// transaction on a small database of its own beside the records, which SQLite locks alike
// on every platform and which a crash releases.
class DecisionLock {
public:
    explicit DecisionLock(const fs::path& records)
        : m_connection(Connection::Open(WithSuffix(records, ".lock"), OpenMode::ReadWriteCreate))
    {
        m_connection.SetBusyTimeout(BusyTimeout * 2);
        m_connection.Execute("BEGIN EXCLUSIVE");
    }

private:
    Connection m_connection; // closing it ends the transaction and frees the lock
};

std::string SetAsideStamp(const Moment& now)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", now.date.year, now.date.month, now.date.day, now.hour,
                  now.minute, now.second);
    return text;
}

// Renames the damaged file, and its WAL files, to a name nothing has yet.
fs::path SetAside(const fs::path& path, const Moment& now)
{
    const std::string base = std::string(".corrupt-") + SetAsideStamp(now);
    fs::path target = WithSuffix(path, base);
    for (int n = 2; fs::exists(target) || fs::exists(WithSuffix(target, "-wal")); ++n)
        target = WithSuffix(path, base + "-" + std::to_string(n));
    for (const auto suffix : CompanionSuffixes) {
        const fs::path companion = WithSuffix(path, suffix);
        if (fs::exists(companion))
            fs::rename(companion, WithSuffix(target, suffix));
    }
    fs::rename(path, target);
    return target;
}

void MarkAwaitingChoice(Connection& connection, const fs::path& setAside)
{
    Transaction transaction(connection);
    connection.Execute("CREATE TABLE " + std::string(SetAsideTable) + " (file TEXT NOT NULL)");
    Statement insert(connection, "INSERT INTO " + std::string(SetAsideTable) + " (file) VALUES (?)");
    insert.Bind(1, PathText(setAside.filename()));
    insert.Step();
    transaction.Commit();
}

// The name of the file set aside, while the records wait for the user's choice.
std::optional<std::string> AwaitedChoice(Connection& connection)
{
    Statement table(connection, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?");
    table.Bind(1, SetAsideTable);
    if (!table.Step())
        return std::nullopt;
    Statement file(connection, "SELECT file FROM " + std::string(SetAsideTable));
    return file.Step() ? file.Text(0) : std::string();
}

std::string BackupName(const CivilDate& date)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return std::string(BackupPrefix) + text + std::string(BackupSuffix);
}

bool IsBackupName(const std::string& name)
{
    // "Tenvik-YYYY-MM-DD.db": the date's digits sort the names by age.
    if (name.size() != BackupPrefix.size() + 10 + BackupSuffix.size() || !name.starts_with(BackupPrefix)
        || !name.ends_with(BackupSuffix))
        return false;
    const std::string date = name.substr(BackupPrefix.size(), 10);
    for (std::size_t i = 0; i < date.size(); ++i) {
        const bool dash = i == 4 || i == 7;
        if (dash != (date[i] == '-') || (!dash && (date[i] < '0' || date[i] > '9')))
            return false;
    }
    return true;
}

fs::path DailyBackupPath(const fs::path& path, const CivilDate& date)
{
    return path.parent_path() / BackupFolderName / BackupName(date);
}

// Copies every page of source's main database into destination's, in one step.
void CopyDatabase(Connection& source, Connection& destination)
{
    sqlite3_backup* backup = sqlite3_backup_init(destination.Handle(), "main", source.Handle(), "main");
    if (backup == nullptr)
        ThrowUnlessOk(destination.Handle(), sqlite3_errcode(destination.Handle()), "backup");
    sqlite3_backup_step(backup, -1);
    ThrowUnlessOk(destination.Handle(), sqlite3_backup_finish(backup), "backup");
}

// Removes a file with what SQLite keeps beside it; one that will not go is left.
void RemoveWithCompanions(const fs::path& path)
{
    std::error_code ignored;
    fs::remove(path, ignored);
    for (const auto suffix : CompanionSuffixes)
        fs::remove(WithSuffix(path, suffix), ignored);
}

// Copies a crash left behind, once they are old enough not to be another window's work.
void RemovePartialBackups(const fs::path& folder)
{
    std::error_code error;
    const auto now = fs::file_time_type::clock::now();
    for (const auto& item : fs::directory_iterator(folder, error)) {
        const std::string name = item.path().filename().string();
        std::error_code ignored;
        if (name.find(".partial-") != std::string::npos && now - item.last_write_time(ignored) > std::chrono::hours(1))
            fs::remove(item.path(), ignored);
    }
}

// Called only for a file that passed the full check today.
fs::path MakeDailyBackup(Connection& connection, const fs::path& path, const CivilDate& today)
{
    const fs::path target = DailyBackupPath(path, today);
    if (fs::exists(target))
        return {};
    const fs::path folder = target.parent_path();
    fs::create_directories(folder);
    // Written under a name no listing counts, then renamed: a crash leaves no half backup.
    // The name is this opening's own, since a second window may be making the same backup.
    const fs::path partial = WithSuffix(target, ".partial-" + std::to_string(std::random_device{}()));
    {
        Connection copy = Connection::Open(partial, OpenMode::ReadWriteCreate);
        CopyDatabase(connection, copy);
        // A backup is only ever read: in rollback mode, reading it leaves no -wal or -shm.
        copy.Execute("PRAGMA journal_mode = DELETE");
    }
    fs::rename(partial, target);
    RemovePartialBackups(folder);

    // Today's backup is always kept, even when a clock set wrong earlier left later names.
    const auto backups = BackupsOf(path, today);
    for (std::size_t i = BackupsKept; i < backups.size(); ++i) {
        if (backups[i] != target)
            RemoveWithCompanions(backups[i]);
    }
    return target;
}

// Sets an opened file up for this program and brings its schema up to date; false for a
// later program's file, which is not written to at all, not even its journal mode.
bool PrepareForUse(Connection& connection)
{
    if (connection.QueryInt("PRAGMA user_version") > CurrentSchemaVersion())
        return false;
    Configure(connection);
    return Migrate(connection) != SchemaState::TooNew;
}

// Makes a new database under a name of its own, in WAL mode, its schema current and,
// after a set-aside, marked as waiting for the user's choice, then renames it into place:
// an opening that does not hold the decision lock never finds it half made.
void PutNewFileInPlace(const fs::path& path, const std::optional<fs::path>& setAside)
{
    const fs::path fresh = WithSuffix(path, ".new-" + std::to_string(std::random_device{}()));
    try {
        {
            Connection connection = Connection::Open(fresh, OpenMode::ReadWriteCreate);
            connection.SetBusyTimeout(BusyTimeout);
            if (setAside)
                MarkAwaitingChoice(connection, *setAside);
            PrepareForUse(connection);
        }
        // Closing the last connection folds the log into the file; what is left goes along.
        for (const auto suffix : CompanionSuffixes) {
            if (fs::exists(WithSuffix(fresh, suffix)))
                fs::rename(WithSuffix(fresh, suffix), WithSuffix(path, suffix));
        }
        fs::rename(fresh, path);
    } catch (...) {
        RemoveWithCompanions(fresh);
        throw;
    }
}

std::vector<fs::path> SoundBackups(const fs::path& path, const CivilDate& today)
{
    std::vector<fs::path> sound;
    for (const fs::path& backup : BackupsOf(path, today)) {
        try {
            Connection connection = OpenExisting(backup, OpenMode::ReadOnly);
            if (LooksSound(connection, CheckDepth::Full))
                sound.push_back(backup);
        } catch (const std::exception&) {
            // Not offered: it would not restore.
        }
    }
    return sound;
}

} // namespace

fs::path RecordsPathBeside(const fs::path& settingsFile)
{
    return settingsFile.parent_path() / RecordsFileName;
}

std::vector<fs::path> BackupsOf(const fs::path& path, const CivilDate& today)
{
    std::vector<fs::path> backups;
    std::error_code error;
    for (const auto& item : fs::directory_iterator(path.parent_path() / BackupFolderName, error)) {
        if (item.is_regular_file() && IsBackupName(item.path().filename().string()))
            backups.push_back(item.path());
    }
    const std::string todays = BackupName(today);
    const auto newerFirst = [&](const fs::path& a, const fs::path& b) {
        const std::string nameA = a.filename().string();
        const std::string nameB = b.filename().string();
        const bool futureA = nameA > todays;
        const bool futureB = nameB > todays;
        if (futureA != futureB)
            return futureB;
        return nameA > nameB;
    };
    std::sort(backups.begin(), backups.end(), newerFirst);
    return backups;
}

std::string IntegrityCheck(Connection& connection)
{
    Statement check(connection, "PRAGMA integrity_check");
    return check.Step() ? check.Text(0) : std::string("no answer");
}

OpenedRecords OpenRecords(const fs::path& path, const Moment& now)
{
    OpenReport report;
    // The settings folder may not be there yet on a first start that never saved.
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());
    // The first opening of a day, which backs the file up, looks at every index as well.
    const CheckDepth depth = fs::exists(DailyBackupPath(path, now.date)) ? CheckDepth::Quick : CheckDepth::Full;

    std::optional<Connection> connection = OpenIfSound(path, depth, Vanishing::LookAgain);
    if (!connection) {
        const DecisionLock lock(path);
        // Another opening may have set the file aside, or made it, while this one waited.
        connection = OpenIfSound(path, depth, Vanishing::IsAnError);
        if (!connection) {
            std::optional<fs::path> setAside;
            if (fs::exists(path)) {
                setAside = SetAside(path, now);
                report.setAsideNow = true;
                report.setAsidePath = *setAside;
            } else {
                report.state = OpenReport::State::Created;
            }
            PutNewFileInPlace(path, setAside);
            connection = OpenExisting(path, OpenMode::ReadWrite);
        }
    }

    if (!PrepareForUse(*connection)) {
        report.state = OpenReport::State::TooNew;
        return {nullptr, report};
    }
    if (const auto setAside = AwaitedChoice(*connection)) {
        report.state = OpenReport::State::SetAside;
        report.setAsidePath = path.parent_path() / fs::path(std::u8string(setAside->begin(), setAside->end()));
        report.backups = SoundBackups(path, now.date);
        return {std::make_unique<EntryStore>(std::move(*connection)), report};
    }
    if (report.state == OpenReport::State::Opened) {
        // A backup that cannot be made (a full disk) must not keep the user from the records.
        try {
            report.backupMade = MakeDailyBackup(*connection, path, now.date);
        } catch (const std::exception& error) {
            report.backupProblem = error.what();
        }
    }
    report.backups = BackupsOf(path, now.date);
    return {std::make_unique<EntryStore>(std::move(*connection)), report};
}

SoundRecords OpenRecordsIfSound(const fs::path& path, const Moment& now)
{
    SoundRecords found;
    try {
        const CheckDepth depth = fs::exists(DailyBackupPath(path, now.date)) ? CheckDepth::Quick : CheckDepth::Full;
        std::optional<Connection> connection = OpenIfSound(path, depth, Vanishing::LookAgain);
        if (!connection || !PrepareForUse(*connection))
            return found;
        if (AwaitedChoice(*connection)) {
            found.awaitsChoice = true;
            return found;
        }
        try {
            MakeDailyBackup(*connection, path, now.date);
        } catch (const std::exception& error) {
            found.backupProblem = error.what(); // as for OpenRecords: the records open anyway
        }
        found.store = std::make_unique<EntryStore>(std::move(*connection));
    } catch (const std::exception&) {
        found.store.reset();
    }
    return found;
}

void RestoreFromBackup(EntryStore& store, const fs::path& backup)
{
    Connection source = OpenExisting(backup, OpenMode::ReadOnly);
    if (!LooksSound(source, CheckDepth::Full))
        throw DatabaseError(SQLITE_CORRUPT, "the backup " + PathText(backup) + " is damaged");
    if (source.QueryInt("PRAGMA user_version") > CurrentSchemaVersion())
        throw DatabaseError(SQLITE_ERROR, "the backup " + PathText(backup) + " was written by a later program");
    CopyDatabase(source, store.connection());
    // The copy brings the backup's rollback mode along: the records go on in WAL.
    Configure(store.connection());
    Migrate(store.connection());
}

void StartAfresh(EntryStore& store)
{
    store.connection().Execute("DROP TABLE IF EXISTS " + std::string(SetAsideTable));
}

} // namespace tenvik::records
