#include "data/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kelvora {

DataFolderLock::~DataFolderLock()
{
    Release();
}

DataFolderLock::Outcome DataFolderLock::Acquire(const std::filesystem::path& folder,
                                                std::string* reason)
{
    if (Held()) return Outcome::Acquired;
    const std::filesystem::path file = folder / kLockFileName;
    // O_CLOEXEC: a program started from here (the backup scripts) must not inherit the lock.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (reason) *reason = std::strerror(errno);
        return Outcome::Unavailable;
    }
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Outcome::InUse;
        if (reason) *reason = std::strerror(error);
        return Outcome::Unavailable;
    }
    fd_ = fd;
    return Outcome::Acquired;
}

void DataFolderLock::Release()
{
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

}  // namespace kelvora
