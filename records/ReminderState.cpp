/*
 * Turns the last moment reminders were checked into a small text with a [Reminders] section and
 * one LastRun line, and turns such a text back into that moment. ReadLastRun loads the file
 * through a FileStore and parses it, giving nothing when it is missing, unreadable or malformed.
 * WriteLastRun formats the moment and replaces the whole file.
 */
#include "records/ReminderState.h"

#include "core/IsoDate.h"
#include "platform/FileStore.h"

#include <exception>

namespace tenvik::records {
namespace {

constexpr std::string_view LastRunKey = "LastRun=";

std::string_view Trimmed(std::string_view text)
{
    // Only the end is trimmed, so a file saved with CRLF line ends still parses, but a line with
    // leading spaces no longer starts with the key.
    while (!text.empty() && (text.back() == '\r' || text.back() == ' '))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::filesystem::path ReminderStatePathBeside(const std::filesystem::path& settingsFile)
{
    return settingsFile.parent_path() / ReminderStateFileName;
}

std::string ReminderStateText(LocalMoment lastRun)
{
    // The moment's minute counts from midnight: minute 1200 splits into hour 20 and minute 0.
    return "[Reminders]\n" + std::string(LastRunKey) + FormatIsoDate(lastRun.day) + ' '
        + FormatTimeOfDay({lastRun.minute / 60, lastRun.minute % 60}) + '\n';
}

std::optional<LocalMoment> ParseReminderState(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        // The last line may have no newline: the substr above then takes the rest of the text, and
        // the loop ends.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // The section header and any other line are skipped, and the section's name is never
        // checked.
        if (!line.starts_with(LastRunKey))
            continue;
        const std::string_view value = line.substr(LastRunKey.size());
        const std::size_t space = value.find(' ');
        // The first LastRun line decides: a malformed one gives nothing, and any later LastRun
        // line is not tried.
        if (space == std::string_view::npos)
            return std::nullopt;
        const std::optional<DayNumber> day = ParseIsoDate(value.substr(0, space));
        const std::optional<TimeOfDay> time = ParseTimeOfDay(value.substr(space + 1));
        if (!day || !time)
            return std::nullopt;
        return MomentOn(*day, *time);
    }
    return std::nullopt;
}

std::optional<LocalMoment> ReadLastRun(const FileStore& store, const std::filesystem::path& path)
{
    try {
        const std::optional<std::string> bytes = store.Load(path);
        return bytes ? ParseReminderState(*bytes) : std::nullopt;
    } catch (const std::exception&) {
        // An unreadable state is a first run: at worst a reminder missed while away is not
        // shown again, and the next write replaces the file.
        return std::nullopt;
    }
}

void WriteLastRun(FileStore& store, const std::filesystem::path& path, LocalMoment lastRun)
{
    store.Replace(path, ReminderStateText(lastRun));
}

} // namespace tenvik::records
