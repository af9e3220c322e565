#include "core/occurrences/OccurrenceFixture.h"
#include "common/Encoding.h"
#include "occurrences/OccurrenceTypes.h"
#include "payroll/AdvanceReceipt.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

class AdvanceReceiptTest : public OccurrenceFixture {};

}  // namespace

TEST(AdvanceReceiptFill, ReplacesEveryOccurrenceOfItsThreePlaceholders)
{
    DocumentLines lines = {"{ValorVale} | {MES}", "{DataExt} {MES}", "{E_Nome}"};
    FillAdvanceReceipt(lines, Money::FromCents(129200), EncodeDate(2011, 3, 5));
    EXPECT_EQ(lines, (DocumentLines{"R$ 1.292,00 (um mil duzentos e noventa e dois reais) | MARÇO/2011",
                                    "5 de março de 2011 MARÇO/2011", "{E_Nome}"}));
}

TEST_F(AdvanceReceiptTest, TheInstalledReceiptIsFilledFromTheSelectedAdvance)
{
    std::filesystem::create_directories(folder.Path() / "modelos");
    std::filesystem::copy_file(std::filesystem::path(KELVORA_SOURCE_DIR) / "install/modelos/AdiantSalarial.html",
                               folder.Path() / "modelos/AdiantSalarial.html");
    Employee(D(1, 2, 2010));
    Add(D(5, 3, 2011), kSalaryAdvance, std::nullopt, Money::FromCents(35050));
    Add(D(6, 3, 2011), kSalaryAdvance, std::nullopt, Money::FromReais(10));
    RegisterAdvanceReceiptFiller(*context);
    context->selection.FilterOccurrences(kSalaryAdvance);  // the list, first row selected

    const DocumentService::Page page = ShowAdvanceReceipt(*context);
    ASSERT_TRUE(page.ok) << page.error;
    EXPECT_EQ(context->documents.DocumentCode(), "CB_Vale");
    const std::string html = Cp1252ToUtf8(ReadFileBytes(page.file));
    EXPECT_NE(html.find("R$ 350,50 (trezentos e cinquenta reais e cinquenta centavos)"), std::string::npos) << html;
    EXPECT_NE(html.find("MARÇO/2011"), std::string::npos);
    EXPECT_NE(html.find("Recife, 5 de março de 2011."), std::string::npos);
    EXPECT_NE(html.find("JOSÉ &amp; FILHOS"), std::string::npos);  // data escaped once
    EXPECT_NE(html.find("charset=windows-1252"), std::string::npos);
    EXPECT_EQ(html.find('{'), std::string::npos) << "a placeholder was left unfilled";
}
