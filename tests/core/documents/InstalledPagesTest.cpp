#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "common/Encoding.h"
#include "documents/DocumentService.h"
#include "support/TempFolder.h"

using namespace kelvora;
using kelvora::test::ReadFileBytes;

namespace {

const std::filesystem::path kSource = KELVORA_SOURCE_DIR;
const std::filesystem::path kInstall = kSource / "install";

std::set<std::string> Matches(const std::string& text, const std::regex& pattern, int group = 0)
{
    std::set<std::string> found;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), pattern); m != std::sregex_iterator(); ++m)
        found.insert((*m)[group].str());
    return found;
}

// Every "{...}" of a text: the placeholders of a page, or what a fill left in it.
std::set<std::string> Placeholders(const std::string& text)
{
    static const std::regex placeholder(R"(\{[^{}]*\})");
    return Matches(text, placeholder);
}

// The placeholders the fillers name: every "{...}" inside a string of the core's sources. A
// template's placeholder that no filler names is a typo or a value no filler gives.
const std::set<std::string>& PlaceholdersOfTheFillers()
{
    static const std::set<std::string> known = [] {
        static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource / "src/core")) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") continue;
            for (const std::string& text : Matches(ReadFileBytes(entry.path()), literal, 1))
                names.merge(Placeholders(text));
        }
        return names;
    }();
    return known;
}

// The placeholders the common fill gives (it fills some in either letter case, so only their
// written form is sure to be its own).
const std::set<std::string>& CommonPlaceholders()
{
    static const std::set<std::string> common =
        Placeholders(ReadFileBytes(kSource / "src/core/documents/CommonPlaceholders.cpp"));
    return common;
}

// The pages the program names in its sources ("modelos\\ReciboSalario.html", "help/TextoCEI.html").
std::set<std::string> PagesTheProgramNames()
{
    static const std::regex page(R"re("(modelos|help)(?:\\\\|\\|/)([A-Za-z0-9_.-]+\.(?:html|dat))")re");
    std::set<std::string> pages;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource / "src")) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        // The captures write their own demonstration page before they show it.
        if (entry.path().filename() == "Captures.cpp") continue;
        const std::string text = ReadFileBytes(entry.path());
        for (auto m = std::sregex_iterator(text.begin(), text.end(), page); m != std::sregex_iterator(); ++m)
            pages.insert((*m)[1].str() + "/" + (*m)[2].str());
    }
    return pages;
}

// Demonstration data with every common field filled, so that a placeholder the common fill
// knows leaves nothing behind.
CommonDocumentData DemoData()
{
    CommonDocumentData data;
    auto& employer = data.employer;
    employer = {"ANA LÚCIA PEREIRA", "brasileira", "casada", "SSP", "PE", "1234567", "123.456.789-09",
                "12345678901", "Rua das Acácias, 120", "Boa Viagem", "Recife", "(81) 3333-4444",
                "51020-030", "PE", "FEM."};
    auto& employee = data.employee;
    employee = {"JOSÉ CARLOS DE OLIVEIRA", "brasileiro", "solteiro", "123456", "00012", "PE", "987.654.321-00",
                "123.45678.90-0", "123.45678.90-0", "Rua do Sol, 45", "Pina", "Recife", "PE", "51011-000",
                "MARIA DE OLIVEIRA", EncodeDate(1980, 4, 2), "MASC."};
    data.contract.salario = Money::FromReais(1621);
    data.contract.admissao = EncodeDate(2024, 2, 1);
    data.contract.experiencia = "S";
    data.contract.tipoEstab = "Residência";
    data.contract.cargo = "5121-05 - EMPREGADO DOMÉSTICO NOS SERVIÇOS GERAIS";
    data.contract.cidade = "Recife";
    data.contract.diasExp = 45;
    data.contract.experience = {90, 45, 45};
    data.today = EncodeDate(2026, 3, 10);
    data.currentSalary = Money::FromReais(1621);
    return data;
}

bool IsAscii(const std::string& bytes)
{
    for (unsigned char c : bytes)
        if (c > 0x7F) return false;
    return true;
}

}  // namespace

// Every page and line template installed, as the program reads and fills them: stored in
// Windows-1252 (a page declares it and reads as Portuguese), a help page shown as it is (no
// placeholder), a template's placeholders each named by some filler, and after the common fill
// with demonstration data nothing left that no filler would fill.
TEST(InstalledPages, EveryPageAndLineTemplate)
{
    test::TempFolder app;
    DocumentService service(app.Path(), app.Path(), DemoData);
    std::size_t pages = 0;
    for (const char* folder : {"modelos", "help"}) {
        std::filesystem::create_directories(app.Path() / folder);
        for (const auto& entry : std::filesystem::directory_iterator(kInstall / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".html" && extension != ".dat") continue;
            ++pages;
            const std::string name = std::string(folder) + "/" + entry.path().filename().string();
            const std::string bytes = ReadFileBytes(entry.path());
            if (extension == ".html") {
                EXPECT_NE(bytes.find("charset=windows-1252"), std::string::npos) << name;
                EXPECT_FALSE(IsValidUtf8(bytes)) << name << " is not Windows-1252";
                const std::string text = Cp1252ToUtf8(bytes);
                EXPECT_NE(text.find_first_of("ãçéêóõíáúâôÃÇÉÊÓÕÍÁÚÂÔ"), std::string::npos) << name;
            } else {
                // A line template holds no letter outside ASCII, or holds it in Windows-1252.
                EXPECT_TRUE(IsAscii(bytes) || !IsValidUtf8(bytes)) << name << " is not Windows-1252";
            }
            if (std::string(folder) == "help") {
                EXPECT_EQ(bytes.find('{'), std::string::npos) << name << ": a help page is shown as it is";
                continue;
            }
            const std::string text = Cp1252ToUtf8(bytes);
            for (const std::string& placeholder : Placeholders(text)) {
                const bool gendered = placeholder.starts_with("{D:") || placeholder.starts_with("{E:");
                EXPECT_TRUE(gendered || PlaceholdersOfTheFillers().contains(placeholder))
                    << name << ": no filler names " << placeholder;
            }
            if (extension != ".html") continue;
            std::filesystem::copy_file(entry.path(), app.Path() / folder / entry.path().filename());
            service.SetDocumentCode("");
            const DocumentService::Page page = service.ShowDocument(name);
            ASSERT_TRUE(page.ok) << name << ": " << page.error;
            const std::string filled = Cp1252ToUtf8(ReadFileBytes(page.file));
            for (const std::string& left : Placeholders(filled)) {
                EXPECT_TRUE(PlaceholdersOfTheFillers().contains(left) && !CommonPlaceholders().contains(left))
                    << name << ": " << left << " left after the common fill";
            }
        }
    }
    EXPECT_GE(pages, 50u);
    EXPECT_GE(CommonPlaceholders().size(), 50u);
    // Every page the program opens is installed.
    const std::set<std::string> named = PagesTheProgramNames();
    EXPECT_GE(named.size(), 30u);
    for (const std::string& page : named)
        EXPECT_TRUE(std::filesystem::exists(kInstall / page)) << page << " is named by the program but not installed";
}
