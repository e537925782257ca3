/*
 * Tests how feeds are placed and addressed. DefaultFeedWindow turns a given day into a span of
 * dates, and table cases check it across quarter turns and at the calendar's first and last years.
 * FeedBaseUrl accepts an address and appends a trailing slash, or refuses it. FeedUrl and
 * WebcalUrl then join that base with a file name. Each table row runs under SCOPED_TRACE, so a
 * failure names its input.
 */
#include "export/FeedWindow.h"

#include "core/IsoDate.h"

#include <gtest/gtest.h>

namespace tenvik {
namespace {

DayNumber Day(const char* iso)
{
    // Every date given here must parse, because the result is dereferenced without a check.
    return *ParseIsoDate(iso);
}

// Every day of a quarter gives the same window, so a weekly re-publish writes the same
// bytes until the quarter turns.
TEST(FeedWindowTest, TheDefaultWindowMovesOnlyWithTheQuarter)
{
    struct Case {
        const char* today;
        const char* first;
        const char* last;
    };
    // The window starts one quarter before the current quarter and ends with the following year.
    // For 2027-05-15 that is 2027-01-01 to 2028-12-31. Both ends are clamped to the calendar's
    // years.
    const Case cases[] = {
        {"2026-10-01", "2026-07-01", "2027-12-31"}, {"2026-12-10", "2026-07-01", "2027-12-31"},
        {"2026-12-31", "2026-07-01", "2027-12-31"}, {"2027-01-01", "2026-10-01", "2028-12-31"},
        {"2027-03-31", "2026-10-01", "2028-12-31"}, {"2027-05-15", "2027-01-01", "2028-12-31"},
        {"2060-06-30", "2060-01-01", "2060-12-31"}, // the calendar ends with 2060
        {"1901-02-01", "1901-01-01", "1902-12-31"}, // and begins with 1901
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today);
        const FeedWindow window = DefaultFeedWindow(Day(c.today));
        EXPECT_EQ(FormatIsoDate(window.first), c.first);
        EXPECT_EQ(FormatIsoDate(window.last), c.last);
    }
}

TEST(FeedWindowTest, BaseAddressesAreWebAddressesEndingInASlash)
{
    struct Case {
        const char* given;
        const char* base; // nullptr: refused
    };
    const Case cases[] = {
        {"https://calendar.example.org", "https://calendar.example.org/"},
        {"https://calendar.example.org/shifts/", "https://calendar.example.org/shifts/"},
        {"HTTP://127.0.0.1:8080/feeds", "HTTP://127.0.0.1:8080/feeds/"},
        {"calendar.example.org/shifts", nullptr},
        {"ftp://calendar.example.org/", nullptr},
        {"https://", nullptr},
        {"https:///shifts", nullptr},
        {"https://calendar.example.org/a b", nullptr},
        {"https://calendar.example.org/?x=1", nullptr},
        {"https://calendar.example.org/#top", nullptr},
        {"https://calendar.example.org/\"><script>", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        const auto base = FeedBaseUrl(c.given);
        // The streamed *base is evaluated only when the check fails, which is when a value is
        // present.
        if (c.base == nullptr)
            EXPECT_FALSE(base.has_value()) << *base;
        else
            EXPECT_EQ(base.value_or("(refused)"), c.base);
    }
    EXPECT_EQ(FeedUrl("https://c.example.org/s/", "a1.ics"), "https://c.example.org/s/a1.ics");
    EXPECT_EQ(WebcalUrl("https://c.example.org/s/", "a1.ics"), "webcal://c.example.org/s/a1.ics");
    // The webcal form replaces an http or https scheme and keeps the port.
    EXPECT_EQ(WebcalUrl("http://127.0.0.1:8080/", "b.ics"), "webcal://127.0.0.1:8080/b.ics");
}

} // namespace
} // namespace tenvik
