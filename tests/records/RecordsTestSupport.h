#pragma once

#include "core/DayNumber.h"
#include "records/Entry.h"
#include "records/RecordsFile.h"

#include <cstdint>
#include <optional>
#include <string>

// Short ways to make the entries and the database the records tests work on.
namespace tenvik::testing {

inline DayNumber Day(int year, int month, int day)
{
    return EncodeDate(year, month, day);
}

inline records::Entry Trade(DayNumber day, records::TradeDirection direction, std::string colleague, double hours,
                            std::optional<std::int64_t> paysBack = std::nullopt)
{
    records::Entry entry;
    entry.day = day;
    entry.kind = records::EntryKind::Trade;
    entry.direction = direction;
    entry.colleague = std::move(colleague);
    entry.hours = records::Hours{static_cast<int>(hours * 100)};
    entry.paysBack = paysBack;
    return entry;
}

inline records::Entry Leave(DayNumber day, records::LeaveKind kind, double hours)
{
    records::Entry entry;
    entry.day = day;
    entry.kind = records::EntryKind::Leave;
    entry.leave = kind;
    entry.hours = records::Hours{static_cast<int>(hours * 100)};
    return entry;
}

inline records::Entry Extra(DayNumber day, records::ExtraKind kind, records::ExtraPay pay, double hours)
{
    records::Entry entry;
    entry.day = day;
    entry.kind = records::EntryKind::Extra;
    entry.extra = kind;
    entry.pay = pay;
    entry.hours = records::Hours{static_cast<int>(hours * 100)};
    return entry;
}

inline records::Entry Note(DayNumber day, std::string text)
{
    records::Entry entry;
    entry.day = day;
    entry.kind = records::EntryKind::Note;
    entry.text = std::move(text);
    return entry;
}

// A pay stub of gross cents, with an overtime line when given. day must be a payday.
inline records::Entry PayStub(DayNumber day, std::int64_t grossCents, std::optional<std::int64_t> overtimeCents = {})
{
    records::Entry entry;
    entry.day = day;
    entry.kind = records::EntryKind::PayStub;
    entry.stubGross = Money{grossCents};
    if (overtimeCents)
        entry.stubOvertime = Money{*overtimeCents};
    return entry;
}

// The moment every test opens its database at, unless it says otherwise.
inline constexpr records::Moment TestMoment{{2026, 12, 10}, 9, 30, 0};

} // namespace tenvik::testing
