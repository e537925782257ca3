#include "core/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace tenvik {

ClockReading SystemClock::LocalTime() const
{
    // localtime_r rather than std::chrono::current_zone: GCC 12's libstdc++ has no
    // time-zone database. Windows has the same call as localtime_s, arguments swapped.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    const bool converted = localtime_s(&local, &now) == 0;
#else
    const bool converted = localtime_r(&now, &local) != nullptr;
#endif
    if (now != static_cast<std::time_t>(-1) && converted)
        return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
                local.tm_hour,
                local.tm_min,
                std::min(local.tm_sec, 59)};

    // The C library could not convert the time: UTC is the nearest answer.
    const auto utcNow = std::chrono::system_clock::now();
    const auto utcDay = std::chrono::floor<std::chrono::days>(utcNow);
    const std::chrono::year_month_day utc{utcDay};
    const std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::seconds>(utcNow - utcDay)};
    return {{static_cast<int>(utc.year()), static_cast<int>(static_cast<unsigned>(utc.month())),
             static_cast<int>(static_cast<unsigned>(utc.day()))},
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

DayNumber TodayDate(const Clock& clock)
{
    return EncodeDate(clock.LocalDate());
}

int ClockYear(const Clock& clock)
{
    return clock.LocalDate().year;
}

} // namespace tenvik
