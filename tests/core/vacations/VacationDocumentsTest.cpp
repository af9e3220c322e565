#include <gtest/gtest.h>

#include <filesystem>

#include "common/Encoding.h"
#include "common/Formats.h"
#include "documents/DocumentLines.h"
#include "support/MoneyText.h"
#include "support/TempFolder.h"
#include "vacations/VacationDocuments.h"

namespace kelvora::test {
namespace {

const std::filesystem::path kInstall = std::filesystem::path(KELVORA_SOURCE_DIR) / "install";

VacationRecord Record()
{
    VacationRecord r;
    r.start = EncodeDate(2011, 3, 1);
    r.dias = 30;
    r.ferias = M("900");
    r.umTerco = M("300");
    r.abonoValue = Money();
    r.adiant13 = M("225");
    r.inss = M("108");
    r.irpf = Money();
    return r;
}

const char* kTokens[] = {"{SalFerias}", "{UmTerco}", "{Abono}", "{INSS}", "{IRPF}", "{Adiant13}", "{TOTCRE}",
                         "{TOTDEB}", "{TxtSemINSS}", "{VlrSemINSS}", "{TOTLIQ}", "{VLiquido}", "{PerAquisitivo}",
                         "{DataIni}", "{DataFim}", "{DataRecibo}"};

TEST(VacationReceipt, FillsEveryTokenAndDatesTwoDaysBefore)
{
    DocumentLines lines;
    for (const char* token : kTokens) lines.push_back(std::string(token) + "|");
    lines.push_back("{Liquido}");
    FillVacationReceipt(lines, Record(), "15/03/2010 a 14/03/2011");
    EXPECT_EQ(JoinLines(lines),
              JoinLines({"900,00|", "300,00|", "0,00|", "108,00|", "0,00|", "225,00|", "1.425,00|", "108,00|", "|",
                         "|", "1.317,00|", "R$ 1.317,00 (um mil trezentos e dezessete reais)|",
                         "15/03/2010 a 14/03/2011|", "01/03/2011|", "30/03/2011|", "26 de fevereiro de 2011|",
                         "1.317,00"}));  // 27/02/2011 is a Sunday: the Saturday before
}

// Paid two days before the start; a Sunday or a holiday moves the day back to a working day
// (Saturdays are working days in household work).
TEST(VacationPaymentDate, TwoDaysBeforeOrTheWorkingDayBefore)
{
    const struct {
        DateTime start, paid;
    } cases[] = {
        {EncodeDate(2011, 6, 8), EncodeDate(2011, 6, 6)},  // a Monday
        {EncodeDate(2011, 3, 1), EncodeDate(2011, 2, 26)},   // 27/02 a Sunday
        {EncodeDate(2025, 9, 9), EncodeDate(2025, 9, 6)},    // 07/09 a Sunday and a holiday
        {EncodeDate(2025, 4, 23), EncodeDate(2025, 4, 19)},  // Tiradentes (Monday 21/04), Easter Sunday, Good Friday 18/04
        {EncodeDate(2026, 1, 2), EncodeDate(2025, 12, 31)},  // the year before
    };
    for (const auto& c : cases) EXPECT_EQ(DateText(VacationPaymentDate(c.start)), DateText(c.paid)) << DateText(c.start);
}

// Each period of rest has its notice, dated thirty days before it (a working day).
TEST(VacationNotice, TheDaysOfThePeriodAndItsDates)
{
    VacationRecord r;
    r.start = EncodeDate(2016, 8, 1);
    r.dias = 16;
    DocumentLines lines = {"{PerAq}|{DataIniFer}|{DataFimFer}|{DiasFer}|{DataRetorno}|{DataPagamento}|{Data}"};
    FillVacationNotice(lines, r, "01/03/2015 a 29/02/2016");
    // 02/07/2016 is a Saturday, a working day; payment on Saturday 30/07.
    EXPECT_EQ(lines[0], "01/03/2015 a 29/02/2016|01/08/2016|16/08/2016|16|17/08/2016|30/07/2016|2 de julho de 2016");
    r.start = EncodeDate(2016, 9, 6);  // thirty days before: Sunday 07/08/2016
    lines = {"{Data}"};
    FillVacationNotice(lines, r, "");
    EXPECT_EQ(lines[0], "6 de agosto de 2016");
    const std::string notice = Cp1252ToUtf8(ReadFileBytes(kInstall / "modelos/AvisoFerias.html"));
    for (const char* token : {"{PerAq}", "{DataIniFer}", "{DataFimFer}", "{DiasFer}", "{DataRetorno}", "{DataPagamento}",
                              "{Data}", "{E_CPF}"})
        EXPECT_NE(notice.find(token), std::string::npos) << token;
}

TEST(VacationReceipt, TheEmployerBearingTheINSSRefundsItAsACredit)
{
    VacationRecord r = Record();
    r.semInss = true;
    const VacationReceiptTotals t = VacationReceiptTotalsOf(r);
    EXPECT_EQ(t.credits, M("1533"));
    EXPECT_EQ(t.debits, M("108"));
    EXPECT_EQ(t.net, M("1425"));  // the gross: 900 + 300 + 225
    DocumentLines lines = {"{TxtSemINSS}={VlrSemINSS}"};
    FillVacationReceipt(lines, r, "");
    EXPECT_EQ(lines[0], "Restituição INSS=108,00");
}

TEST(VacationRequestAndDarf, DatesAndEmptyAmounts)
{
    VacationRecord record;
    record.start = EncodeDate(2011, 3, 1);
    DocumentLines request = {"{PerAq}", "{DataIniFer}", "{Data}"};
    FillVacationRequest(request, "15/03/2010 a 14/03/2011", record, EncodeDate(2011, 1, 5));
    EXPECT_EQ(JoinLines(request), JoinLines({"15/03/2010 a 14/03/2011", "01/03/2011", "27 de fevereiro de 2011"}));
    DocumentLines undated = {"{DataIniFer}|{Data}"};
    FillVacationRequest(undated, "", VacationRecord{}, EncodeDate(2011, 1, 5));
    EXPECT_EQ(undated[0], "|5 de janeiro de 2011");

    DocumentLines darf = {"{V_IRPF}|{V_TOTIRPF}|{Data}|{PerAp}"};
    FillDarf(darf, VacationDarfValues(Money()));
    EXPECT_EQ(darf[0], "|||");
    DocumentLines due = {"{V_IRPF}|{V_TOTIRPF}"};
    FillDarf(due, VacationDarfValues(M("12,5")));
    EXPECT_EQ(due[0], "12,50|12,50");
}

// The abono request says the days sold, a third of the days due, and the days of rest of the
// period, in figures and words.
TEST(VacationRequest, TheDaysSoldAndOfRest)
{
    const struct {
        int rest, sold;
        const char* text;
    } cases[] = {{20, 10, "um terço (10 (dez) dias): 20 (vinte) dias de descanso"},
                 {14, 10, "um terço (10 (dez) dias): 14 (quatorze) dias de descanso"},
                 {12, 6, "um terço (6 (seis) dias): 12 (doze) dias de descanso"},
                 {6, 2, "um terço (2 (dois) dias): 6 (seis) dias de descanso"},
                 {1, 5, "um terço (5 (cinco) dias): 1 (um) dia de descanso"}};
    for (const auto& c : cases) {
        VacationRecord record;
        record.start = EncodeDate(2016, 4, 4);
        record.abono = true;
        record.dias = c.rest;
        record.soldDays = c.sold;
        DocumentLines lines = {"um terço ({DiasAbono}): {DiasDescanso} de descanso"};
        FillVacationRequest(lines, "", record, EncodeDate(2016, 1, 5));
        EXPECT_EQ(lines[0], c.text);
    }
}

// The installed pages' encoding is checked with every other page (InstalledPages); here what the
// vacation's own pages must say.
TEST(VacationPages, InstalledWithTheirTokensAndWords)
{
    const std::string receipt = Cp1252ToUtf8(ReadFileBytes(kInstall / "modelos/ReciboFerias.html"));
    for (const char* token : kTokens) {
        if (std::string(token) == "{Liquido}") continue;
        EXPECT_NE(receipt.find(token), std::string::npos) << token;
    }
    // Two copies on the page, each signed by the employee.
    std::size_t copies = 0;
    for (std::size_t at = receipt.find("RECIBO DE FÉRIAS"); at != std::string::npos;
         at = receipt.find("RECIBO DE FÉRIAS", at + 1))
        ++copies;
    EXPECT_EQ(copies, 2u);
    const std::string request = Cp1252ToUtf8(ReadFileBytes(kInstall / "modelos/ReqAbonoPecun.html"));
    for (const char* token : {"{PerAq}", "{DataIniFer}", "{Data}", "{DiasAbono}", "{DiasDescanso}"})
        EXPECT_NE(request.find(token), std::string::npos) << token;
    EXPECT_EQ(request.find("(10 dias)"), std::string::npos);
    EXPECT_EQ(request.find("20 (vinte)"), std::string::npos);
    const std::string help = Cp1252ToUtf8(ReadFileBytes(kInstall / "help/TextoFerias.html"));
    for (const char* words : {"Lei Complementar nº 150", "30 dias", "um terço", "abono", "período concessivo",
                              "pagos em dobro", "2 (dois) dias antes", "dois períodos"}) {
        EXPECT_NE(help.find(words), std::string::npos) << words;
    }
}

}  // namespace
}  // namespace kelvora::test
