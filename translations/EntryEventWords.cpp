#include "translations/EntryEventWords.h"

#include "bridge/QtText.h"
#include "translations/EntryWords.h"

#include <QCoreApplication>

namespace tenvik {
namespace {

using records::Entry;
using records::EntryKind;

} // namespace

std::vector<EntryEventText> EntryEventTexts(std::span<const Entry> entries)
{
    std::vector<EntryEventText> texts;
    texts.reserve(entries.size());
    for (const Entry& entry : entries) {
        texts.push_back({static_cast<DayNumber>(entry.day), entry.id, EntryTitle(entry).toStdString(), entry.text});
    }
    return texts;
}

QString EntryEventCategory()
{
    return QCoreApplication::translate("tenvik-export", "My entries");
}

} // namespace tenvik
