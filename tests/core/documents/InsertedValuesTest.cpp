#include <gtest/gtest.h>

#include "common/Encoding.h"
#include "documents/CommonPlaceholders.h"
#include "documents/DocumentService.h"
#include "documents/PlaceholderValue.h"
#include "payroll/PayDocuments.h"
#include "support/TempFolder.h"

using namespace kelvora;
using kelvora::test::ReadFileBytes;
using kelvora::test::TempFolder;

// A value, once inserted into a page, is page text: a later step of the same fill never reads
// a placeholder in it, whatever the user typed.

TEST(InsertedValues, TheCommonFillDoesNotReadPlaceholdersInsideValues)
{
    CommonDocumentData data;
    data.employer.nome = "ANA {D_Nome} {HOJE}";
    data.employee.nome = "MARIA";
    data.today = EncodeDate(2011, 7, 5);
    DocumentLines lines = {"{E_Nome}|{D_Nome}"};
    FillCommonPlaceholders(lines, data);
    // The braces go in as character references: shown as typed, never a placeholder again.
    EXPECT_EQ(lines, DocumentLines{"ANA &#123;D_Nome&#125; &#123;HOJE&#125;|MARIA"});
}

TEST(InsertedValues, AFillerAfterTheCommonFillDoesNotReadPlaceholdersInsideValues)
{
    TempFolder app;
    app.Write("modelos/Recibo.html", "<p>{E_Nome}</p><p>{TOTLIQ}</p>");
    const auto data = [] {
        CommonDocumentData d;
        d.employer.nome = "Casa {TOTLIQ}";
        return d;
    };
    DocumentService service(app.Path(), app.Path(), data);
    service.RegisterFiller("CCH", [](DocumentLines& lines) {
        std::string text = JoinLines(lines);
        ReplacePlaceholder(text, "{TOTLIQ}", PlaceholderValue::Data("1.451,61"));
        lines = SplitLines(text);
    });
    service.SetDocumentCode("CCH");
    const auto page = service.ShowDocument("modelos/Recibo.html");
    ASSERT_TRUE(page.ok) << page.error;
    EXPECT_EQ(ReadFileBytes(page.file), "<p>Casa &#123;TOTLIQ&#125;</p><p>1.451,61</p>\r\n");
}

TEST(InsertedValues, APayLineLegendWithPlaceholdersPrintsAsTyped)
{
    PayReceiptData data;
    data.year = 2011;
    data.month = 3;
    data.monthPanel = " MARÇO/2011";
    data.lines[kLinePSAL] = {"Salário {TOTLIQ}", Money::FromReais(1500)};
    data.lines[kLinePSAL + 1] = {"Bônus {VCRE} {MMMM}", Money::FromReais(100)};
    data.today = EncodeDate(2011, 4, 5);
    DocumentLines lines = {"<{CLEG}={VCRE}>", "<{CLEG}={VCRE}>", "{TOTLIQ}"};
    FillPayReceipt(lines, data);
    EXPECT_EQ(lines, (DocumentLines{"<Salário &#123;TOTLIQ&#125;=1.500,00>",
                                    "<Bônus &#123;VCRE&#125; &#123;MMMM&#125;=100,00>", "1.600,00"}));
}

TEST(InsertedValues, HtmlValuesGoInAsTheyAre)
{
    CommonDocumentData data;
    DocumentLines lines = {"[{FmtNITPIS}]"};
    FillCommonPlaceholders(lines, data);
    EXPECT_EQ(lines, DocumentLines{"[&nbsp;]"});
    std::string text = "{X}";
    ReplacePlaceholder(text, "{X}", PlaceholderValue::Html("<!-- {Y} -->"));
    EXPECT_EQ(text, "<!-- {Y} -->");
}

TEST(InsertedValues, MarkersInsideValuesDoNotCutTheExperienceBlock)
{
    CommonDocumentData data;
    data.employer.nome = "FIM01 COMÉRCIO";
    data.employee.nome = "INI01";
    data.contract.experiencia = "N";
    DocumentLines lines = {"a", "{E_Nome}", "<!-- INI01 -->", "b", "<!-- FIM01 -->", "{D_Nome}"};
    FillCommonPlaceholders(lines, data);
    EXPECT_EQ(lines, (DocumentLines{"a", "FIM01 COMÉRCIO", "<!-- INI01 -->", "INI01"}));
}
