#include <gtest/gtest.h>

#include "documents/DocumentService.h"
#include "documents/PlaceholderValue.h"
#include "support/TempFolder.h"

using namespace kelvora;
using kelvora::test::ReadFileBytes;
using kelvora::test::TempFolder;

namespace {

CommonDocumentData Data()
{
    CommonDocumentData data;
    data.employee.nome = "JOSÉ";
    data.contract.experiencia = "S";
    return data;
}

}  // namespace

TEST(DocumentService, FillsATemplateAndWritesDocumentoBesideIt)
{
    TempFolder app;
    app.Write("modelos/Recibo.html", "<p>{D_Nome}</p>\r\n<p>{VALOR}</p>\r\n");
    DocumentService service(app.Path(), Data);
    int calls = 0;
    service.RegisterFiller("CCH", [&](DocumentLines& lines) {
        ++calls;
        std::string text = JoinLines(lines);
        ReplacePlaceholder(text, "{VALOR}", PlaceholderValue::Data("1 < 2"));
        lines = SplitLines(text);
    });
    service.SetDocumentCode("CCH");

    const auto page = service.ShowDocument("modelos\\Recibo.html");
    ASSERT_TRUE(page.ok) << page.error;
    EXPECT_EQ(page.file, app.Path() / "modelos" / "Documento.html");
    EXPECT_FALSE(page.showNavigation);
    EXPECT_EQ(calls, 1);
    // Windows-1252 on disk, CR LF line ends.
    EXPECT_EQ(ReadFileBytes(page.file), "<p>JOS\xC9</p>\r\n<p>1 &lt; 2</p>\r\n");
}

TEST(DocumentService, UnknownOrEmptyCodeFillsTheCommonPlaceholdersOnly)
{
    TempFolder app;
    app.Write("modelos/Contrato.html", "{D_Nome} {VALOR}");
    DocumentService service(app.Path(), Data);
    bool called = false;
    service.RegisterFiller("CCH", [&](DocumentLines&) { called = true; });
    for (const char* code : {"", "cch", "XYZ"}) {
        service.SetDocumentCode(code);
        const auto page = service.ShowDocument("modelos/Contrato.html");
        ASSERT_TRUE(page.ok) << code;
        EXPECT_EQ(ReadFileBytes(page.file), "JOS\xC9 {VALOR}\r\n") << code;
    }
    EXPECT_FALSE(called);
}

TEST(DocumentService, HelpPagesAreShownAsTheyAre)
{
    TempFolder app;
    app.Write("help/NewFAQ1.html", "{D_Nome}");
    app.Write("help/TextoCEI.html", "cei");
    DocumentService service(app.Path(), Data);

    const auto faq = service.ShowDocument("help\\NewFAQ1.html");
    ASSERT_TRUE(faq.ok);
    EXPECT_EQ(faq.file, app.Path() / "help" / "NewFAQ1.html");
    EXPECT_TRUE(faq.showNavigation);
    EXPECT_EQ(ReadFileBytes(faq.file), "{D_Nome}");

    const auto cei = service.ShowDocument("help/TextoCEI.html");
    ASSERT_TRUE(cei.ok);
    EXPECT_FALSE(cei.showNavigation);
    EXPECT_FALSE(std::filesystem::exists(app.Path() / "help" / "Documento.html"));
}

TEST(DocumentService, AMissingTemplateIsReportedAndNothingIsWritten)
{
    TempFolder app;
    DocumentService service(app.Path(), Data);
    const auto page = service.ShowDocument("modelos/NaoExiste.html");
    EXPECT_FALSE(page.ok);
    EXPECT_NE(page.error.find("NaoExiste.html"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(app.Path() / "modelos" / "Documento.html"));
    EXPECT_FALSE(service.ShowDocument("help/Falta.html").ok);
}

TEST(DocumentLines, JoinAndSplitAreInverse)
{
    const DocumentLines lines = {"a", "", "b", ""};
    EXPECT_EQ(SplitLines(JoinLines(lines)), lines);
    EXPECT_EQ(SplitLines("a\r\nb\rc\nd"), DocumentLines({"a", "b", "c", "d"}));
}
