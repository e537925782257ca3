/*
 * Works out the days every feed covers from today's quarter, and checks and completes the address
 * the feeds are served at.
 */
#include "export/FeedWindow.h"

#include "core/AsciiText.h"

#include <algorithm>

namespace tenvik {

FeedWindow DefaultFeedWindow(DayNumber today)
{
    const CivilDate date = DecodeDate(today);
    // The first month of today's quarter: month 5 gives (5 - 1) / 3 * 3 + 1 = 4.
    const int quarterMonth = (date.month - 1) / 3 * 3 + 1;
    const DayNumber quarterStart = EncodeDate(date.year, quarterMonth, 1);
    const DayNumber first = std::max(MonthStep(quarterStart, -3), MinViewDate);
    // The end of next year, capped at MaxViewDate's year and then at MaxViewDate itself.
    const DayNumber last =
        std::min(EncodeDate(std::min(date.year + 1, CalendarYear(MaxViewDate)), 12, 31), MaxViewDate);
    return {first, last};
}

std::optional<std::string> FeedBaseUrl(std::string_view given)
{
    std::string_view rest;
    for (const std::string_view scheme : {"https://", "http://"}) {
        if (given.size() > scheme.size() && StartsWithIgnoringAsciiCase(given, scheme))
            rest = given.substr(scheme.size());
    }
    // Refused with no recognized scheme, with nothing after it, or with a slash straight after it.
    if (rest.empty() || rest.front() == '/')
        return std::nullopt;
    // The whole text, scheme included, is scanned for control characters, spaces and the refused
    // punctuation.
    for (const char c : given) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F || c == '"' || c == '\'' || c == '<' || c == '>' || c == '?' || c == '#'
            || c == '\\' || c == '`')
            return std::nullopt;
    }
    std::string base(given);
    if (base.back() != '/')
        base += '/';
    return base;
}

std::string FeedUrl(std::string_view base, std::string_view fileName)
{
    return std::string(base) + std::string(fileName);
}

std::string WebcalUrl(std::string_view base, std::string_view fileName)
{
    const std::size_t colon = base.find(':');
    // Everything from the colon on is kept, so "https:" and "http:" both become "webcal:".
    return "webcal" + std::string(base.substr(colon)) + std::string(fileName);
}

} // namespace tenvik
