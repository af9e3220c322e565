#include <gtest/gtest.h>

#include "common/Encoding.h"
#include "common/Formats.h"
#include "common/Legislation.h"
#include "support/ContextFolder.h"
#include "support/TempFolder.h"
#include "termination/TerminationDocuments.h"
#include "termination/TerminationGuides.h"
#include "termination/TerminationLetters.h"
#include "termination/TrctFill.h"

using namespace kelvora;
namespace tc = kelvora::termination_code;

namespace {

DateTime D(int day, int month, int year) { return EncodeDate(year, month, day); }
Money R(std::int64_t cents) { return Money::FromCents(cents); }

std::string Filled(const std::string& text, const std::function<void(DocumentLines&)>& fill)
{
    DocumentLines lines = SplitLines(text);
    fill(lines);
    return JoinLines(lines);
}

// A calculation as the termination window keeps it: salary 1 500,00, the record's code and date.
TerminationDocumentState State(int code, DateTime date, DateTime separation)
{
    TerminationDocumentState s;
    s.record.code = code;
    s.record.date = date;
    s.calculated = true;
    s.result.ok = true;
    s.result.code = code;
    s.result.salary = R(150000);
    s.result.dates.noticeDate = date;
    s.result.dates.separation = separation;
    return s;
}

}  // namespace

// The notice letters: the separation is the worked notice's last day, 30 days after the notice
// date, while the worked-notice box of the page shown is checked, else the date itself; the fill
// stores it.
TEST(NoticeLetter, SeparationByTheBoxOfThePageShown)
{
    struct Case {
        TerminationPage page;
        bool worked, paid;
        int resignationBox;
        DateTime date;
        const char* separation;
    } cases[] = {
        {TerminationPage::Notice, true, false, 0, D(10, 5, 2011), "09/06/2011"},
        {TerminationPage::Notice, true, false, 0, D(1, 2, 2011), "03/03/2011"},
        {TerminationPage::Notice, false, true, 0, D(10, 5, 2011), "10/05/2011"},
        {TerminationPage::Resignation, false, false, 1, D(31, 1, 2024), "01/03/2024"},  // 30 days in a leap year
        {TerminationPage::Resignation, false, false, 2, D(31, 1, 2024), "31/01/2024"},
        {TerminationPage::Resignation, false, false, 3, D(31, 1, 2024), "31/01/2024"},
        // The box of a page not shown does not count.
        {TerminationPage::Calculation, true, false, 1, D(10, 5, 2011), "10/05/2011"},
    };
    for (const Case& c : cases) {
        TerminationDocumentState s = State(11, c.date, 0);
        s.page = c.page;
        s.reason = TerminationReason::DismissalWithoutCause;
        s.workedNoticeBox = c.worked;
        s.paidNoticeBox = c.paid;
        s.resignationBox = c.resignationBox;
        const std::string text = Filled("{DataAfast}|{Data}|{MsgGestante}|{MsgGestante2}",
                                        [&](DocumentLines& l) { FillNoticeLetter(l, s); });
        EXPECT_EQ(text, std::string(c.separation) + "|" + DateText(c.date) + "||.") << c.separation;
        EXPECT_EQ(DateText(s.separationDate), c.separation);
    }
}

TEST(NoticeLetter, ThePregnantEmployeesSentences)
{
    TerminationDocumentState s = State(90, D(10, 5, 2011), 0);
    s.reason = TerminationReason::PregnantDismissal;
    s.page = TerminationPage::Notice;
    s.workedNoticeBox = true;
    s.record.childBirth = D(10, 9, 2011);
    EXPECT_EQ(Filled("[{MsgGestante}][{MsgGestante2}]", [&](DocumentLines& l) { FillNoticeLetter(l, s); }),
              "[Informamo-lhe ainda que você tem estabilidade de gestante até 10/02/2012 (cinco meses após o parto) e "
              "será indenizada pelos salários desse período, com o 13º salário e as férias proporcionais.][.]");
    s.workedNoticeBox = false;
    s.paidNoticeBox = true;
    EXPECT_EQ(Filled("[{MsgGestante}][{MsgGestante2}]", [&](DocumentLines& l) { FillNoticeLetter(l, s); }),
              "[][ e também pelos salários da estabilidade de gestante, até 10/02/2012 (cinco meses após o parto), "
              "com o 13º salário e as férias proporcionais.]");
    s.reason = TerminationReason::DismissalWithoutCause;  // the same box, another reason
    EXPECT_EQ(Filled("[{MsgGestante}][{MsgGestante2}]", [&](DocumentLines& l) { FillNoticeLetter(l, s); }), "[][.]");
}

