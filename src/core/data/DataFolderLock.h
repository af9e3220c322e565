#pragma once

#include <filesystem>
#include <string>

namespace kelvora {

// Keeps a second copy of the program from working on the same data folder: an advisory lock
// (flock) on a lock file in the folder, held from Acquire until Release or destruction. The
// operating system drops the lock when the holding process ends in any way, so a crash never
// leaves a lock behind that blocks the next start; the lock file itself stays and is harmless.
class DataFolderLock {
public:
    enum class Outcome {
        Acquired,     // this object holds the lock
        InUse,        // another open of the folder holds it (another process or cursor set)
        Unavailable,  // the lock file could not be created or locked (read-only folder...)
    };

    static constexpr const char* kLockFileName = "kelvora.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Tries once, without waiting. `reason` gets the system's reason for Unavailable.
    Outcome Acquire(const std::filesystem::path& folder, std::string* reason = nullptr);
    void Release();
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace kelvora
