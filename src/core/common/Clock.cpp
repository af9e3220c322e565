#include "common/Clock.h"

#include <ctime>

namespace kelvora {

DateTime SystemClock::Now() const
{
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday)
        + EncodeTime(local.tm_hour, local.tm_min, local.tm_sec);
}

}  // namespace kelvora
