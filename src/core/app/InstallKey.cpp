#include "app/InstallKey.h"

#include <cstdio>

namespace kelvora {

namespace {

constexpr int kMinimumKeyLength = 24;

// Characters, not bytes: the file's text is UTF-8 in memory.
std::size_t CharacterCount(const std::string& text)
{
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

std::string GenerateInstallKey(std::mt19937& random)
{
    std::uniform_int_distribution<std::uint32_t> group(0, 16777214);
    std::string key;
    for (int i = 0; i < 4; ++i) {
        char text[8];
        std::snprintf(text, sizeof text, "%.6X", static_cast<unsigned>(group(random)));
        if (i > 0) key += '-';
        key += text;
    }
    return key;
}

InstallKeyResult EnsureInstallKey(ConfigurationFile& configuration, std::mt19937& random)
{
    InstallKeyResult result;
    result.key = configuration.Chave();
    if (CharacterCount(result.key) >= kMinimumKeyLength) {
        result.saved.ok = true;
        return result;
    }
    result.key = GenerateInstallKey(random);
    result.generated = true;
    result.saved = configuration.WriteString(ConfigurationFile::kSection,
                                             ConfigurationFile::kChave, result.key);
    return result;
}

}  // namespace kelvora
