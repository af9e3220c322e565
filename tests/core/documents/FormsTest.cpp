#include <gtest/gtest.h>

#include "common/Clock.h"
#include "common/Encoding.h"
#include "documents/DocumentService.h"
#include "documents/Forms.h"
#include "support/TempFolder.h"

using namespace kelvora;
using kelvora::test::ReadFileBytes;
using kelvora::test::TempFolder;

namespace {

DateTime D(int day, int month, int year) { return EncodeDate(year, month, day); }

FormParameters Answered()
{
    FormParameters p;
    p.local = "Recife - PE";
    p.date = "02/08/2026";
    p.irregularityDate = "30/07/2026";
    p.value = "120,50";
    p.month = "AGOSTO/2026";
    p.text = "Chegou às 11h & saiu <cedo>";
    return p;
}

const FormButton& Button(const std::string& caption)
{
    for (const FormButton& button : kFormButtons)
        if (caption == button.caption) return button;
    throw std::runtime_error("no button " + caption);
}

}  // namespace

// Each opening proposes the place, today, three days back (across the month) and the month; the
// value, the option and the text stay from the last use.
TEST(FormParameters, EveryOpeningProposesPlaceDatesAndMonth)
{
    struct Case {
        DateTime today;
        const char* date;
        const char* irregularity;
        const char* month;
    } cases[] = {
        {D(2, 8, 2026) + 0.75, "02/08/2026", "30/07/2026", "AGOSTO/2026"},
        {D(1, 3, 2024), "01/03/2024", "27/02/2024", "MARÇO/2024"},  // leap year
        {D(2, 1, 2012), "02/01/2012", "30/12/2011", "JANEIRO/2012"},
        {D(15, 12, 2011), "15/12/2011", "12/12/2011", "DEZEMBRO/2011"},
    };
    for (const Case& c : cases) {
        FormParameters p = Answered();
        p.receivesVouchers = false;
        ResetFormParameters(p, "Recife", "PE", c.today);
        EXPECT_EQ(p.local, "Recife - PE");
        EXPECT_EQ(p.date, c.date);
        EXPECT_EQ(p.irregularityDate, c.irregularity);
        EXPECT_EQ(p.month, c.month);
        EXPECT_EQ(p.value, "120,50");
        EXPECT_FALSE(p.receivesVouchers);
        EXPECT_EQ(p.text, Answered().text);
    }
}

TEST(FormParameters, ModesShowTheirGroupsAndTextLabels)
{
    struct Case {
        int mode;
        bool irregularity, option, text, valueAndMonth;
        const char* label;
    } cases[] = {
        {1, true, false, true, false, "Descrição da irregularidade:"},
        {2, false, false, false, false, ""},
        {3, false, true, true, false, "Motivo para a não opçao:"},
        {4, false, false, false, true, ""},
        {5, false, false, true, false, "Motivo da demissão:"},
    };
    for (const Case& c : cases) {
        const FormGroups g = FormGroupsOf(c.mode);
        EXPECT_EQ(g.irregularityDate, c.irregularity) << c.mode;
        EXPECT_EQ(g.option, c.option) << c.mode;
        EXPECT_EQ(g.text, c.text) << c.mode;
        EXPECT_EQ(g.valueAndMonth, c.valueAndMonth) << c.mode;
        EXPECT_EQ(FormTextLabel(c.mode), c.label) << c.mode;
    }
}

TEST(FormParameters, AnInvalidDateReadsAsTheMomentOfTheRequest)
{
    const DateTime now = D(2, 8, 2026) + 0.5;
    EXPECT_EQ(FormDate("30/07/2026", now), D(30, 7, 2026));
    EXPECT_EQ(FormDate(" 5/1/26 ", now), D(5, 1, 2026));
    for (const char* bad : {"", "31/02/2026", "amanhã", "  /  /    "}) EXPECT_EQ(FormDate(bad, now), now) << bad;
}

TEST(FormFillers, EachFillsItsPlaceholdersEscapedAndLeavesOthers)
{
    const DateTime now = D(9, 9, 2026) + 0.25;
    const FormParameters p = Answered();
    const std::string all = "{DataIrr}|{Desc_IRREG}|{FLocal}|{Data}|{MotivoNaoOpcao}|{ValorVales}|{Mes}|{Local}";
    const std::string text = "Chegou às 11h &amp; saiu &lt;cedo&gt;";
    struct Case {
        void (*fill)(DocumentLines&, const FormParameters&, DateTime);
        std::string expected;
    } cases[] = {
        {FillWarningLetter, "30/07/2026|" + text + "|Recife - PE|2 de agosto de 2026|{MotivoNaoOpcao}|{ValorVales}|{Mes}|{Local}"},
        {FillWorkCardReceipt, "{DataIrr}|{Desc_IRREG}|Recife - PE|2 de agosto de 2026|{MotivoNaoOpcao}|{ValorVales}|{Mes}|{Local}"},
        {FillVoucherOption, "{DataIrr}|{Desc_IRREG}|Recife - PE|2 de agosto de 2026|" + text + "|{ValorVales}|{Mes}|{Local}"},
        {FillVoucherReceipt, "{DataIrr}|{Desc_IRREG}|Recife - PE|2 de agosto de 2026|" + text
                                 + "|R$ 120,50 (cento e vinte reais e cinquenta centavos)|AGOSTO/2026|{Local}"},
    };
    for (const Case& c : cases) {
        DocumentLines lines = {all, all};
        c.fill(lines, p, now);
        EXPECT_EQ(lines, (DocumentLines{c.expected, c.expected}));
    }
}