// The place typed in the dialog reaches the letter through "{FLocal}"; "{Local}" is the common
// fill's (the employer's city) and the filler leaves it alone.
TEST(JustCauseLetter, ReasonPlaceAndDateTyped)
{
    TerminationDocumentState s = State(80, D(3, 3, 2024), D(3, 3, 2024));
    s.justCauseReason = "Abandono & faltas";
    s.justCausePlace = "Olinda - PE";
    s.justCauseDate = D(4, 3, 2024);
    const char* text = "{MotivoJustaCausa}|{FLocal}, {Data}|{Local}";
    EXPECT_EQ(Filled(text, [&](DocumentLines& l) { FillJustCauseLetter(l, s, D(9, 9, 2024)); }),
              "Abandono &amp; faltas|Olinda - PE, 4 de março de 2024|{Local}");
    s.justCauseDate = 0;  // not a valid date: today
    s.justCausePlace.clear();
    EXPECT_EQ(Filled(text, [&](DocumentLines& l) { FillJustCauseLetter(l, s, D(9, 9, 2024)); }),
              "Abandono &amp; faltas|, 9 de setembro de 2024|{Local}");
}

// The dialog's answers reach the state as the letter reads them; an invalid date is today's.
TEST(JustCauseLetter, TheDialogsAnswersReachTheLetter)
{
    TerminationDocumentState s = State(80, D(3, 3, 2024), D(3, 3, 2024));
    FormParameters answers;
    answers.text = "Abandono";
    answers.local = "Olinda - PE";
    answers.date = "04/03/24";
    TakeJustCauseAnswers(s, answers, D(9, 9, 2024));
    EXPECT_EQ(s.justCauseDate, D(4, 3, 2024));
    EXPECT_EQ(Filled("{MotivoJustaCausa}|{FLocal}|{Data}", [&](DocumentLines& l) { FillJustCauseLetter(l, s, D(9, 9, 2024)); }),
              "Abandono|Olinda - PE|4 de março de 2024");
    answers.date = "31/02/2024";
    TakeJustCauseAnswers(s, answers, D(9, 9, 2024));
    EXPECT_EQ(s.justCauseDate, 0);
    EXPECT_EQ(Filled("{Data}", [&](DocumentLines& l) { FillJustCauseLetter(l, s, D(9, 9, 2024)); }),
              "9 de setembro de 2024");
}

TEST(Trct, CauseAndCodeOfEachReason)
{
    struct Case {
        int code;
        const char* type;
        const char* codAfast;
    } cases[] = {
        {11, "Demissão sem justa causa", "01"}, {12, "Demissão sem justa causa", "01"},
        {90, "Demissão sem justa causa", "01"}, {91, "Demissão sem justa causa", "01"},
        {92, "Demissão sem justa causa", "01"}, {21, "Demissão a pedido do empregado", ""},
        {22, "Demissão a pedido do empregado", ""}, {23, "Demissão a pedido do empregado", ""},
        {30, "Falecimento do empregado", "23"}, {40, "Término do contrato de experiência", "04"},
        {50, "Rescisão antecipada do contrato", "04"}, {60, "Rescisão antecipada do contrato", "04"},
        {70, "Aposentadoria", "05"}, {80, "Demissão por justa causa", ""},
        {tc::kAgreement, "Acordo entre empregado e empregador", ""}, {20, "", ""}, {0, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrctSeparationType(c.code), c.type) << c.code;
        EXPECT_EQ(TrctSeparationCode(c.code), c.codAfast) << c.code;
    }
}

TEST(Trct, WorkedNoticeDatesAndAmounts)
{
    TerminationDocumentState s = State(11, D(10, 5, 2011), D(9, 6, 2011));
    TerminationResult& r = s.result;
    r.salaryBalance = R(45000);
    r.thirteenthMonths = 6;
    r.thirteenth = R(75000);
    r.vacationDue = R(150000);
    r.vacationDouble = R(300000);
    r.vacationMonths = 4;
    r.vacationProportional = R(50000);
    r.vacationThird = R(166667);
    r.inssSalary = R(3600);
    r.irrfTotal = R(0);
    r.absenceDiscount = Money::FromScaled(99);  // below a cent: printed empty
    r.totalCredits = R(786667);
    r.totalDebits = R(3600);
    r.paymentDeadline = D(10, 6, 2011);
    const std::string text = Filled(
        "{DtAvPrev}|{DtAfast}|{rdSSS}|{rd13SAL}{avos13sal}|{rdFV}|{rdFP}{avFP}|{rdUTSF}|{rdINSS}|{rdIRRF}|{rdFLT}|"
        "{rdTBRT}|{rdTDEB}|{rdTLQD}|{rdAVP}{umdoze}{AvisoDias}|{PrazoPagamento}|{rdSalario}",
        [&](DocumentLines& l) { FillTrct(l, s); });
    EXPECT_EQ(text, "10/05/2011|09/06/2011|450,00|750,00(6/12)|4.500,00|500,00(4/12)|1.666,67|36,00|||"
                    "7.866,67|36,00|7.830,67||10/06/2011|1.500,00");
    EXPECT_EQ(s.separationDate, D(9, 6, 2011));
}

