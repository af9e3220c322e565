#include <gtest/gtest.h>

#include <filesystem>

#include "common/Encoding.h"
#include "support/TempFolder.h"

using namespace kelvora;

// The pages the windows open are installed, declare Windows-1252 and are written in it (the
// viewer reads them as such).
TEST(InstalledPagesTest, TheRegistrationPagesAreInstalledInWindows1252)
{
    const std::filesystem::path install = std::filesystem::path(KELVORA_SOURCE_DIR) / "install";
    for (const char* page : {"help/TextoCEI.html", "help/TextoNIT.html", "help/Resp-01-08.html",
                             "help/TextoFGTS.html", "help/NewFAQ1.html", "help/AjudaMapaOcr.html",
                             "help/AjudaContracheque.html", "modelos/ContratoTrab.html"}) {
        const std::filesystem::path file = install / page;
        ASSERT_TRUE(std::filesystem::exists(file)) << page;
        const std::string bytes = test::ReadFileBytes(file);
        EXPECT_NE(bytes.find("charset=windows-1252"), std::string::npos) << page;
        EXPECT_FALSE(IsValidUtf8(bytes)) << page << " is not Windows-1252";
        EXPECT_NE(Cp1252ToUtf8(bytes).find("ã"), std::string::npos) << page;
        // Help pages are shown as they are: no placeholder may wait for a fill.
        if (std::string(page).rfind("help/", 0) == 0) {
            EXPECT_EQ(bytes.find('{'), std::string::npos) << page;
        }
    }
}
