#pragma once

#include <filesystem>
#include <string>

namespace kelvora {

// Keeps a second copy of the program from working on the same data folder: an advisory lock
// (flock) on a lock file in the folder, held from Acquire until Release or destruction. The
// operating system drops the lock when the holding process ends in any way, so a crash never
// leaves a lock behind that blocks the next start; the lock file itself stays and is harmless.
//
// flock needs no write access, so a lock file this user may only read (left by another user
// with mode 0644, or on a read-only disk) still gives the lock, through a read-only descriptor.
class DataFolderLock {
public:
    enum class Outcome {
        Acquired,     // this object holds the lock
        InUse,        // another open of the folder holds it (another process or cursor set)
        Unavailable,  // the lock file could neither be created nor opened, or not locked
    };

    static constexpr const char* kLockFileName = "kelvora.lock";

    DataFolderLock() = default;
    virtual ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Tries once, without waiting. `reason` gets the system's reason for Unavailable, in
    // Portuguese.
    Outcome Acquire(const std::filesystem::path& folder, std::string* reason = nullptr);
    void Release();
    // Takes over the lock `other` holds (which then holds none): the lock is never let go
    // between the two. Whatever this held before is released first.
    void TakeOver(DataFolderLock& other);
    bool Held() const { return fd_ >= 0; }

protected:
    // open(2) of the lock file with these flags: the descriptor, or -1 with errno set. Tests
    // replace it to stand for a file the user may not write, which root could write anyway.
    virtual int OpenLockFile(const std::filesystem::path& file, int flags) const;

private:
    int fd_ = -1;
};

}  // namespace kelvora
