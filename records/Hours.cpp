#include "records/Hours.h"

#include "core/Decimal.h"

namespace tenvik::records {

std::string FormatHours(Hours hours)
{
    return FormatHundredths(hours.hundredths);
}

std::optional<Hours> ParseHours(std::string_view text)
{
    // Six digits are far beyond any valid entry and keep the sum clear of overflow.
    const auto hundredths = ParseHundredths(text, 6);
    if (!hundredths)
        return std::nullopt;
    return Hours{static_cast<int>(*hundredths)};
}

} // namespace tenvik::records
