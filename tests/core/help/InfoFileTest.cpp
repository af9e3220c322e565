#include <gtest/gtest.h>

#include <string>

#include "help/InfoFile.h"
#include "support/TempFolder.h"

using namespace kelvora;

namespace {

struct ParseCase {
    const char* name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> expected;
};

class InfoEntriesTest : public testing::TestWithParam<ParseCase> {};

TEST_P(InfoEntriesTest, CaptionBeforeTheFirstColonTargetAfterIt)
{
    const ParseCase& c = GetParam();
    const std::vector<InfoEntry> entries = ParseInfoEntries(c.text);
    ASSERT_EQ(entries.size(), c.expected.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].caption, c.expected[i].first) << i;
        EXPECT_EQ(entries[i].target, c.expected[i].second) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, InfoEntriesTest,
    testing::Values(
        ParseCase{"blanks_trimmed", "  eSocial Doméstico  :   https://www.esocial.gov.br  \n",
                  {{"eSocial Doméstico", "https://www.esocial.gov.br"}}},
        ParseCase{"colons_stay_in_the_target", "Lei: http://www.planalto.gov.br:80/a:b?c=d\n",
                  {{"Lei", "http://www.planalto.gov.br:80/a:b?c=d"}}},
        ParseCase{"line_without_colon_ignored", "Links úteis\nA: x\n\nsem dois pontos\r\nB:y",
                  {{"A", "x"}, {"B", "y"}}},
        ParseCase{"empty_text", "", {}},
        ParseCase{"empty_caption_and_target_kept", ":\n", {{"", ""}}},
        ParseCase{"crlf_and_lone_cr", "A: 1\r\nB: 2\rC: 3", {{"A", "1"}, {"B", "2"}, {"C", "3"}}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(InfoEntries, LongTargetCutAtAThousandCharacters)
{
    const std::string target(1500, 'x');
    const auto entries = ParseInfoEntries("Longo: " + target);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].target, std::string(1000, 'x'));
}

TEST(InfoEntries, CutNeverSplitsACharacter)
{
    // 999 ASCII then "é" (two bytes): the cut at 1000 would fall inside it.
    const auto entries = ParseInfoEntries("L: " + std::string(999, 'a') + "é" + "zz");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].target, std::string(999, 'a'));
}

TEST(InfoFile, ReadsWindows1252AndUtf8WithMark)
{
    test::TempFolder folder;
    const auto cp1252 = folder.Write("a.txt", "Previd\xEAncia: https://www.gov.br/inss\n");
    const auto utf8 = folder.Write("b.txt", "\xEF\xBB\xBFPrevid\xC3\xAAncia: https://www.gov.br/inss\n");
    for (const auto& file : {cp1252, utf8}) {
        const InfoFile read = ReadInfoFile(file);
        ASSERT_TRUE(read.read) << file;
        ASSERT_EQ(read.entries.size(), 1u);
        EXPECT_EQ(read.entries[0].caption, "Previdência");
    }
}

TEST(InfoFile, MissingFileSaysWhichAndWhy)
{
    test::TempFolder folder;
    const InfoFile read = ReadInfoFile(folder.Path() / "links.txt");
    EXPECT_FALSE(read.read);
    EXPECT_TRUE(read.entries.empty());
    EXPECT_NE(read.error.find("links.txt"), std::string::npos) << read.error;
    EXPECT_NE(read.error.find("ENOENT"), std::string::npos) << read.error;
}

TEST(InfoFile, TargetByCaption)
{
    const auto entries = ParseInfoEntries("Autoria: Equipe\nNúcleo de FGTS: Ana\nAutoria: outra\n");
    EXPECT_EQ(InfoTarget(entries, "Autoria"), "Equipe");
    EXPECT_EQ(InfoTarget(entries, "Núcleo de FGTS"), "Ana");
    EXPECT_EQ(InfoTarget(entries, "Delegado Regional"), "");
}

// The installed links: real public web addresses for household employers, each one a secure
// address the desktop can open.
TEST(InstalledLinks, EveryEntryIsASecureWebAddress)
{
    const InfoFile links = ReadInfoFile(std::filesystem::path(KELVORA_SOURCE_DIR) / "install/conf/links.txt");
    ASSERT_TRUE(links.read) << links.error;
    ASSERT_GE(links.entries.size(), 5u);
    std::string all;
    for (const InfoEntry& entry : links.entries) {
        EXPECT_FALSE(entry.caption.empty());
        EXPECT_TRUE(entry.target.starts_with("https://")) << entry.target;
        EXPECT_EQ(entry.target.find(' '), std::string::npos) << entry.target;
        all += entry.target + "\n";
    }
    for (const char* host : {"esocial.gov.br", "gov.br/receitafederal", "gov.br/inss", "caixa.gov.br",
                             "planalto.gov.br"})
        EXPECT_NE(all.find(host), std::string::npos) << host;
}

// The installed credits name a holder for each of the five roles and the About window's lines.
TEST(InstalledCredits, EveryRoleAndAboutLineHasAText)
{
    const InfoFile credits =
        ReadInfoFile(std::filesystem::path(KELVORA_SOURCE_DIR) / "install/conf/creditos.txt");
    ASSERT_TRUE(credits.read) << credits.error;
    for (const char* caption : {"Delegado Regional", "Seção de Inspeção", "Seção de Relações",
                                "Núcleo de Fiscalização", "Núcleo de FGTS", "Autoria", "Contato",
                                "Direitos", "Sobre"})
        EXPECT_FALSE(InfoTarget(credits.entries, caption).empty()) << caption;
}

}  // namespace