TEST(Trct, OptionalRowsOfEachCase)
{
    const char* text = "{txtIndQCD}={rdIQCD}|{txtIndQCE}={rdIQCE}|{txtGestante}={rdGest}|{txtDescAVP}={rdDAVP}|"
                       "{CodAfast}|{DtAvPrev}|{umdoze}|{rdTLQD}";
    {   // pregnant, notice paid: the twelfth of the notice, the indemnity
        TerminationDocumentState s = State(92, D(10, 5, 2011), D(10, 5, 2011));
        s.result.thirteenthNotice = R(12500);
        s.result.pregnancyIndemnity = R(600000);
        EXPECT_EQ(Filled(text, [&](DocumentLines& l) { FillTrct(l, s); }),
                  "=|=|Indeniz. estabilidade da gestante=6.000,00|=|01 - Demissão sem justa causa|10/05/2011|(1/12)|");
    }
    {   // resignation with the notice discounted
        TerminationDocumentState s = State(22, D(10, 5, 2011), D(10, 5, 2011));
        s.result.totalDebits = R(150000);
        EXPECT_EQ(Filled(text, [&](DocumentLines& l) { FillTrct(l, s); }),
                  "=|=|=|Indenização aviso prévio=1.500,00|Demissão a pedido do empregado|10/05/2011||-1.500,00");
    }
    {   // experience broken by the employer: its credit; by the employee: the debit
        TerminationDocumentState s = State(60, D(10, 5, 2011), D(10, 5, 2011));
        s.result.contractBreakCredit = R(25000);
        EXPECT_EQ(Filled(text, [&](DocumentLines& l) { FillTrct(l, s); }),
                  "=|Indeniz. por quebra de contrato=250,00|=|=|04 - Rescisão antecipada do contrato|||");
        s.result.contractBreakDebit = R(5000);
        EXPECT_EQ(Filled(text, [&](DocumentLines& l) { FillTrct(l, s); }),
                  "Indeniz. por quebra de contrato=50,00|=|=|=|04 - Rescisão antecipada do contrato|||");
    }
    {   // a proportional notice paid: its days and the twelfths it adds
        TerminationDocumentState s = State(12, D(15, 7, 2024), D(15, 7, 2024));
        s.result.noticePaid = R(280000);
        s.result.dates.paidNoticeDays = 42;
        s.result.thirteenthNotice = R(33333);
        s.result.thirteenthNoticeMonths = 2;
        EXPECT_EQ(Filled("{rdAVP} {AvisoDias} {umdoze}", [&](DocumentLines& l) { FillTrct(l, s); }),
                  "2.800,00 (42 dias) (2/12)");
    }
}

TEST(Trct, WhatHappensToTheFgts)
{
    TerminationResult r;
    r.singleGuide = true;
    r.indemnityFund = IndemnityFundTo::Employee;
    EXPECT_EQ(TrctFgtsText(r).rfind("O fundo de 3,2 % (indenização compensatória do FGTS) é sacado pelo empregado.", 0), 0u);
    EXPECT_EQ(TrctFgtsText(r).find("multa"), std::string::npos);
    r.fgtsFineRate = Rate::Percent(40);
    r.admission = EncodeDate(2015, 10, 1);  // no deposit before the fund: no fine to speak of
    EXPECT_EQ(TrctFgtsText(r).find("multa"), std::string::npos);
    r.admission = EncodeDate(2012, 3, 1);
    EXPECT_EQ(TrctFgtsText(r).find("multa"), std::string::npos);  // no FGTS option before 2015-10
    r.optionalDepositsUnderFine = true;
    r.fineOnlyOnDepositsBefore = EncodeDate(2015, 10, 1);
    r.indemnityFund = IndemnityFundTo::HalfEach;
    EXPECT_NE(TrctFgtsText(r).find("fica metade com o empregado e metade com o empregador."), std::string::npos);
    EXPECT_NE(TrctFgtsText(r).find("multa rescisória de 40,00% incide só sobre os depósitos do FGTS anteriores à competência 10/2015."),
              std::string::npos);
    r.singleGuide = false;
    r.grfcEnabled = true;
    EXPECT_NE(TrctFgtsText(r).find("GRFC"), std::string::npos);
    r.grfcEnabled = false;
    EXPECT_EQ(TrctFgtsText(r), "Sem multa rescisória do FGTS para este motivo de afastamento.");
}

