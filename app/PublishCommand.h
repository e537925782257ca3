#pragma once

#include "core/Profile.h"
#include "export/CommandLine.h"

#include <QString>

// tenvik-export --publish FOLDER: every feed and the page into a new generation of the
// folder, switched in at once. Where publishing is not supported the command line refuses
// --publish before this is reached.
namespace tenvik {

struct PublishResult {
    bool published = false;
    QString message; // the summary to print, or why nothing changed and what is served meanwhile
};

// The feeds and their page into folder, the one --publish named.
PublishResult PublishDepartmentSite(const PublishRequest& request, const QString& folder, const UserProfile& profile,
                                    const QString& language);

} // namespace tenvik
