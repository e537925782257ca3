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

std::vector<NextEvent> NextEntryEvents(std::span<const Entry> entries)
{
    std::vector<NextEvent> events;
    events.reserve(entries.size());
    for (const Entry& entry : entries) {
        NextKind kind = NextKind::Note;
        switch (entry.kind) {
        case EntryKind::Trade:
            kind = NextKind::Trade;
            break;
        case EntryKind::Leave:
            kind = NextKind::Leave;
            break;
        case EntryKind::Extra:
            kind = NextKind::Extra;
            break;
        case EntryKind::Note:
        case EntryKind::PayStub: // a record of the day, as a note is
            break;
        }
        QString words = EntryTitle(entry);
        if (!entry.text.empty())
            // Each language joins the two its own way (French Canada with a space before the
            // colon); the publish's messages use the same pattern.
            words = QCoreApplication::translate("tenvik-export", "%1: %2").arg(words, FromStd(entry.text));
        events.push_back({static_cast<DayNumber>(entry.day), kind, words.toStdString()});
    }
    return events;
}

QString EntryEventCategory()
{
    return QCoreApplication::translate("tenvik-export", "My entries");
}

} // namespace tenvik
