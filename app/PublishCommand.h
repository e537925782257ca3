#pragma once

#include "app/ExportCommandLine.h"
#include "core/Profile.h"

#include <QString>

// tenvik-export --publish FOLDER: every feed and the page into a new generation of the
// folder, switched in at once. Where publishing is not supported the command line refuses
// --publish before this is reached.
namespace tenvik {

struct PublishResult {
    bool published = false;
    QString message; // the summary to print, or why nothing changed and what is served meanwhile
};

PublishResult PublishDepartmentSite(const ExportCommand& command, const UserProfile& profile, const QString& language);

} // namespace tenvik
