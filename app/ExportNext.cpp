/*
 * Prints the coming shifts, RDOs, paydays, pay-period starts and entries as lines on standard
 * output. It reads the settings with the request's group, agency and pay-period start in place of
 * the saved ones, and reports any notices for that profile first.
 */
#include "app/ExportTasks.h"

#include "app/ExportShared.h"
#include "app/TextOutput.h"
#include "core/Profile.h"
#include "export/NextEvents.h"
#include "platform/FileStore.h"
#include "translations/EntryEventWords.h"
#include "translations/EventWords.h"

#include <cstdio>
#include <optional>
#include <vector>

namespace tenvik {

int PrintNext(const NextRequest& request, const Clock& clock)
{
    DiskFileStore store;
    const ProgramSettings settings =
        ReadProgramSettings({request.group, request.agency, request.payPeriodStart}, store);
    const UserProfile& profile = settings.saved.profile;
    for (const ExportNotice notice : NoticesFor(request, profile))
        Say(ProgramName, NoticeText(notice));
    const auto entries = EntriesFor(request, settings.path, clock);
    if (!entries)
        return ExitFailure;
    // Entries become events first, so that NextEvents can merge them with the schedule's events
    // from today to request.lastDay.
    const std::vector<NextEvent> entryEvents = NextEntryEvents(*entries);
    const std::vector<NextEvent> events =
        NextEvents(request.today, request.lastDay, profile, request.kinds, TranslatedEventPhrases(), entryEvents);
    Print(stdout, QString::fromStdString(NextEventLines(events)));
    return 0;
}

} // namespace tenvik