// GPS of a December separation: competence 12 and its year, due on the first business day from
// 15 January (a Sunday in 2012); the four INSS parts.
TEST(TerminationGuides, GpsAndDarf)
{
    TerminationResult r;
    r.dates.separation = D(20, 12, 2011);
    r.inssSalary = R(4000);
    r.inssThirteenth = R(9000);
    r.employerInssSalary = R(6000);
    r.employerInssThirteenth = R(13500);
    LawRules rules;  // before 2015-06: the 15th, moved to the next business day
    EXPECT_EQ(Filled("{Valor}|{Total}|{Compet}|{Vencimento}",
                     [&](DocumentLines& l) { FillGps(l, TerminationGpsValues(r, rules)); }),
              "325,00|325,00|12/2011|16/01/2012");
    EXPECT_EQ(Filled("{V_IRPF}|{V_TOTIRPF}|{Data}|{PerAp}", [&](DocumentLines& l) { FillDarf(l, TerminationDarfValues(r)); }),
              "0,00|0,00|20/12/2011|20/12/2011");
    r.irrfTotal = R(1234);
    EXPECT_EQ(Filled("{V_IRPF}", [&](DocumentLines& l) { FillDarf(l, TerminationDarfValues(r)); }), "12,34");
}

TEST(TerminationGuides, GrfcFigures)
{
    TerminationResult r;
    r.code = 12;
    r.salary = R(150000);
    r.dates.separation = D(20, 6, 2011);
    r.salaryBalance = R(100000);
    r.thirteenth = R(75000);
    r.thirteenthNotice = R(12500);
    r.noticePaid = R(150000);
    GrfcInputs in;
    in.balance = R(300000);
    in.previousMonth = R(150000);
    in.optionDate = D(1, 3, 2000);
    const GrfcFigures f = ComputeGrfc(r, in);
    EXPECT_EQ(f.mdr, R(187500));
    EXPECT_EQ(f.som, R(300000 + 150000 + 150000 + 150000));
    EXPECT_EQ(f.fMar, R(12000));
    EXPECT_EQ(f.fMdr, R(15000));
    EXPECT_EQ(f.fAvpi, R(12000));
    EXPECT_EQ(f.fMlt, R(135600));  // 40 % of 120 + 150 + 120 + 3 000
    EXPECT_EQ(f.fTot, R(174600));
    EXPECT_EQ(Filled("{DtAfast}|{CR}|{AVP}|{FDtOp}|{MAR}|{fTOT}", [&](DocumentLines& l) { FillTerminationGrfc(l, r, in); }),
              "20/06/2011|I4|1|01/03/2000|1.500,00|1.746,00");
    r.code = 60;
    in.previousMonth = Money();
    in.optionDate.reset();
    EXPECT_EQ(Filled("{CR}|{AVP}|{FDtOp}|{MAR}|{fMAR}", [&](DocumentLines& l) { FillTerminationGrfc(l, r, in); }),
              "I1|2|||");
    // The option date is never before the law's 01/03/2000 and only with an option.
    std::vector<TaxTableProblem> problems;
    const DateTime earliest = Legislation::Load(KELVORA_SOURCE_DIR "/install/conf", problems)
                                  .AtDate(D(20, 6, 2011), ConfiguredRates())
                                  .grfcEarliestOption;
    EXPECT_EQ(GrfcOptionDate(true, D(10, 2, 2000), earliest), D(1, 3, 2000));
    EXPECT_EQ(GrfcOptionDate(true, D(5, 4, 2010) + 0.5, earliest), D(5, 4, 2010));
    EXPECT_EQ(GrfcOptionDate(false, D(5, 4, 2010), earliest), std::nullopt);
    EXPECT_EQ(GrfcOptionDate(true, 0, earliest), std::nullopt);
    EXPECT_FALSE(GrfcAsksPreviousMonth(D(7, 6, 2011)));
    EXPECT_TRUE(GrfcAsksPreviousMonth(D(8, 6, 2011)));
}

