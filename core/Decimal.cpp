/*
 * Reads and writes two-place decimals as whole hundredths, and rounds money products to the cent.
 * ParseHundredths checks the text's shape before its digits, and ParseMoney only wraps that result
 * in Money. FormatHundredths drops trailing zeros, while FormatMoney always prints two places.
 */
#include "core/Decimal.h"

namespace tenvik {

std::optional<std::int64_t> ParseHundredths(std::string_view text, int maxWholeDigits)
{
    const auto dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    const std::string_view fraction = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
    // Rejects "", ".5", "5." and "1.234" here, and a whole part longer than maxWholeDigits fails
    // before any digit is read.
    if (whole.empty() || whole.size() > static_cast<std::size_t>(maxWholeDigits) || fraction.size() > 2
        || (dot != std::string_view::npos && fraction.empty()))
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : whole) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    value *= 100;
    int scale = 10;
    for (const char c : fraction) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // The first fraction digit counts tens and the second units: "10.5" gives 1000 + 50 =
        // 1050.
        value += (c - '0') * scale;
        scale /= 10;
    }
    return value;
}

std::string FormatHundredths(std::int64_t hundredths)
{
    const std::int64_t magnitude = hundredths < 0 ? -hundredths : hundredths;
    std::string text = hundredths < 0 ? "-" : "";
    text += std::to_string(magnitude / 100);
    const auto fraction = static_cast<int>(magnitude % 100);
    if (fraction != 0) {
        text += '.';
        // 1050 prints "10.5": fraction 50 gives the digit 5 and no second digit.
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0)
            text += static_cast<char>('0' + fraction % 10);
    }
    return text;
}

std::optional<Money> ParseMoney(std::string_view text)
{
    const auto cents = ParseHundredths(text, MaxMoneyDigits);
    if (!cents)
        return std::nullopt;
    return Money{*cents};
}

std::string FormatMoney(Money money)
{
    const std::int64_t magnitude = money.cents < 0 ? -money.cents : money.cents;
    const auto fraction = static_cast<int>(magnitude % 100);
    std::string text = money.cents < 0 ? "-" : "";
    text += std::to_string(magnitude / 100);
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    text += static_cast<char>('0' + fraction % 10);
    return text;
}

Money TimesHundredths(Money amount, std::int64_t hundredths)
{
    const std::int64_t product = amount.cents * hundredths;
    // Adding half before the truncating division rounds halves away from zero: 1001 × 150 = 150150
    // gives 1502, and -150150 gives -1502.
    const std::int64_t half = product < 0 ? -50 : 50;
    return Money{(product + half) / 100};
}

} // namespace tenvik
