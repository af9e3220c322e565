#include <QTextDocument>
#include <QtTest>
#include <memory>

#include "app/AppContext.h"
#include "common/Encoding.h"
#include "common/Formats.h"
#include "registration/ChildrenRecord.h"
#include "core/worktime/RecordedOvertime.h"
#include "support/InstalledHousehold.h"
#include "termination/TerminationDocuments.h"
#include "termination/TerminationGathering.h"
#include "termination/TerminationGuides.h"
#include "termination/TerminationIncome.h"
#include "termination/TerminationMemory.h"
#include "termination/TrctFill.h"

using namespace kelvora;

namespace {

// A household with the installed templates, tables and law: an employee admitted on 10/02/2020
// earning 2 000,00, dismissed without cause on 15/07/2024 with the notice paid. The termination
// is gathered from the tables and calculated as the termination window does; its documents are
// filled as the viewer fills them and laid out by Qt's rich text on A4 (written as PDF when
// KELVORA_SCREENSHOTS is set).
struct Dismissal : test::InstalledHousehold {
    TerminationDocumentState state;

    // `salary` and the employee's children (name, birth, certificate handed over) may vary.
    explicit Dismissal(Money salary = Money::FromReais(2000), const std::vector<TypedChild>& children = {})
        : InstalledHousehold(EncodeDate(2024, 7, 16) + 0.5)
    {
        Insert(context->DM.tblEMP, {{"NOME", Value::Text("JOSÉ CARLOS DE OLIVEIRA")},
                                    {"SEXO", Value::Text("Masculino")},
                                    {"CPF", Value::Text("12345678909")},
                                    {"ENDERECO", Value::Text("Rua das Acácias, 120, apto 301")},
                                    {"BAIRRO", Value::Text("Boa Viagem")},
                                    {"CIDADE", Value::Text("Recife")},
                                    {"UF", Value::Text("PE")},
                                    {"CEP", Value::Text("51020030")}});
        Insert(context->DM.tblDOM, {{"NOME", Value::Text("MARIA DAS DORES SANTOS")},
                                    {"SEXO", Value::Text("Feminino")},
                                    {"CTPS", Value::Text("123456")},
                                    {"CTPS_SERIE", Value::Text("00012")},
                                    {"CTPS_UF", Value::Text("PE")},
                                    {"NIT", Value::Text("12345678900")},
                                    {"CPF", Value::Text("98765432100")},
                                    {"NOME_MAE", Value::Text("ANA DOS SANTOS")},
                                    {"DATANASC", Value::Date(EncodeDate(1980, 3, 4))},
                                    {"ENDERECO", Value::Text("Rua do Sol, 45")},
                                    {"BAIRRO", Value::Text("Pina")},
                                    {"CIDADE", Value::Text("Recife")},
                                    {"UF", Value::Text("PE")},
                                    {"CEP", Value::Text("51011000")},
                                    {"NUM_DEP", Value::Int(0)}});
        const int id = context->DM.tblDOM.AsInteger("ID");
        Insert(context->DM.tblCONTRATO,
               {{"ID_DOM", Value::Int(id)}, {"ADMISSAO", Value::Date(EncodeDate(2020, 2, 10))},
                {"SALARIO", Value::Cash(salary)}, {"EXPERIENCIA", Value::Text("N")},
                {"COM_FGTS", Value::Text("S")}, {"DATA_FGTS", Value::Date(EncodeDate(2020, 2, 10))},
                {"CARGO", Value::Text("5121-05 - EMPREGADO DOMÉSTICO NOS SERVIÇOS GERAIS")},
                {"CIDADE", Value::Text("Recife")}});
        if (!children.empty()) QVERIFY(SaveChildren(context->DM, id, children, clock.Now()));
        SelectFirst();
        context->selection.TaskAccessCheck();
        RegisterTerminationDocumentFillers(*context, state);
        state.record.code = 12;
        state.record.date = EncodeDate(2024, 7, 15);
        state.record.paidNotice = true;
        state.reason = TerminationReason::DismissalWithoutCause;
        state.page = TerminationPage::Calculation;
        state.result = CalculateStoredTermination(*context, state.record);
        state.calculated = state.result.ok;
    }
};

}  // namespace

