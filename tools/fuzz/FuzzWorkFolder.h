#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace kelvora::fuzz {

// A folder of this process, in memory where there is one (/dev/shm), removed when the process
// ends: "<base>/<stem>-<pid>".
struct WorkFolder {
    std::filesystem::path folder;
    explicit WorkFolder(const std::string& stem)
    {
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                               ? "/dev/shm" : std::filesystem::temp_directory_path();
        folder = base / (stem + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    ~WorkFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

}  // namespace kelvora::fuzz
