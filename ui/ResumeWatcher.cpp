/*
 * Gives the base watcher its destructor, defaulted, in this unit.
 */
#include "ui/ResumeWatcher.h"

namespace tenvik {

ResumeWatcher::~ResumeWatcher() = default;

} // namespace tenvik
