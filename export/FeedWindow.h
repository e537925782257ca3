#pragma once

#include "core/DayNumber.h"

#include <optional>
#include <string>
#include <string_view>

// The days a department's feeds cover and the address they are served at: what
// tenvik-export's options say of a publish, checked before anything is made.
namespace tenvik {

// The days every feed covers, both included.
struct FeedWindow {
    DayNumber first = 0;
    DayNumber last = 0;
};

// From the first day of the quarter before today's to the end of next year. Today
// enters only through its quarter, so every day of a quarter gives the same window: a
// weekly re-publish changes nothing until the next quarter moves the window on.
FeedWindow DefaultFeedWindow(DayNumber today);

// The address the published folder is served at, as a publisher gives it: http:// or
// https://, a host, an optional path; no query, fragment, space, quote or angle bracket.
// Returned with one trailing slash, so that a file name completes it; nothing when it is
// no such address.
std::optional<std::string> FeedBaseUrl(std::string_view given);

// "https://calendar.example.org/shifts/a1.ics" for a base and a file name, and the same
// with webcal:// in place of the scheme: the form that tells a phone to subscribe.
std::string FeedUrl(std::string_view base, std::string_view fileName);
std::string WebcalUrl(std::string_view base, std::string_view fileName);

} // namespace tenvik
