#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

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

TEST(DocumentService, FillsATemplateAndWritesDocumentoInTheUsersFolder)
{
    TempFolder app;
    TempFolder user;
    app.Write("modelos/Recibo.html", "<p>{D_Nome}</p>\r\n<p>{VALOR}</p>\r\n");
    DocumentService service(app.Path(), user.Path(), Data);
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
    EXPECT_EQ(page.file, user.Path() / "Documento.html");
    EXPECT_FALSE(std::filesystem::exists(app.Path() / "modelos" / "Documento.html"));
    EXPECT_FALSE(page.showNavigation);
    EXPECT_EQ(calls, 1);
    // Windows-1252 on disk, CR LF line ends.
    EXPECT_EQ(ReadFileBytes(page.file), "<p>JOS\xC9</p>\r\n<p>1 &lt; 2</p>\r\n");
}

TEST(DocumentService, UnknownOrEmptyCodeFillsTheCommonPlaceholdersOnly)
{
    TempFolder app;
    app.Write("modelos/Contrato.html", "{D_Nome} {VALOR}");
    DocumentService service(app.Path(), app.Path(), Data);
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
    DocumentService service(app.Path(), app.Path(), Data);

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
    DocumentService service(app.Path(), app.Path(), Data);
    const auto page = service.ShowDocument("modelos/NaoExiste.html");
    EXPECT_FALSE(page.ok);
    EXPECT_NE(page.error.find("NaoExiste.html"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(app.Path() / "modelos" / "Documento.html"));
    EXPECT_FALSE(service.ShowDocument("help/Falta.html").ok);
}

// An installed program folder belongs to the system: showing a document writes nothing in it, and
// a user's folder that does not exist yet is made.
TEST(DocumentService, AReadOnlyProgramFolderStaysAsItWas)
{
    TempFolder app;
    TempFolder user;
    app.Write("modelos/Recibo.html", "<p>{D_Nome}</p>");
    const auto listing = [&] {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(app.Path()))
            files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    };
    const auto before = listing();
    using std::filesystem::perms;
    for (const auto& folder : {app.Path() / "modelos", app.Path()})
        std::filesystem::permissions(folder, perms::owner_write | perms::group_write | perms::others_write,
                                     std::filesystem::perm_options::remove);
    DocumentService service(app.Path(), user.Path() / "kelvora", Data);
    const auto page = service.ShowDocument("modelos/Recibo.html");
    for (const auto& folder : {app.Path(), app.Path() / "modelos"})
        std::filesystem::permissions(folder, perms::owner_write, std::filesystem::perm_options::add);
    ASSERT_TRUE(page.ok) << page.error;
    EXPECT_EQ(page.file, user.Path() / "kelvora" / "Documento.html");
    EXPECT_EQ(ReadFileBytes(page.file), "<p>JOS\xC9</p>\r\n");
    EXPECT_EQ(listing(), before);
}

TEST(DocumentLines, JoinAndSplitAreInverse)
{
    const DocumentLines lines = {"a", "", "b", ""};
    EXPECT_EQ(SplitLines(JoinLines(lines)), lines);
    EXPECT_EQ(SplitLines("a\r\nb\rc\nd"), DocumentLines({"a", "b", "c", "d"}));
}

TEST(DocumentLines, CharactersOutsideWindows1252AreWrittenAsCharacterReferences)
{
    // The page on disk is Windows-1252; what it cannot hold goes in as a numeric character
    // reference, which the browser shows as the character (as the tables keep them).
    struct Case { const char* line; const char* bytes; };
    const Case cases[] = {
        {"Łukasz", "&#321;ukasz\r\n"},
        {"2 − 1 ‒ 0", "2 &#8722; 1 &#8210; 0\r\n"},                // minus sign, figure dash
        {"a — b € ç", "a \x97 b \x80 \xE7\r\n"},                    // Windows-1252 has these
        {"\xF0\x9F\x98\x80", "&#128512;\r\n"},                       // beyond the first plane
    };
    TempFolder folder;
    for (const Case& c : cases) {
        std::string error;
        ASSERT_TRUE(SaveDocumentLines(folder.Path() / "Documento.html", {c.line}, error)) << error;
        EXPECT_EQ(ReadFileBytes(folder.Path() / "Documento.html"), c.bytes) << c.line;
    }
}

TEST(DocumentLines, ClausesAreNumberedFromTheTop)
{
    DocumentLines lines = {"{Clausula} e {Clausula}", "{clausula}", "", "{Clausula}"};
    NumberClauses(lines);
    EXPECT_EQ(lines, (DocumentLines{"1ª e 2ª", "{clausula}", "", "3ª"}));
}
