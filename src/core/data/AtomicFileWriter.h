#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kelvora {

// Replaces a file whole or not at all: the bytes go to a temporary file in the same folder,
// which is flushed to disk (fsync) and then renamed over the target, and the folder is synced.
// Any failure removes the temporary file, leaves the old file as it was and is reported.
class AtomicFileWriter {
public:
    virtual ~AtomicFileWriter() = default;

    // Empty on success; otherwise the reason, in Portuguese ("disco cheio").
    std::optional<std::string> Write(const std::filesystem::path& target,
                                     std::string_view bytes) const;

protected:
    // The steps a test can make fail. Each returns 0 on success or an errno value.
    // Writes up to `size` bytes to the open descriptor; `written` gets how many went out.
    virtual int WriteSome(int fd, const char* data, std::size_t size, std::size_t& written) const;
    virtual int SyncFile(int fd) const;
    virtual int RenameFile(const std::filesystem::path& from,
                           const std::filesystem::path& to) const;
};

// A writer for tests that fails like a full disk after `failAfterBytes` bytes (ENOSPC), or at
// the sync or the rename when asked. The temporary file really is written up to the failure.
class FailingFileWriter : public AtomicFileWriter {
public:
    std::optional<std::size_t> failAfterBytes;  // bytes accepted before the failure; empty = none
    bool failSync = false;                      // fsync reports EIO
    bool failRename = false;                    // rename reports EACCES

protected:
    int WriteSome(int fd, const char* data, std::size_t size, std::size_t& written) const override;
    int SyncFile(int fd) const override;
    int RenameFile(const std::filesystem::path& from,
                   const std::filesystem::path& to) const override;

private:
    mutable std::size_t total_ = 0;
};

}  // namespace kelvora
