/*
 * Builds the list of what comes next and writes it as tab-separated lines. NextEvents asks
 * EventsFor for one RDO cycle of the schedule from today on and keeps the first event of each of
 * four schedule kinds. It then adds the entries whose day lies from today to lastEntryDay and
 * stable-sorts the lot by day, then by NextKind order. NextEventLines writes each event as its
 * NextKindName, its ISO date and its words, one line per event.
 */
#include "export/NextEvents.h"

#include "core/IsoDate.h"
#include "core/Rotation.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tenvik {

std::string_view NextKindName(NextKind kind)
{
    switch (kind) {
    case NextKind::Shift:
        return "shift";
    case NextKind::Rdo:
        return "rdo";
    case NextKind::Payday:
        return "payday";
    case NextKind::PayPeriod:
        return "pay-period";
    case NextKind::Trade:
        return "trade";
    case NextKind::Leave:
        return "leave";
    case NextKind::Extra:
        return "extra";
    case NextKind::Note:
        // Note leaves the switch for the return below it, so any value no case names also comes
        // out as "note".
        break;
    }
    return "note";
}

std::vector<NextEvent> NextEvents(DayNumber today, DayNumber lastEntryDay, const UserProfile& profile,
                                  const EventKinds& kinds, const EventPhrases& phrases,
                                  std::span<const NextEvent> entries)
{
    const auto first = static_cast<DayNumber>(WholeDay(today));
    // Every kind of the schedule comes round within one RDO cycle once the schedule has
    // begun: a group's RDO is the rarest of them.
    const DayNumber last = std::min(std::max(first, RdoAnchor) + RdoCycleLength, MaxViewDate);
    constexpr std::array<std::pair<EventKind, NextKind>, 4> scheduleKinds = {
        {{EventKind::Duty, NextKind::Shift},
         {EventKind::Rdo, NextKind::Rdo},
         {EventKind::Payday, NextKind::Payday},
         {EventKind::PayPeriodStart, NextKind::PayPeriod}}};
    std::vector<NextEvent> next;
    // The window runs from today to one RDO cycle past the later of today and RdoAnchor, capped at
    // MaxViewDate.
    const std::vector<DayEvent> schedule = EventsFor(first, last, profile, kinds, phrases);
    for (const auto& [eventKind, nextKind] : scheduleKinds) {
        // Takes the first event of this kind in the order EventsFor returns them.
        const auto found = std::find_if(schedule.begin(), schedule.end(),
                                        [kind = eventKind](const DayEvent& event) { return event.kind == kind; });
        // A kind that never occurs in the window adds nothing, so the list can hold fewer than
        // four schedule events.
        if (found != schedule.end())
            next.push_back({found->day, nextKind, found->summary});
    }
    for (const NextEvent& entry : entries) {
        // Both ends are included; entries before today or after lastEntryDay are dropped.
        if (entry.day >= first && entry.day <= lastEntryDay)
            next.push_back(entry);
    }
    // Ties on the day fall back to the enum order, so a shift and a trade on one day give the
    // shift first. Being stable, the sort keeps entries of one day and kind in their given order.
    std::stable_sort(next.begin(), next.end(), [](const NextEvent& a, const NextEvent& b) {
        return a.day != b.day ? a.day < b.day : a.kind < b.kind;
    });
    return next;
}

std::string NextEventLines(std::span<const NextEvent> events)
{
    std::string lines;
    for (const NextEvent& event : events) {
        std::string words = event.words;
        // Tabs and line breaks become spaces so that each event stays one line of three columns.
        std::replace_if(
            words.begin(), words.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
        lines += std::string(NextKindName(event.kind)) + '\t' + FormatIsoDate(event.day) + '\t' + words + '\n';
    }
    return lines;
}

} // namespace tenvik
