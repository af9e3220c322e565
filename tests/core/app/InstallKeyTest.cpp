/*
 * Tests the install key. The key is generated from a seeded std::mt19937 as four groups of six
 * upper-case hex digits joined by hyphens, 27 characters in all. EnsureInstallKey keeps a stored
 * Chave of at least 24 characters and otherwise generates a new one and saves it. Its result holds
 * the key, whether it was generated, and whether saving worked, with error text when it failed.
 */
#include <gtest/gtest.h>

#include <regex>

#include "app/InstallKey.h"
#include "common/Encoding.h"
#include "support/TempFolder.h"

namespace kelvora {
namespace {

using Config = ConfigurationFile;

const std::regex kKeyForm("[0-9A-F]{6}-[0-9A-F]{6}-[0-9A-F]{6}-[0-9A-F]{6}");

TEST(InstallKeyTest, FourGroupsOfSixUpperCaseHexDigits)
{
    std::mt19937 random(2011);
    const std::string key = GenerateInstallKey(random);
    EXPECT_EQ(key.size(), 27u);
    EXPECT_TRUE(std::regex_match(key, kKeyForm)) << key;

    // The same seed gives the same key and another seed a different one, so the key depends only
    // on the generator's state.
    std::mt19937 same(2011);
    EXPECT_EQ(GenerateInstallKey(same), key);
    std::mt19937 other(2012);
    EXPECT_NE(GenerateInstallKey(other), key);
}

TEST(InstallKeyTest, AFirstRunWritesTheKey)
{
    test::TempFolder folder;
    const auto path = folder.Path() / "kelvora.ini";
    std::mt19937 random(7);
    Config config(path);
    const InstallKeyResult result = EnsureInstallKey(config, random);
    EXPECT_TRUE(result.generated);
    EXPECT_TRUE(result.saved);
    EXPECT_TRUE(std::regex_match(result.key, kKeyForm)) << result.key;
    EXPECT_EQ(Config(path).Chave(), result.key);
    // A file written from nothing holds just the Global section and its Chave line, with CRLF line
    // ends.
    EXPECT_EQ(test::ReadFileBytes(path), "[Global]\r\nChave=" + result.key + "\r\n");
}

TEST(InstallKeyTest, OnlyAKeyShorterThan24CharactersIsReplaced)
{
    // The stored value is written to the file through Utf8ToCp1252 and must read back as the same
    // UTF-8 text. Saving is reported as done whether or not the key was replaced.
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {std::string(23, 'A'), true},
        {std::string(24, 'A'), false},
        {"00A1B2-FFFFFE-000000-123ABC", false},
        {"not a key but long enough!", false},
        // Characters, not bytes: 23 "ç" are 46 bytes and still too short.
        {[] { std::string s; for (int i = 0; i < 23; ++i) s += "ç"; return s; }(), true},
    };
    for (const auto& [stored, replaced] : cases) {
        test::TempFolder folder;
        const auto path = folder.Path() / "kelvora.ini";
        folder.Write("kelvora.ini", "[Global]\r\nChave=" + Utf8ToCp1252(stored) + "\r\n");
        Config config(path);
        std::mt19937 random(1);
        const InstallKeyResult result = EnsureInstallKey(config, random);
        EXPECT_EQ(result.generated, replaced) << stored;
        EXPECT_TRUE(result.saved) << stored;
        if (replaced) {
            EXPECT_TRUE(std::regex_match(result.key, kKeyForm)) << result.key;
        } else {
            EXPECT_EQ(result.key, stored);
        }
        EXPECT_EQ(Config(path).Chave(), result.key) << stored;
    }
}

TEST(InstallKeyTest, AKeyThatCannotBeSavedIsReported)
{
    test::TempFolder folder;
    // The parent folder does not exist, so saving fails. The key is still generated, and "saved"
    // is false with a non-empty error.
    Config config(folder.Path() / "missing-folder" / "kelvora.ini");
    std::mt19937 random(3);
    const InstallKeyResult result = EnsureInstallKey(config, random);
    EXPECT_TRUE(result.generated);
    EXPECT_FALSE(result.saved);
    EXPECT_NE(result.saved.error, "");
}

}  // namespace
}  // namespace kelvora
