#include <gtest/gtest.h>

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
        {{"kelvora", "--version"}, 0, "Kelvora Versão 1.2c  [05/07/2011]\n", ""},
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
