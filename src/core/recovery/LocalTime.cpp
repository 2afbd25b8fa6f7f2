/*
 * Gives the current time and formats stored times for the user.
 */
#include "core/recovery/LocalTime.h"

#include <ctime>

namespace terravik {

std::string localTimeText(std::int64_t seconds, bool withSeconds) {
    std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    // A time whose year does not fit std::tm is shown as the bare number of seconds.
    if (!localtime_r(&time, &local))
        return std::to_string(seconds);
    char text[32];
    std::strftime(text, sizeof text, withSeconds ? "%d.%m.%Y %H:%M:%S" : "%d.%m.%Y %H:%M", &local);
    return text;
}

std::int64_t secondsNow() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

} // namespace terravik
