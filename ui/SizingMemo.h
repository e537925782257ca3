#pragma once

#include "ui/FittedTitle.h"

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

namespace tenvik::Main {

// What the sizing measures again and again, kept per window. The texts a sized widget may
// show follow the locale and the widget's font, which stay as they are for a window's
// life, so the few that could be widest are picked once; the Calendar title is fitted
// again only when it, the title size or its bar changes.
struct SizingMemo {
    struct Texts {
        QStringList monthTitles;
        QStringList weekdays;
        QStringList dayNumbers; // bold, with the legend's letters
        QStringList cornerLabels;
        QStringList sharedCornerLabels; // a pay period and a work period that begin the same day
        QStringList statusLines;        // what either of its two lines may be
    };
    struct TitleFit {
        QString title;
        float wanted = 0;
        QSizeF room;
        FittedTitle fitted;
    };
    std::optional<Texts> pickedTexts;
    std::optional<TitleFit> lastFittedTitle;
};

} // namespace tenvik::Main
