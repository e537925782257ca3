/*
 * Reads the saved settings into the profile, the shift hours and the work and pay settings,
 * without writing anything. LoadSavedProfile wraps the caller's store in ReadOnlyStore, lets the
 * INI service and ReadSettings read through it, and afterwards takes from the wrapper the error of
 * any load that failed. Values that could not be read are passed on separately from that error.
 */
#include "export/SavedProfile.h"

#include "settings/IniFile.h"
#include "settings/Settings.h"

#include <utility>

namespace tenvik {
namespace {

// Passes reads through and remembers why one failed, which the INI service keeps to
// itself; refuses every write.
class ReadOnlyStore final : public FileStore {
public:
    explicit ReadOnlyStore(const FileStore& store) : m_store(store) {}

    std::optional<std::string> Load(const std::filesystem::path& path) const override
    {
        try {
            return m_store.Load(path);
        } catch (const std::system_error& error) {
            // The error code is kept for the caller and the exception is rethrown, so the INI
            // service still handles the failure as before.
            m_failure = error.code();
            throw;
        } catch (const std::exception&) {
            // A failure other than a system_error is recorded as io_error.
            m_failure = std::make_error_code(std::errc::io_error);
            throw;
        }
    }

    void Replace(const std::filesystem::path&, std::string_view) override
    {
        // Any write attempt throws, so loading a profile can never change the file.
        throw std::system_error(std::make_error_code(std::errc::read_only_file_system));
    }

    const std::optional<std::error_code>& Failure() const { return m_failure; }

private:
    const FileStore& m_store;
    // Mutable because Load is const but must still record a failure.
    mutable std::optional<std::error_code> m_failure;
};

} // namespace

SavedProfile LoadSavedProfile(const std::filesystem::path& settingsPath, const FormatSettings& locale,
                              const FileStore& store)
{
    ReadOnlyStore reader(store);
    const IniFile ini(settingsPath, reader);
    SavedProfile saved;
    SettingsRecord settings = ReadSettings(ini, locale);
    saved.profile = ProfileFromSettings(settings);
    saved.shiftHours = settings.shiftHours;
    saved.workPay = settings.workPay;
    saved.unreadableValues = std::move(settings.unreadable);
    // Read only after all reading is done, so a failure from any load made on the way is included.
    saved.unreadable = reader.Failure();
    return saved;
}

} // namespace tenvik
