#include "core/Decimal.h"

#include <gtest/gtest.h>

#include <optional>

namespace tenvik {
namespace {

TEST(Money, ReadsDigitsWithUpToTwoPlacesAndWritesTwoAlways)
{
    struct Case {
        const char* text;
        std::optional<std::int64_t> cents;
        const char* written;
    };
    const Case cases[] = {
        {"34.5", 3450, "34.50"},     {"1200", 120000, "1200.00"},
        {"0.07", 7, "0.07"},         {"999999999.99", 99999999999, "999999999.99"},
        {"1000000000", {}, nullptr}, // ten digits: no pay is that large
        {"34.567", {}, nullptr},     {"34.", {}, nullptr},
        {".5", {}, nullptr},         {"-1", {}, nullptr},
        {"$34", {}, nullptr},        {"3,120", {}, nullptr},
        {" 34", {}, nullptr},        {"", {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto money = ParseMoney(c.text);
        ASSERT_EQ(money.has_value(), c.cents.has_value());
        if (money) {
            EXPECT_EQ(money->cents, *c.cents);
            EXPECT_EQ(FormatMoney(*money), c.written);
        }
    }
    EXPECT_EQ(FormatMoney(Money{-7}), "-0.07");
    EXPECT_EQ(FormatHundredths(150), "1.5");
    EXPECT_EQ(FormatHundredths(-1205), "-12.05");
}

// A rate times hours, or times a multiplier, to the nearest cent: half a cent goes away
// from zero, as a pay stub rounds it.
TEST(Money, TimesHundredthsRoundsToTheNearestCent)
{
    struct Case {
        std::int64_t cents;
        std::int64_t hundredths;
        std::int64_t expected;
    };
    const Case cases[] = {
        {3450, 1000, 34500}, // 34.50 × 10 hours
        {3450, 50, 1725},    // half the rate
        {3333, 150, 5000},   // 33.33 × 1.5 = 49.995
        {3331, 150, 4997},   // 33.31 × 1.5 = 49.965
        {-3333, 150, -5000}, // a correction rounds the same way
        {1, 49, 0},          {123456, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimesHundredths(Money{c.cents}, c.hundredths).cents, c.expected) << c.cents << " × " << c.hundredths;
}

} // namespace
} // namespace tenvik
