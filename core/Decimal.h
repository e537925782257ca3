#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Decimal numbers with two places, held as whole hundredths so that sums are exact and a
// file reads back to the value it was written from: hours (10.5 hours is 1050), money in
// cents, and the multipliers pay is figured with (1.5 is 150). The settings file and the
// CSV files write them with a dot, never the locale's comma.
namespace tenvik {

// Digits with at most two after an optional dot ("24", "10.5", "0.25"); no sign, no
// blanks, and at most maxWholeDigits before the dot, which keeps sums and products clear
// of overflow. Nothing for anything else.
std::optional<std::int64_t> ParseHundredths(std::string_view text, int maxWholeDigits);
// "24", "10.5", "7.25", "-3": no trailing zeros.
std::string FormatHundredths(std::int64_t hundredths);

// An amount of money in cents. No currency: the user's pay is in one.
struct Money {
    std::int64_t cents = 0;
    friend constexpr auto operator<=>(Money, Money) = default;
    friend constexpr Money operator+(Money a, Money b) { return Money{a.cents + b.cents}; }
    friend constexpr Money operator-(Money a, Money b) { return Money{a.cents - b.cents}; }
};

// Nine digits before the dot: far beyond any pay, and a rate times hours times a
// multiplier still fits in 64 bits.
inline constexpr int MaxMoneyDigits = 9;

// "34.5", "1200", "0.07" as ParseHundredths reads them; no currency sign, no separators.
std::optional<Money> ParseMoney(std::string_view text);
// Always two places, as pay stubs print it: "34.50", "-0.07".
std::string FormatMoney(Money money);

// amount × hundredths ÷ 100 to the nearest cent, halves away from zero: the pay for hours
// at a rate, or an amount times a multiplier.
Money TimesHundredths(Money amount, std::int64_t hundredths);

} // namespace tenvik
