/*
 * Restores table files in a data folder: CopySeedTable fills in a missing table from a seed
 * folder, and KeepDamagedFile moves a damaged table aside before it is rebuilt. CopySeedTable
 * reads the seed whole and hands its bytes to the given AtomicFileWriter. KeepDamagedFile renames
 * the file to the name DamagedCopyPath picks from the Clock's current moment.
 */
#include "data/TableRecovery.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "common/DateTime.h"
#include "common/SystemErrorText.h"

namespace kelvora {
namespace {

// "yyyymmdd-hhnnss" of a moment.
std::string MomentStamp(DateTime moment)
{
    const DateTime day = DateOnly(moment);
    const CalendarDate date = DecodeDate(day);
    // The fraction of the day in seconds is rounded. The clamp keeps a moment such as 23:59:59.7,
    // which rounds to 86400, from stamping hour 24.
    long seconds = std::lround((moment - day) * 86400.0);
    if (seconds < 0) seconds = 0;
    if (seconds > 86399) seconds = 86399;
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02ld%02ld%02ld", date.year, date.month,
                  date.day, seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

bool Exists(const std::filesystem::path& path)
{
    // A path whose status cannot be read counts as absent, because exists reports false when it
    // sets the error.
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

}  // namespace

SeedCopyOutcome CopySeedTable(const std::filesystem::path& dataFolder,
                              const std::filesystem::path& seedFolder, const std::string& name,
                              const AtomicFileWriter& writer, std::string* reason)
{
    const std::filesystem::path target = dataFolder / name;
    if (Exists(target)) return SeedCopyOutcome::AlreadyPresent;
    const std::filesystem::path seed = seedFolder / name;
    std::error_code error;
    // A seed that is a directory, or whose status cannot be read, counts as missing rather than
    // failed.
    if (!std::filesystem::is_regular_file(seed, error)) return SeedCopyOutcome::SeedMissing;

    std::ifstream in(seed, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty seed file is not a fault and is copied as an empty table.
    if (in.bad() || !in.is_open()) {
        if (reason) *reason = "não foi possível ler " + seed.string();
        return SeedCopyOutcome::Failed;
    }
    if (auto failure = writer.Write(target, bytes)) {
        if (reason) *reason = *failure;
        return SeedCopyOutcome::Failed;
    }
    return SeedCopyOutcome::Copied;
}

std::filesystem::path DamagedCopyPath(const std::filesystem::path& file, const Clock& clock)
{
    const std::string base = file.filename().string() + ".danificado-" + MomentStamp(clock.Now());
    std::filesystem::path candidate = file.parent_path() / base;
    // Numbering starts at 2, so the first taken name gives
    // "Folha.xml.danificado-20110705-143000-2".
    for (int number = 2; Exists(candidate); ++number) {
        candidate = file.parent_path() / (base + "-" + std::to_string(number));
    }
    return candidate;
}

std::optional<std::filesystem::path> KeepDamagedFile(const std::filesystem::path& file,
                                                     const Clock& clock, std::string* reason)
{
    const std::filesystem::path aside = DamagedCopyPath(file, clock);
    std::error_code error;
    // On failure, rename leaves the file where it was, so the caller can still read or rebuild it.
    std::filesystem::rename(file, aside, error);
    if (error) {
        if (reason) *reason = SystemErrorText(error);
        return std::nullopt;
    }
    return aside;
}

}  // namespace kelvora
