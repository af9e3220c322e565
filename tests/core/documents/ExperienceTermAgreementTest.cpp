#include <gtest/gtest.h>

#include <regex>

#include "documents/WorkCardAnnotations.h"
#include "support/ContextFolder.h"

using namespace kelvora;

namespace {

// One contract, admitted on 1 March 2011 with the term `prazo`, as the printed hiring contract
// and the work card's experience clause each show it.
struct BothPages {
    std::string contract;  // the filled hiring contract, tags and line breaks taken out
    std::string workCard;  // the clause lines of the work card, joined with blanks
};

std::string PlainText(const std::string& html)
{
    std::string text = std::regex_replace(html, std::regex("<[^>]*>"), "");
    return std::regex_replace(text, std::regex("\\s+"), " ");
}

BothPages FillBoth(const std::string& prazo)
{
    test::ContextFolder folder;
    EXPECT_TRUE(folder.ok);
    folder.AddEmployer("ANA PAULA");
    const int maria = folder.AddEmployee("MARIA");
    EXPECT_TRUE(folder.AddContract(maria, EncodeDate(2011, 3, 1), Money::FromReais(545), prazo));
    EXPECT_TRUE(folder.SelectEmployee(maria));

    std::filesystem::create_directories(folder.paths.TemplatesDir());
    std::filesystem::copy_file(std::filesystem::path(KELVORA_SOURCE_DIR) / "install/modelos/ContratoTrab.html",
                               folder.paths.TemplatesDir() / "ContratoTrab.html");
    DocumentService& documents = folder.context->documents;
    documents.ClearDocumentCode();
    const DocumentService::Page page = documents.ShowDocument("modelos\\ContratoTrab.html");
    EXPECT_TRUE(page.ok) << page.error;

    BothPages both;
    both.contract = PlainText(JoinLines(documents.Lines()));
    const WorkCardRequest request = ContractWorkCardRequest(folder.DM().tblCONTRATO);
    for (const std::string& line : ExperienceClauseLines(request.startDate, request.term, "CAMPINAS"))
        both.workCard += line + " ";
    return both;
}

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

}  // namespace

TEST(ExperienceTermAgreement, TheContractAndTheWorkCardNameTheSamePeriodAndExtension)
{
    struct Case {
        const char* prazo;
        const char* firstPeriod;  // the days of the first period, in words
        const char* firstEnd;     // its last day
        const char* extension;    // the days of the extension; empty when there is none
    };
    const Case cases[] = {
        {"90 dias (45 + 45)", "45 (quarenta e cinco) dias", "14 de ABRIL de 2011", "45 (quarenta e cinco) dias"},
        {"60 dias (30 + 30)", "30 (trinta) dias", "30 de MARÇO de 2011", "30 (trinta) dias"},
        {"90 dias (30 + 60)", "30 (trinta) dias", "30 de MARÇO de 2011", "60 (sessenta) dias"},
        {"90 dias", "90 (noventa) dias", "29 de MAIO de 2011", ""},
        {"60 dias ", "60 (sessenta) dias", "29 de ABRIL de 2011", ""},
    };
    for (const Case& c : cases) {
        const BothPages both = FillBoth(c.prazo);
        SCOPED_TRACE(c.prazo);
        EXPECT_TRUE(Has(both.workCard, std::string("de duração de ") + c.firstPeriod)) << both.workCard;
        EXPECT_TRUE(Has(both.workCard, std::string("até ") + c.firstEnd)) << both.workCard;
        EXPECT_TRUE(Has(both.contract, std::string("pelo prazo de ") + c.firstPeriod)) << both.contract;
        EXPECT_TRUE(Has(both.contract, c.firstEnd)) << both.contract;
        const std::string extension = std::string("prorrogado automaticamente por mais ") + c.extension;
        if (*c.extension) {
            EXPECT_TRUE(Has(both.workCard, extension)) << both.workCard;
            EXPECT_TRUE(Has(both.contract, extension)) << both.contract;
        } else {
            EXPECT_FALSE(Has(both.workCard, "prorroga")) << both.workCard;
            EXPECT_FALSE(Has(both.contract, "prorroga")) << both.contract;
        }
    }
}
