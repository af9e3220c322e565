#pragma once

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Whether `name` is the name Write gives the temporary file of a target named `targetName`: a
// dot, the target's name, ".tmp-" and the six letters or digits the system picks
// (".Folha.xml.tmp-a1B2c3").
bool IsTemporaryFileName(std::string_view name, std::string_view targetName);

// Removes the temporary files that writes of the targets named `targetNames` left in `folder`
// when they were cut short (the program killed or crashed half way): regular files whose names
// are exactly of the form above, nothing else. Only while no write into the folder can be under
// way (its lock held). Returns how many were removed.
int RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder,
                                 const std::vector<std::string>& targetNames);

// A writer for tests that fails like a full disk after `failAfterBytes` bytes (ENOSPC), or at
// the sync or the rename when asked. The temporary file really is written up to the failure.
class FailingFileWriter : public AtomicFileWriter {
public:
    std::optional<std::size_t> failAfterBytes;  // bytes accepted before the failure; empty = none
    bool failSync = false;                      // fsync reports EIO
    bool failRename = false;                    // rename reports renameError
    int renameError = EACCES;                   // the errno value of a failed rename

protected:
    int WriteSome(int fd, const char* data, std::size_t size, std::size_t& written) const override;
    int SyncFile(int fd) const override;
    int RenameFile(const std::filesystem::path& from,
                   const std::filesystem::path& to) const override;

private:
    mutable std::size_t total_ = 0;
};

}  // namespace kelvora
