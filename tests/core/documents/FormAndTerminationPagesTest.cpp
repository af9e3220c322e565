#include <gtest/gtest.h>

#include <filesystem>

#include "common/Encoding.h"
#include "support/TempFolder.h"

using namespace kelvora;

// The forms' and the termination's templates and help pages are installed, declare
// Windows-1252 and are written in it; the help pages are shown as they are, so no placeholder
// may wait in them for a fill.
TEST(InstalledPagesTest, TheFormsAndTerminationPagesAreInstalledInWindows1252)
{
    const std::filesystem::path install = std::filesystem::path(KELVORA_SOURCE_DIR) / "install";
    for (const char* page :
         {"modelos/Advertencia.html", "modelos/CTPS_Entrega.html", "modelos/CTPS_Devolucao.html",
          "modelos/Dependentes.html", "modelos/ValeTransporte_Opcao.html", "modelos/ValeTransporte_Nao_Opcao.html",
          "modelos/ReciboValeTransportes.html", "modelos/AvisoPrevioEmp.html", "modelos/AvisoDemissao.html",
          "modelos/PedeDemissao_comAVP.html", "modelos/PedeDemissao_semAVP.html", "modelos/PedeDemissao_dispAVP.html",
          "modelos/ComunicadoJustaCausa.html", "modelos/TRCT_g.html", "modelos/GRFC4.html",
          "modelos/DemonstrativoDAERescisao.html", "help/AjudaRescisao.html", "help/RescisaoSemJustaCausa.html",
          "help/RescisaoPedido.html", "help/RescisaoFalec.html", "help/RescisaoAposent.html"}) {
        const std::filesystem::path file = install / page;
        ASSERT_TRUE(std::filesystem::exists(file)) << page;
        const std::string bytes = test::ReadFileBytes(file);
        EXPECT_NE(bytes.find("charset=windows-1252"), std::string::npos) << page;
        EXPECT_FALSE(IsValidUtf8(bytes)) << page << " is not Windows-1252";
        if (std::string(page).rfind("help/", 0) == 0) EXPECT_EQ(bytes.find('{'), std::string::npos) << page;
    }
}
