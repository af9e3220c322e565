#include <gtest/gtest.h>

#include "core/thirteenth/ThirteenthFixture.h"
#include "documents/DocumentLines.h"
#include "thirteenth/ThirteenthDocuments.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

class ThirteenthDocumentsTest : public ThirteenthFixture {
protected:
    ThirteenthDocumentInputs inputs;

    // The page of `code` over `templateText`, filled as the viewer fills it, after the inputs are
    // gathered as the window gathers them (unless `gatherFirst` is false).
    std::string Fill(const std::string& code, const std::string& templateText, bool gatherFirst = true)
    {
        DocumentLines lines = SplitLines(templateText);
        if (gatherFirst) inputs = GatherThirteenthDocumentInputs(*context, *thirteenth);
        RegisterThirteenthDocumentFillers(context->documents, inputs);
        context->documents.SetDocumentCode(code);
        const std::filesystem::path modelos = paths.appDir / "modelos";
        std::filesystem::create_directories(modelos);
        std::ofstream(modelos / "t.html") << templateText;
        const DocumentService::Page page = context->documents.ShowDocument("modelos/t.html");
        EXPECT_TRUE(page.ok) << page.error;
        return JoinLines(context->documents.Lines());
    }
};

const char* kReceiptTokens =
    "{Data1}|{Data2}|{TxtSemINSS}|{VlrSemINSS}|{Valor1}|{SValor1}|{DecTerc}|{Bruto}|{Liquido}|{INSS}|{IRRF}|"
    "{TOTDEB}|{TOTCRE}|{Ano}|{VLiquido}";

}  // namespace

// The settlement receipt of an advance paid with a vacation: "--??--" for the first date, the
// December date in long form, credits − debits = the net.
TEST_F(ThirteenthDocumentsTest, TheSettlementReceiptWithTheVacationsAdvance)
{
    Hire(D(21, 12, 2011), D(1, 2, 2010), M("1500"));
    advances[2011] = VacationAdvance{D(4, 7, 2011), M("1000")};
    ThirteenthSalary& t = Thirteenth();
    SaveBoth(t, 2011, "", "20/12/2011");
    ASSERT_TRUE(t.SaveBeforeDocument());
    EXPECT_EQ(Fill(kThirteenthReceiptCode, kReceiptTokens),
              "--??--|20 de dezembro de 2011|||1.000,00|R$ 1.000,00 (um mil reais)|1.500,00|1.500,00|365,00|135,00|"
              "0,00|1.135,00|1.500,00|2011|R$ 365,00 (trezentos e sessenta e cinco reais)");
}

// The employer bearing the INSS: it is credited back, so credits − debits is still the net.
TEST_F(ThirteenthDocumentsTest, TheReceiptCreditsTheINSSTheEmployerBears)
{
    Hire(D(21, 12, 2011), D(1, 2, 2010), M("3000"));
    ThirteenthSalary& t = Thirteenth();
    SaveBoth(t, 2011, "30/11/2011", "20/12/2011");
    t.SetWithoutINSS(true);
    ASSERT_TRUE(t.Save());
    ASSERT_TRUE(t.SaveBeforeDocument());
    EXPECT_EQ(Fill(kThirteenthReceiptCode, "{Data1}|{TxtSemINSS}|{VlrSemINSS}|{TOTCRE}|{TOTDEB}|{Liquido}"),
              "30 de novembro de 2011|Restituição INSS|330,00|3.330,00|1.936,92|1.393,08");
}

// Before the single guide: the GPS of the thirteenth due on 20 December, back to Friday 18 when
// the 20th is a Sunday (2009); the DARF with its IRRF.
TEST_F(ThirteenthDocumentsTest, TheGpsAndDarfOfTheGpsYears)
{
    Hire(D(21, 12, 2009), D(1, 2, 2008), M("3000"));
    ThirteenthSalary& t = Thirteenth();
    SaveBoth(t, 2009, "30/11/2009", "18/12/2009");
    EXPECT_EQ(t.View().inssGuideCaption, "INSS (GPS)");
    EXPECT_EQ(std::string(ThirteenthGuideTemplate(t.Rules(), true)), kGpsTemplate);
    // 2009: 11 % of 3 000 and 12 % of 3 000.
    EXPECT_EQ(Fill(kThirteenthGpsCode, "{Valor}|{Total}|{Compet}|{Vencimento}"), "690,00|690,00|12/2009|18/12/2009");
    EXPECT_EQ(Fill(kThirteenthDarfCode, "{V_IRPF}|{V_TOTIRPF}|{Data}|{PerAp}"), Amount(2009, "IRRF") + "|"
                                                                                   + Amount(2009, "IRRF") + "||");
}

// The guides print what was gathered before they were asked for: the fillers read no record.
TEST_F(ThirteenthDocumentsTest, TheGuidesPrintWhatWasGatheredWithoutReadingTheRecord)
{
    Hire(D(21, 12, 2009), D(1, 2, 2008), M("3000"));
    ThirteenthSalary& t = Thirteenth();
    SaveBoth(t, 2009, "30/11/2009", "18/12/2009");
    const std::string gathered = Fill(kThirteenthDarfCode, "{V_IRPF}");
    Cursor& row = context->DM.tblDECTERC;
    ASSERT_TRUE(row.Edit().ok());
    ASSERT_TRUE(row.SetMoney("IRRF", M("12,34")).ok());
    ASSERT_TRUE(row.Post().ok());
    EXPECT_EQ(Fill(kThirteenthDarfCode, "{V_IRPF}", false), gathered);
    EXPECT_EQ(Fill(kThirteenthGpsCode, "{Valor}", false), "690,00");
    EXPECT_EQ(Fill(kThirteenthDarfCode, "{V_IRPF}"), "12,34");
}

// A 2025 thirteenth: the INSS button shows the thirteenth's own DAE, due 20 January; the IRRF
// button shows December's DAE statement.
TEST_F(ThirteenthDocumentsTest, A2025ThirteenthPointsItsGuidesToTheDaes)
{
    Hire(D(21, 12, 2025), D(1, 2, 2020), M("8000"));
    ThirteenthSalary& t = Thirteenth();
    SaveBoth(t, 2025, "14/11/2025", "19/12/2025");
    EXPECT_EQ(std::string(ThirteenthGuideTemplate(t.Rules(), true)), kPayDaeTemplate);
    const std::string inss = Fill(kThirteenthGpsCode, "{Compet}|{Vencimento}|{TotalDAE}\n{LinhasDAE}");
    // 929,59 + 8 % and 0,8 % of 8 000 (640,00 and 64,00).
    EXPECT_EQ(inss.substr(0, inss.find('\n')), "13/2025|20/01/2026|1.633,59");
    EXPECT_NE(inss.find("GILRAT sobre o 13º salário"), std::string::npos);
    const std::string irrf = Fill(kThirteenthDarfCode, "{Compet}|{Vencimento}\n{LinhasDAE}");
    EXPECT_EQ(irrf.substr(0, irrf.find('\n')), "12/2025|20/01/2026");
    EXPECT_NE(irrf.find("IRRF sobre o 13º salário"), std::string::npos);
    EXPECT_NE(irrf.find("1.035,63"), std::string::npos);
}