TEST(FormFillers, InvalidDatesGiveTheMomentOfTheRequestAndAnEmptyPlaceStaysEmpty)
{
    FormParameters p = Answered();
    p.date = "99/99/9999";
    p.irregularityDate = "";
    p.local = "";
    p.value = "abc";
    DocumentLines lines = {"[{DataIrr}] [{FLocal}] [{Data}]"};
    FillWarningLetter(lines, p, D(2, 8, 2026) + 0.5);
    EXPECT_EQ(lines, DocumentLines{"[02/08/2026] [] [2 de agosto de 2026]"});
    lines = {"{ValorVales}"};
    FillVoucherReceipt(lines, p, D(2, 8, 2026));
    EXPECT_EQ(lines, DocumentLines{"R$ 0,00 ()"});  // zero has no words, as in every amount in full
}

TEST(FormButtons, TheSixButtonsAndTheVoucherChoice)
{
    EXPECT_EQ(kFormButtons.size(), 6u);
    const FormButton& option = Button("Declaração de opção pelo vale-transporte");
    FormParameters p;
    p.receivesVouchers = true;
    EXPECT_EQ(FormTemplate(option, p), "modelos\\ValeTransporte_Opcao.html");
    p.receivesVouchers = false;
    EXPECT_EQ(FormTemplate(option, p), "modelos\\ValeTransporte_Nao_Opcao.html");
    EXPECT_STREQ(option.code, "CB_DocValeOpc");
    EXPECT_EQ(option.mode, 3);
    // The option changes nothing for the other buttons.
    EXPECT_EQ(FormTemplate(Button("Recibo de entrega da CTPS"), p), "modelos\\CTPS_Entrega.html");
    EXPECT_STREQ(Button("Carta de advertência").code, "CB_DocAdv");
    EXPECT_EQ(Button("Carta de advertência").mode, 1);
    EXPECT_STREQ(Button("Declaração de dependentes para IRRF").code, "");
    EXPECT_EQ(Button("Recibo de entrega de vale transporte").mode, 4);
}

// Every installed form, through the document service as the window asks for it: the common
// placeholders and the form's own are all filled, "{FLocal}" is the typed place and "{Local}"
// the employer's city.
TEST(FormTemplates, EveryInstalledFormIsFilledWhole)
{
    TempFolder app;
    const std::filesystem::path install = std::filesystem::path(KELVORA_SOURCE_DIR) / "install/modelos";
    std::filesystem::create_directories(app.Path() / "modelos");
    for (const auto& entry : std::filesystem::directory_iterator(install))
        std::filesystem::copy_file(entry.path(), app.Path() / "modelos" / entry.path().filename());
    DocumentService service(app.Path(), app.Path(), [] {
        CommonDocumentData data;
        data.employer.nome = "ANA";
        data.employer.cidade = "Olinda";
        data.employee.nome = "JOSÉ";
        data.today = EncodeDate(2026, 8, 2);
        return data;
    });
    FormParameters p = Answered();
    p.local = "Caruaru - PE";
    FixedClock clock(D(2, 8, 2026) + 0.5);
    RegisterFormFillers(service, p, clock);
    for (bool receives : {true, false}) {
        p.receivesVouchers = receives;
        for (const FormButton& button : kFormButtons) {
            service.SetDocumentCode(button.code);
            const DocumentService::Page page = service.ShowDocument(FormTemplate(button, p));
            ASSERT_TRUE(page.ok) << button.caption << ": " << page.error;
            const std::string bytes = ReadFileBytes(page.file);
            EXPECT_FALSE(IsValidUtf8(bytes)) << button.caption << " is not Windows-1252";
            const std::string html = Cp1252ToUtf8(bytes);
            EXPECT_EQ(html.find('{'), std::string::npos) << button.caption << "\n" << html;
            EXPECT_NE(html.find("JOSÉ"), std::string::npos) << button.caption;
            if (std::string(button.code).empty()) {
                EXPECT_NE(html.find("Olinda, 2 de agosto de 2026"), std::string::npos) << html;
            } else {
                EXPECT_NE(html.find("Caruaru - PE, 2 de agosto de 2026"), std::string::npos) << button.caption;
            }
        }
    }
}
