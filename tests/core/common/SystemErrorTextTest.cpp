#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <future>

#include "common/SystemErrorText.h"

namespace kelvora {
namespace {

TEST(SystemErrorText, CommonCodesHaveAPortugueseTextAndTheirName)
{
    const struct {
        int error;
        const char* text;
    } cases[] = {
        {ENOSPC, "disco cheio (código ENOSPC)"},
        {EACCES, "permissão negada (código EACCES)"},
        {EPERM, "permissão negada (código EPERM)"},
        {EROFS, "o disco é somente leitura (código EROFS)"},
        {EXDEV, "não é possível mover o arquivo para outro disco (código EXDEV)"},
        {EFBIG, "o arquivo passou do tamanho máximo permitido (código EFBIG)"},
        {EDQUOT, "cota de disco excedida (código EDQUOT)"},
        {EIO, "erro de entrada e saída (código EIO)"},
        {ENOENT, "o arquivo ou a pasta não existe (código ENOENT)"},
        {EEXIST, "o arquivo já existe (código EEXIST)"},
        {EISDIR, "o caminho é uma pasta, não um arquivo (código EISDIR)"},
        {ENOTDIR, "uma parte do caminho não é uma pasta (código ENOTDIR)"},
        {EMFILE, "arquivos abertos demais neste programa (código EMFILE)"},
        {ENAMETOOLONG, "nome de arquivo longo demais (código ENAMETOOLONG)"},
        {EBUSY, "o arquivo ou o disco está em uso (código EBUSY)"},
        {ETXTBSY, "o arquivo está em uso por um programa em execução (código ETXTBSY)"},
        {0, "erro do sistema número 0"},
        {-5, "erro do sistema número -5"},
        {99999, "erro do sistema número 99999"},
    };
    for (const auto& c : cases) EXPECT_EQ(SystemErrorText(c.error), c.text) << c.error;
    EXPECT_EQ(SystemErrorText(ENOLINK), "erro do sistema número " + std::to_string(ENOLINK));
}

TEST(SystemErrorText, NoCodeEverComesOutInTheSystemsEnglish)
{
    for (int error = 1; error < 140; ++error) {
        const std::string text = SystemErrorText(error);
        const std::string english = std::strerror(error);
        EXPECT_EQ(text.find(english), std::string::npos) << error << ": " << text;
        EXPECT_TRUE(text.find("(código E") != std::string::npos
                    || text == "erro do sistema número " + std::to_string(error))
            << text;
    }
}

TEST(SystemErrorText, ErrorCodesOfTheStandardLibraryReadTheSame)
{
    EXPECT_EQ(SystemErrorText(std::make_error_code(std::errc::cross_device_link)),
              "não é possível mover o arquivo para outro disco (código EXDEV)");
    EXPECT_EQ(SystemErrorText(std::error_code(ENOSPC, std::system_category())),
              "disco cheio (código ENOSPC)");
    std::error_code error;
    std::filesystem::create_directory("/proc/kelvora-nao-pode", error);
    ASSERT_TRUE(error);
    EXPECT_EQ(SystemErrorText(error).find(error.message()), std::string::npos);
    EXPECT_EQ(SystemErrorText(std::make_error_code(std::future_errc::no_state)).rfind("erro número ", 0), 0u);
}

}  // namespace
}  // namespace kelvora