class TestTerminationDocumentsPdf : public QObject {
    Q_OBJECT
private slots:
    // After 4 years and 5 months the notice is 42 days, paid, projecting the thirteenth and the
    // vacation; the vacation carries no IRRF; the 3,2 % fund goes to the employee; one page.
    void theTrctOfA2024DismissalWithThePaidNotice()
    {
        Dismissal d;
        const TerminationResult& r = d.state.result;
        QVERIFY2(r.ok, r.error.c_str());
        QCOMPARE(r.dates.noticeDays, 42);
        QVERIFY(r.singleGuide);
        QCOMPARE(int(r.indemnityFund), int(IndemnityFundTo::Employee));

        const auto trct = d.Render(kTrctCode, kTrctTemplate, "TRCT-2024-07");
        const QString text = trct->toPlainText();
        QVERIFY2(!text.contains(QLatin1Char('{')), qPrintable(text));
        for (const char* expected : {"TERMO DE RESCISÃO DO CONTRATO DE TRABALHO", "MARIA DAS DORES SANTOS",
                                     "Demissão sem justa causa", "10/02/2020", "15/07/2024", "(42 dias)",
                                     "O fundo de 3,2 % (indenização compensatória do FGTS) é sacado pelo empregado.",
                                     "ANA DOS SANTOS", "04/03/1980", "123.456.789-09"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        QVERIFY(text.contains(QString::fromStdString(FormatMoneyN(r.noticePaid))));
        QVERIFY(text.contains(QString::fromStdString(FormatMoneyN(r.totalCredits - r.totalDebits))));
        QVERIFY(text.contains(QString::fromStdString(DateText(r.paymentDeadline))));
        QCOMPARE(d.state.separationDate, EncodeDate(2024, 7, 15));
        QCOMPARE(trct->pageCount(), 1);

        const auto statement = d.Render(kTerminationStatementCode, kTerminationStatementTemplate,
                                        "DemonstrativoRescisao-2024-07");
        const QString guides = statement->toPlainText();
        QVERIFY2(!guides.contains(QLatin1Char('{')), qPrintable(guides));
        for (const char* expected : {"DAE MENSAL", "07/2024", "DAE RESCISÓRIO (FGTS)", "férias indenizadas"})
            QVERIFY2(guides.contains(QString::fromUtf8(expected)), expected);
        QCOMPARE(statement->pageCount(), 1);

        // The separation code in force with its name; the memory explains the same figures.
        QVERIFY(text.contains(QString::fromUtf8("02 - Rescisão sem justa causa, por iniciativa do empregador")));
        const auto memory = d.Render(kTerminationMemoryCode, kTerminationMemoryTemplate, "MemoriaRescisao-2024-07");
        const QString explained = memory->toPlainText();
        QVERIFY2(!explained.contains(QLatin1Char('{')), qPrintable(explained));
        for (const char* expected : {"MEMÓRIA DE CÁLCULO - RESCISÃO DO CONTRATO", "50 Saldo de salário",
                                     "S ÷ 30 × dias trabalhados no mês; mês inteiro = S", "69 Aviso prévio indenizado",
                                     "15/07/2024 a 26/08/2024", "VALOR LÍQUIDO"})
            QVERIFY2(explained.contains(QString::fromUtf8(expected)), expected);
        for (const Money amount : {r.salaryBalance, r.noticePaid, r.thirteenth, r.totalCredits, r.net})
            QVERIFY(explained.contains(QString::fromStdString(FormatMoneyN(amount))));
        QCOMPARE(memory->pageCount(), 1);
    }

    // Ten hours of overtime in each of the twelve months before July 2024: the notice, the
    // thirteenth and the vacations carry their averages (2 000,00 ÷ 220 × 1,5 × 10 h = 136,36, and
    // the paid-rest reflection of those months, all after 04/2023); the Memória shows the bases
    // and the months, the TRCT the larger figures.
    void theAveragesOfVariablePay()
    {
        Dismissal d;
        const TerminationResult plain = d.state.result;
        const int id = d.context->selection.CurrentEmployee;
        for (int i = 0; i < 12; ++i) {
            const int index = 2023 * 12 + 6 + i;  // July 2023 to June 2024
            QVERIFY(test::RecordMonthWithOvertime(d.context->DM, id, index / 12, index % 12 + 1, 5, 120));
        }
        d.state.result = CalculateStoredTermination(*d.context, d.state.record);
        const TerminationResult& r = d.state.result;
        QVERIFY2(r.ok, r.error.c_str());
        QCOMPARE(FormatMoneyN(r.variablePay.lastMonths.overtime50), std::string("136,36"));
        QVERIFY(r.variablePay.lastMonths.restReflection > Money());
        QVERIFY(r.noticePaid > plain.noticePaid);
        QVERIFY(r.thirteenth > plain.thirteenth);
        QVERIFY(r.vacationThird > plain.vacationThird);
        QCOMPARE(r.salaryBalance, plain.salaryBalance);

        const auto memory = d.Render(kTerminationMemoryCode, kTerminationMemoryTemplate, "MemoriaRescisaoMedias-2024-07");
        const QString explained = memory->toPlainText();
        const std::string base = "S + média = " + FormatMoneyN(r.noticeRemuneration);
        for (const std::string& expected :
             {base, std::string("Média das horas variáveis dos meses antes do afastamento (aviso prévio e férias)"),
              std::string("Média das horas variáveis do ano do afastamento (13º salário)"), std::string("07/2023"),
              std::string("Média (÷ 12)"), std::string("Média (÷ 6)"), std::string("reflexo no DSR")})
            QVERIFY2(explained.contains(QString::fromStdString(expected)), expected.c_str());
        const auto trct = d.Render(kTrctCode, kTrctTemplate, "TRCT-Medias-2024-07");
        QVERIFY(trct->toPlainText().contains(QString::fromStdString(FormatMoneyN(r.noticePaid))));
        QCOMPARE(trct->pageCount(), 1);
    }

    // A salary within the 2024 limit (1 819,26) and one child: the quota of July's 15 days
    // (62,04 × 15 ÷ 31) in field 62, deducted from the month's DAE and explained.
    void theSalarioFamiliaOfTheDismissalMonth()
    {
        Dismissal d(Money::FromReais(1500), {{"ANA DAS DORES", "10/03/2018", "01/04/2018"}});
        const TerminationResult& r = d.state.result;
        QVERIFY2(r.ok, r.error.c_str());
        QCOMPARE(r.familyAllowance.total, Money::FromCents(3002));
        const QString text = d.Render(kTrctCode, kTrctTemplate, "TRCT-2024-07-salario-familia")->toPlainText();
        QVERIFY2(text.contains(QString::fromUtf8("62 Salário-família (1 cota)")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("30,02")));
        const QString guides = d.Render(kTerminationStatementCode, kTerminationStatementTemplate,
                                        "DemonstrativoRescisao-2024-07-salario-familia")->toPlainText();
        QVERIFY2(guides.contains(QString::fromUtf8("Salário-família pago ao empregado (dedução)")), qPrintable(guides));
        const auto memory = d.Render(kTerminationMemoryCode, kTerminationMemoryTemplate,
                                     "MemoriaRescisao-2024-07-salario-familia");
        QVERIFY(memory->toPlainText().contains(QString::fromUtf8("62 Salário-família")));
        QCOMPARE(memory->pageCount(), 1);

        // The year's income statement takes the saved termination: its month, its indemnities, its quota.
        Dismissal::Insert(d.context->DM.tblRESCISAO,
                          {{"ID_DOM", Value::Int(d.context->selection.CurrentEmployee)},
                           {"CODMOTIVO", Value::Text("12")}, {"DATA", Value::Date(EncodeDate(2024, 7, 15))},
                           {"COM_AVPREV", Value::Text("S")}});
        const IncomeStatement statement = CurrentEmployeeIncomeStatement(*d.context, 2024);
        RegisterIncomeStatementFiller(d.context->documents, statement, d.clock.Today());
        const auto informe = d.Render(kIncomeStatementCode, kIncomeStatementTemplate, "InformeRendimentos-2024-rescisao");
        const QString income = informe->toPlainText();
        QVERIFY2(income.contains(QString::fromUtf8("07/2024 (rescisão)")), qPrintable(income));
        QVERIFY(income.contains(QString::fromStdString(FormatMoneyN(statement.indemnities))));
        QVERIFY(statement.indemnities > Money());
        QCOMPARE(statement.familyAllowance, Money::FromCents(3002));
        QCOMPARE(informe->pageCount(), 1);
    }
};

QTEST_MAIN(TestTerminationDocumentsPdf)
#include "TestTerminationDocumentsPdf.moc"