// From 2015-10: the month's DAE carries the INSS and IRRF of the termination, the termination
// DAE the FGTS and the 3,2 % fund on the month and on the paid notice.
TEST(TerminationGuides, StatementOfTheSingleGuides)
{
    TerminationResult r;
    r.dates.separation = D(15, 7, 2024);
    r.paymentDeadline = D(25, 7, 2024);
    r.salaryBalance = R(100000);
    r.thirteenth = R(116667);
    r.noticePaid = R(280000);
    r.thirteenthNotice = R(16667);
    r.inssBase = R(100000);
    r.inssSalary = R(7500);
    r.inssThirteenthBase = R(116667);
    r.inssThirteenth = R(8750);
    r.employerInssSalary = R(8000);
    r.employerInssThirteenth = R(9333);
    r.gilratSalary = R(800);
    r.gilratThirteenth = R(933);
    r.irrfTotal = R(0);
    r.indemnityFund = IndemnityFundTo::Employee;
    LawRules rules;
    rules.employerINSS = Rate::Percent(8);
    rules.gilrat = Rate::PercentHundredths(80);
    rules.fgts = Rate::Percent(8);
    rules.fgtsIndemnity = Rate::PercentHundredths(320);
    rules.guide = CollectionGuide::Dae;
    rules.guideDueDay = 7;
    rules.dueDayShift = DueDayShift::PreviousBusinessDay;

    const std::vector<GuidePart> month = TerminationMonthDaeParts(r, rules);
    EXPECT_EQ(GuidePartsTotal(month), R(7500 + 8750 + 8000 + 9333 + 800 + 933));
    const std::vector<GuidePart> fgts = TerminationFgtsDaeParts(r, rules);
    // 8 % and 3,2 % of 2 333,34 (balance and thirteenths) and of 2 800,00 (notice).
    EXPECT_EQ(fgts[0].value, R(18667));
    EXPECT_EQ(fgts[1].value, R(22400));
    EXPECT_EQ(fgts[2].value, R(7467));
    EXPECT_EQ(fgts[3].value, R(8960));
    const std::string text = Filled("{Compet}|{Vencimento}|{TotalDAE}|{VencimentoRescisorio}|{TotalDAERescisorio}|{FundoIndenizacao}",
                                    [&](DocumentLines& l) { FillTerminationStatement(l, r, rules); });
    EXPECT_EQ(text, "07/2024|07/08/2024|353,16|25/07/2024|574,94|"
                    "O fundo de 3,2 % (indenização compensatória do FGTS) é sacado pelo empregado.");
    const std::string rows = Filled("{LinhasDAE}", [&](DocumentLines& l) { FillTerminationStatement(l, r, rules); });
    EXPECT_NE(rows.find("férias indenizadas e o seu terço não têm IRRF"), std::string::npos);
    EXPECT_NE(rows.find("<td align=\"right\">7,50%</td>"), std::string::npos) << rows;
}

// The fillers registered by code, through the document service with the installed templates:
// nothing left unfilled; the FGTS guide asks about the previous month only after the 7th.
class TerminationDocumentsService : public ::testing::Test, public test::ContextFolder {
protected:
    TerminationDocumentsService() : test::ContextFolder(EncodeDate(2011, 7, 5) + 0.5)
    {
        const std::filesystem::path install = std::filesystem::path(KELVORA_SOURCE_DIR) / "install/modelos";
        std::filesystem::create_directories(paths.appDir / "modelos");
        for (const auto& entry : std::filesystem::directory_iterator(install))
            std::filesystem::copy_file(entry.path(), paths.appDir / "modelos" / entry.path().filename());
        const int id = AddEmployee("MARIA DA SILVA");
        AddContract(id, D(1, 2, 2010), R(150000));
        context->selection.SelectEmployee();
        context->selection.PositionCurrentRows();
        RegisterTerminationDocumentFillers(*context, state);
    }

    std::string Show(const char* code, const char* path)
    {
        // As the window does: the FGTS guide's question is asked before the guide is requested.
        if (std::string(code) == kTerminationGrfcCode && !state.result.singleGuide)
            state.grfc = GatherGrfcInputs(*context, state);
        context->documents.SetDocumentCode(code);
        const DocumentService::Page page = context->documents.ShowDocument(path);
        EXPECT_TRUE(page.ok) << page.error;
        return Cp1252ToUtf8(test::ReadFileBytes(page.file));
    }

