#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "app/CommandLine.h"
#include "app/Version.h"

using namespace kelvora;

TEST(CommandLine, HelpAndVersionAnswerWithoutStartingTheProgram)
{
    struct Case { std::vector<std::string> arguments; std::optional<int> status; const char* out; const char* err; };
    const Case cases[] = {
        {{"kelvora"}, std::nullopt, "", ""},
        {{"kelvora", "--capturas", "/tmp/x"}, std::nullopt, "", ""},
        {{"kelvora", "--sair-ao-mostrar"}, std::nullopt, "", ""},
        {{"kelvora", "--version"}, 0, "Kelvora Versão " KELVORA_PROJECT_VERSION "  [", ""},
        {{"kelvora", "--help"}, 0, "Uso: kelvora [opção]", ""},
        {{"kelvora", "-h"}, 0, "Uso: kelvora [opção]", ""},
        {{"kelvora", "--ajuda-me"}, 2, "", "kelvora: opção desconhecida: --ajuda-me\n\nUso: kelvora [opção]"},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(AnswerInformationOptions(c.arguments, out, err), c.status) << c.arguments.back();
        EXPECT_TRUE(out.str().starts_with(c.out)) << out.str();
        EXPECT_TRUE(err.str().starts_with(c.err)) << err.str();
        if (std::string(c.out).empty()) EXPECT_EQ(out.str(), "");
        if (std::string(c.err).empty()) EXPECT_EQ(err.str(), "");
    }
}

TEST(Version, IsTheProjectsVersionAndTheDayOfTheBuild)
{
    EXPECT_EQ(ProgramVersion(), KELVORA_PROJECT_VERSION);
    const std::string day = BuildDate();
    ASSERT_EQ(day.size(), 10u) << day;
    int d = 0, m = 0, y = 0;
    ASSERT_EQ(std::sscanf(day.c_str(), "%2d/%2d/%4d", &d, &m, &y), 3) << day;
    EXPECT_TRUE(d >= 1 && d <= 31 && m >= 1 && m <= 12 && y >= 2026) << day;
    EXPECT_EQ(VersionCaption(), "Kelvora " + ProgramVersion() + " (" + day + ")");
    EXPECT_EQ(VersionLine(), "Kelvora Versão " + ProgramVersion() + "  [" + day + "]");
    std::ostringstream out, err;
    EXPECT_EQ(AnswerInformationOptions({"kelvora", "--version"}, out, err), 0);
    EXPECT_EQ(out.str(), VersionLine() + "\n");
}
