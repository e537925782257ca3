#pragma once

#include <QString>

namespace tenvik::Main {

// The Calendar page's title ("agency - group") as fitted to its bar: the text shown, cut
// short with "…" when even the smallest size leaves it too long, and its size.
struct FittedTitle {
    QString text;
    float pixels;
};

} // namespace tenvik::Main
