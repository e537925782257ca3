#pragma once

namespace tenvik {

class TMainForm;

// Shows the window as the program starts, unless it was asked to start in the tray
// (--tray, from the desktop's autostart) and has one to come back from.
void showAtStart(TMainForm& window, bool startInTray);

} // namespace tenvik
