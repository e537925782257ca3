/*
 * Gives the abstract reminder notifier its out-of-line, defaulted virtual destructor.
 */
#include "ui/ReminderNotifier.h"

namespace tenvik {

ReminderNotifier::~ReminderNotifier() = default;

} // namespace tenvik
