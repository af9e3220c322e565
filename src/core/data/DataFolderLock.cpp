#include "data/DataFolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "common/SystemErrorText.h"

namespace kelvora {

DataFolderLock::~DataFolderLock()
{
    Release();
}

int DataFolderLock::OpenLockFile(const std::filesystem::path& file, int flags) const
{
    return ::open(file.c_str(), flags, 0644);
}

DataFolderLock::Outcome DataFolderLock::Acquire(const std::filesystem::path& folder,
                                                std::string* reason)
{
    if (Held()) return Outcome::Acquired;
    const std::filesystem::path file = folder / kLockFileName;
    // O_CLOEXEC: a program started from here (the backup scripts) must not inherit the lock.
    int fd = OpenLockFile(file, O_RDWR | O_CREAT | O_CLOEXEC);
    if (fd < 0) {
        // Nothing is ever written to the lock file: reading it is enough to lock it.
        const int writeError = errno;
        fd = OpenLockFile(file, O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            if (reason) *reason = SystemErrorText(writeError);
            return Outcome::Unavailable;
        }
    }
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Outcome::InUse;
        if (reason) *reason = SystemErrorText(error);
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

void DataFolderLock::TakeOver(DataFolderLock& other)
{
    if (&other == this) return;
    Release();
    fd_ = other.fd_;
    other.fd_ = -1;
}

}  // namespace kelvora
