/*
 * Runs --publish: reads the settings with only the request's agency and pay-period start put over
 * them, publishes with that profile, then prints the summary and exits 0, or says why and exits
 * with ExitFailure.
 */
#include "app/ExportTasks.h"

#include "app/ExportShared.h"
#include "app/PublishCommand.h"
#include "app/TextOutput.h"
#include "platform/FileStore.h"

#include <cstdio>
#include <optional>

namespace tenvik {

int Publish(const ExportCommand& command, const PublishRequest& request, const QString& language)
{
    DiskFileStore store;
    // Every group's feeds: the saved group has no say.
    const ProgramSettings settings = ReadProgramSettings({std::nullopt, request.agency, request.payPeriodStart}, store);
    const PublishResult result = PublishDepartmentSite(request, command.publishName, settings.saved.profile, language);
    if (!result.published) {
        Say(ProgramName, result.message);
        return ExitFailure;
    }
    Print(stdout, result.message + u'\n');
    return 0;
}

} // namespace tenvik
