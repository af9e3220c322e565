#pragma once

// Replacing a file whole: the bytes go to a temporary file in the same folder, are flushed to the
// disk and only then renamed over the target, so a crash or a full disk leaves either the old file
// or the new one, never half of either.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

namespace kelvora {

// What came of a write; `error` says what failed, for the user, when `ok` is false.
struct FileWriteResult {
    bool ok = false;
    std::string error;
    explicit operator bool() const { return ok; }
};

[[nodiscard]] inline FileWriteResult WriteFileAtomically(const std::filesystem::path& target,
                                                         std::string_view bytes)
{
    const auto failure = [&](const std::string& step, int code) {
        return FileWriteResult{false, "Não foi possível gravar o arquivo \"" + target.string()
                                          + "\" (" + step + ": " + std::strerror(code) + ")."};
    };
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");

    // A name no other writer in this process or another one uses at the same moment.
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder / ("." + target.filename().string() + ".tmp-"
                              + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return failure("criar o arquivo temporário", errno);
    }
    if (fd < 0) return failure("criar o arquivo temporário", EEXIST);

    const auto abandon = [&](const std::string& step) {
        const int code = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.c_str());
        return failure(step, code);
    };

    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return abandon("escrever");
        }
        written += static_cast<std::size_t>(n);
    }
    // The new file keeps the permissions of the one it replaces.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);
    if (::fsync(fd) != 0) return abandon("descarregar no disco");
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return abandon("fechar");
    if (::rename(temporary.c_str(), target.c_str()) != 0) return abandon("substituir");

    // Makes the rename itself durable. Some file systems cannot sync a folder; the file is in
    // place by now, so that is not reported as a failed write.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return FileWriteResult{true, {}};
}

}  // namespace kelvora
