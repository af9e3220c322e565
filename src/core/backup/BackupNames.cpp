#include "backup/BackupNames.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kelvora {

std::string BackupArchiveName(DateTime now)
{
    const CalendarDate date = DecodeDate(now);
    // The time of day, to the second, never rounded into the next day.
    long seconds = std::lround((now - DateOnly(now)) * 86400.0);
    seconds = std::clamp(seconds, 0L, 86399L);
    char text[40];
    std::snprintf(text, sizeof text, "kv_0100_%04d-%02d-%02d-%02ld%02ld%02ld.tar.gz", date.year, date.month,
                  date.day, seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

bool IsBackupArchiveName(std::string_view name)
{
    return name.size() == 32 && name.starts_with(kBackupNamePrefix) && name.ends_with(".tar.gz")
           && name[12] == '-' && name[15] == '-' && name[18] == '-';
}

std::string BackupDisplayText(std::string_view name)
{
    if (name.size() < 25) return std::string(name);
    // 1-based positions: 17-18, "-", 14-15, "-", 9-12, "  ", 20-21, ":", 22-23, ":", 24-25.
    std::string text;
    text.append(name.substr(16, 2)).append("-").append(name.substr(13, 2)).append("-");
    text.append(name.substr(8, 4)).append("  ").append(name.substr(19, 2)).append(":");
    text.append(name.substr(21, 2)).append(":").append(name.substr(23, 2));
    return text;
}

std::vector<std::string> ListBackups(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    std::error_code code;
    for (std::filesystem::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
        std::error_code typeCode;
        if (!it->is_regular_file(typeCode)) continue;
        const std::string name = it->path().filename().string();
        if (IsBackupArchiveName(name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace kelvora
