#include "data/AtomicFileWriter.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/SystemErrorText.h"

namespace kelvora {

namespace {

// The folder's entry for the new name reaches the disk only when the folder itself is synced.
void SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A temporary file is named "." + the target's name + kTemporaryMark + the letters mkstemp
// picks.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryLetters = 6;

}  // namespace

bool IsTemporaryFileName(std::string_view name, std::string_view targetName)
{
    const std::size_t prefix = 1 + targetName.size() + kTemporaryMark.size();
    if (targetName.empty() || name.size() != prefix + kTemporaryLetters || name.front() != '.'
        || name.substr(1, targetName.size()) != targetName
        || name.substr(1 + targetName.size(), kTemporaryMark.size()) != kTemporaryMark)
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

int RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder,
                                 const std::vector<std::string>& targetNames)
{
    int removed = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator entries(folder, error), end; !error && entries != end;
         entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        const bool ours = std::any_of(targetNames.begin(), targetNames.end(), [&](const std::string& target) {
            return IsTemporaryFileName(name, target);
        });
        std::error_code ignored;
        if (ours && entries->symlink_status(ignored).type() == std::filesystem::file_type::regular
            && std::filesystem::remove(entries->path(), ignored))
            ++removed;
    }
    return removed;
}

std::optional<std::string> AtomicFileWriter::Write(const std::filesystem::path& target,
                                                   std::string_view bytes) const
{
    const std::filesystem::path folder = target.parent_path();
    // The name IsTemporaryFileName recognizes.
    std::string pattern = (folder / ("." + target.filename().string() + std::string(kTemporaryMark)
                                     + std::string(kTemporaryLetters, 'X'))).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return "não foi possível criar o arquivo temporário: " + SystemErrorText(errno);
    const std::filesystem::path temporary(pattern);

    // The new file gets the old file's permissions, or the usual ones for a new file.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }

    auto fail = [&](const std::string& step, int error) -> std::optional<std::string> {
        ::close(fd);
        ::unlink(temporary.c_str());
        return step + ": " + SystemErrorText(error);
    };

    std::size_t done = 0;
    while (done < bytes.size()) {
        std::size_t written = 0;
        const int error = WriteSome(fd, bytes.data() + done, bytes.size() - done, written);
        if (error == EINTR) continue;
        if (error != 0) return fail("falha ao gravar", error);
        if (written == 0) return fail("falha ao gravar", EIO);
        done += written;
    }
    if (const int error = SyncFile(fd); error != 0) return fail("falha ao gravar no disco", error);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return "falha ao gravar: " + SystemErrorText(error);
    }
    if (const int error = RenameFile(temporary, target); error != 0) {
        ::unlink(temporary.c_str());
        return "falha ao substituir o arquivo: " + SystemErrorText(error);
    }
    SyncFolder(folder);
    return std::nullopt;
}

int AtomicFileWriter::WriteSome(int fd, const char* data, std::size_t size,
                                std::size_t& written) const
{
    const ssize_t result = ::write(fd, data, size);
    if (result < 0) return errno;
    written = static_cast<std::size_t>(result);
    return 0;
}

int AtomicFileWriter::SyncFile(int fd) const { return ::fsync(fd) == 0 ? 0 : errno; }

int AtomicFileWriter::RenameFile(const std::filesystem::path& from,
                                 const std::filesystem::path& to) const
{
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int FailingFileWriter::WriteSome(int fd, const char* data, std::size_t size,
                                 std::size_t& written) const
{
    if (failAfterBytes) {
        if (total_ >= *failAfterBytes) return ENOSPC;
        size = std::min(size, *failAfterBytes - total_);
    }
    const int error = AtomicFileWriter::WriteSome(fd, data, size, written);
    total_ += written;
    return error;
}

int FailingFileWriter::SyncFile(int fd) const
{
    return failSync ? EIO : AtomicFileWriter::SyncFile(fd);
}

int FailingFileWriter::RenameFile(const std::filesystem::path& from,
                                  const std::filesystem::path& to) const
{
    return failRename ? renameError : AtomicFileWriter::RenameFile(from, to);
}

}  // namespace kelvora
