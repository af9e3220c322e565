#pragma once

#include <random>
#include <string>

#include "app/ConfigurationFile.h"

namespace kelvora {

// The install key: four groups of six upper-case hexadecimal digits joined by "-"
// ("0A1B2C-3D4E5F-000000-FFFFFE", 27 characters), each group drawn below 16 777 215.
std::string GenerateInstallKey(std::mt19937& random);

struct InstallKeyResult {
    std::string key;       // the key in use after the call
    bool generated = false;  // true when a new key was made (and written, see `saved`)
    FileWriteResult saved;   // the write of a new key; ok when no key had to be written
};

// Reads "Chave"; when it holds fewer than 24 characters a new key replaces it in the file. A key
// of 24 characters or more is kept as it is, whatever it holds.
[[nodiscard]] InstallKeyResult EnsureInstallKey(ConfigurationFile& configuration,
                                                std::mt19937& random);

}  // namespace kelvora
