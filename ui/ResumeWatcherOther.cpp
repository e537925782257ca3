/*
 * Makes the plain base watcher; nothing here ever emits its resumed signal.
 */
#include "ui/ResumeWatcher.h"

namespace tenvik {

std::unique_ptr<ResumeWatcher> makeResumeWatcher()
{
    return std::make_unique<ResumeWatcher>();
}

} // namespace tenvik
