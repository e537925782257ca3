/*
 * Hands ISO date text to the core date functions and back, adding nothing.
 */
#include "records/IsoDay.h"

#include "core/IsoDate.h"

namespace tenvik::records {

std::optional<DayNumber> ParseIsoDay(std::string_view text)
{
    return ParseIsoDate(text);
}

std::string FormatIsoDay(DayNumber day)
{
    return FormatIsoDate(day);
}

} // namespace tenvik::records
