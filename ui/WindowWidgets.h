#pragma once

#include "ui/MainWidgets.h"

class QWidget;

namespace tenvik {

// The calendar window's widgets found by their objectName, as accessibility tools find
// them: how tests and the picture tools reach a widget of the window. A widget that is not
// there is null.
MainWidgets findWidgets(const QWidget& window);

} // namespace tenvik