    TerminationDocumentState state = State(12, D(20, 6, 2011), D(20, 6, 2011));
};

TEST_F(TerminationDocumentsService, EveryTemplateIsFilledWhole)
{
    state.page = TerminationPage::Notice;
    state.paidNoticeBox = true;
    state.justCausePlace = "Olinda";
    state.justCauseReason = "Abandono";
    messages.QueueAnswer(kAnswerNo);
    const std::pair<const char*, const char*> documents[] = {
        {kNoticeLetterCode, kWorkedNoticeTemplate}, {kNoticeLetterCode, kPaidNoticeTemplate},
        {kNoticeLetterCode, kResignationWorkedTemplate}, {kNoticeLetterCode, kResignationDiscountedTemplate},
        {kNoticeLetterCode, kResignationWaivedTemplate}, {kJustCauseLetterCode, kJustCauseTemplate},
        {kTrctCode, kTrctTemplate}, {kTerminationGpsCode, "modelos\\GPS_prev.html"},
        {kTerminationDarfCode, "modelos\\darf.html"}, {kTerminationGrfcCode, kTerminationGrfcTemplate},
        {kTerminationStatementCode, kTerminationStatementTemplate},
    };
    for (const auto& [code, path] : documents) {
        const std::string html = Show(code, path);
        EXPECT_EQ(html.find('{'), std::string::npos) << path << "\n" << html;
        EXPECT_NE(html.find("MARIA DA SILVA"), std::string::npos) << path;
    }
    EXPECT_NE(Show(kJustCauseLetterCode, kJustCauseTemplate).find("Olinda, 5 de julho de 2011"), std::string::npos);
}

TEST_F(TerminationDocumentsService, TheGuideAsksForThePreviousMonthAfterTheSeventh)
{
    state.fgtsBalance = R(300000);
    messages.QueueAnswer(kAnswerYes);
    std::string html = Show(kTerminationGrfcCode, kTerminationGrfcTemplate);
    ASSERT_EQ(messages.Texts(), std::vector<std::string>{kPreviousMonthFgtsQuestion});
    EXPECT_EQ(messages.Entries()[0].buttons, "SN");
    EXPECT_NE(html.find(">1.500,00</td>"), std::string::npos);  // the previous month's remuneration

    messages.Clear();
    state.result.dates.separation = D(5, 6, 2011);
    html = Show(kTerminationGrfcCode, kTerminationGrfcTemplate);
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_NE(html.find("05/06/2011"), std::string::npos);
}

// The guide only fills: the question was asked when its inputs were gathered, and a request
// prints what was gathered without asking again.
TEST_F(TerminationDocumentsService, TheGuidePrintsWhatWasGatheredWithoutAsking)
{
    state.grfc.balance = R(300000);
    state.grfc.previousMonth = R(123400);
    context->documents.SetDocumentCode(kTerminationGrfcCode);
    const DocumentService::Page page = context->documents.ShowDocument(kTerminationGrfcTemplate);
    ASSERT_TRUE(page.ok) << page.error;
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_NE(Cp1252ToUtf8(test::ReadFileBytes(page.file)).find(">1.234,00</td>"), std::string::npos);
}

// From 2015-10 the GPS and GRFC buttons give way to the statement of the guides: their codes fill
// the statement's placeholders, and no question about the previous month's FGTS is asked.
TEST_F(TerminationDocumentsService, FromOctober2015TheGuideButtonsShowTheStatement)
{
    state.result.singleGuide = true;
    state.result.dates.separation = D(20, 6, 2016);
    state.result.salaryBalance = R(100000);
    state.result.indemnityFund = IndemnityFundTo::Employee;
    for (const char* code : {kTerminationGpsCode, kTerminationGrfcCode}) {
        const std::string html = Show(code, kTerminationStatementTemplate);
        EXPECT_EQ(html.find('{'), std::string::npos) << code << "\n" << html;
        EXPECT_NE(html.find("06/2016"), std::string::npos) << code;
        EXPECT_NE(html.find("FGTS do mês da rescisão"), std::string::npos) << code;
        EXPECT_NE(html.find("fica com o empregado"), std::string::npos) << code;
    }
    EXPECT_EQ(Show(kTerminationGpsCode, "modelos\\DemonstrativoDAE.html").find('{'), std::string::npos);
    for (const auto& entry : messages.Entries()) EXPECT_NE(entry.kind, "ask") << entry.text;
}
