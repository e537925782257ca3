/*
 * Shows the window at start unless asked for the tray and the window is in it.
 */
#include "ui/TrayStart.h"

#include "ui/Main.h"

namespace tenvik {

void showAtStart(TMainForm& window, bool startInTray)
{
    if (startInTray && window.inTray())
        return;
    window.show();
}

} // namespace tenvik
