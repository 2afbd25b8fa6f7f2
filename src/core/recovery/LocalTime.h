#pragma once

#include <cstdint>
#include <string>

namespace terravik {

// Seconds since the epoch as the user reads a time, in the local time zone: "12.05.2024 14:03",
// or "12.05.2024 14:03:27" where two times may fall within one minute.
std::string localTimeText(std::int64_t seconds, bool withSeconds = false);

// The time now, in seconds since the epoch.
std::int64_t secondsNow();

} // namespace terravik
