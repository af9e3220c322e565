#include "data/AtomicFileWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvora {

namespace {

std::string ErrnoText(int error)
{
    switch (error) {
    case ENOSPC: return "disco cheio";
    case EDQUOT: return "cota de disco excedida";
    case EACCES:
    case EPERM: return "permissão negada";
    case EROFS: return "o disco é somente leitura";
    case ENOENT: return "a pasta não existe";
    case EIO: return "erro de entrada e saída";
    default: return std::strerror(error);
    }
}

// The folder's entry for the new name reaches the disk only when the folder itself is synced.
void SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::string> AtomicFileWriter::Write(const std::filesystem::path& target,
                                                   std::string_view bytes) const
{
    const std::filesystem::path folder = target.parent_path();
    std::string pattern = (folder / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return "não foi possível criar o arquivo temporário: " + ErrnoText(errno);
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
        return step + ": " + ErrnoText(error);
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
        return "falha ao gravar: " + ErrnoText(error);
    }
    if (const int error = RenameFile(temporary, target); error != 0) {
        ::unlink(temporary.c_str());
        return "falha ao substituir o arquivo: " + ErrnoText(error);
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
    return failRename ? EACCES : AtomicFileWriter::RenameFile(from, to);
}

}  // namespace kelvora
