/*
 * Gives the user's autostart place under a config base, and keeps the identity and place each
 * system's methods read.
 */
#include "platform/Autostart.h"

#include <utility>

namespace tenvik {

AutostartPlace UserAutostartPlace(const std::filesystem::path& configBase)
{
    return {configBase / "autostart", std::string{WindowsRunKey}};
}

Autostart::Autostart(AutostartIdentity identity, AutostartPlace place)
    : m_identity(std::move(identity)), m_place(std::move(place))
{
}

} // namespace tenvik
