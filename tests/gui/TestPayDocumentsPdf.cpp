/*
 * Qt Test cases that fill the pay documents of a sample household and check their plain text and
 * page count. The Household fixture inserts an employer, an employee, a contract, occurrences and
 * a vacation row, then creates a MonthlyPay, registers its document fillers and activates it. Each
 * test moves the sheet to a month and runs Build, then may type values and Save, and finally
 * renders templates through Household::Render. The income-statement test also builds a statement
 * from the stored rows and registers its filler before rendering.
 */
#include <QTextDocument>
#include <QtTest>
#include <memory>

#include "app/AppContext.h"
#include "common/Encoding.h"
#include "common/Formats.h"
#include "occurrences/OccurrenceTypes.h"
#include "payroll/IncomeStatement.h"
#include "payroll/MonthlyPay.h"
#include "payroll/TransportVoucher.h"
#include "payroll/PayDocuments.h"
#include "payroll/PayStatements.h"
#include "support/InstalledHousehold.h"
#include "core/payroll/RecordedMonth.h"

using namespace kelvora;

namespace {

// A household with the installed templates and tax tables: an employee earning 2 800,00 with an
// absence, an advance, a transport voucher, union dues and overtime in May 2011, and a vacation
// with the thirteenth advance from 6 June 2011. The documents are filled as the viewer fills them
// and laid out by Qt's rich text on A4; with KELVORA_SCREENSHOTS set they are written as PDF.
struct Household : test::InstalledHousehold {
    // Passed to RegisterPayDocumentFillers, so it is held by pointer and lives as long as the
    // Household.
    std::unique_ptr<MonthlyPay> pay;
    // ID of the employee row in tblDOM; the contract, occurrence and vacation rows all link to it.
    int id = 0;

    // The clock starts at noon on 5 July 2011, the last day of the vacation recorded below.
    Household() : InstalledHousehold(EncodeDate(2011, 7, 5) + 0.5)
    {
        Insert(context->DM.tblEMP, {{"NOME", Value::Text("JOSÉ CARLOS DE OLIVEIRA")},
                                    {"SEXO", Value::Text("Masculino")},
                                    {"CPF", Value::Text("12345678909")},
                                    {"ENDERECO", Value::Text("Rua das Acácias, 120, apto 301")},
                                    {"BAIRRO", Value::Text("Boa Viagem")},
                                    {"CIDADE", Value::Text("Recife")},
                                    {"UF", Value::Text("PE")},
                                    {"CEP", Value::Text("51020030")},
                                    {"TELEFONE", Value::Text("(81) 3333-4444")}});
        Insert(context->DM.tblDOM, {{"NOME", Value::Text("MARIA DAS DORES SANTOS")},
                                    {"SEXO", Value::Text("Feminino")},
                                    {"CTPS", Value::Text("123456")},
                                    {"CTPS_SERIE", Value::Text("00012")},
                                    {"CTPS_UF", Value::Text("PE")},
                                    {"NIT", Value::Text("12345678900")},
                                    {"ENDERECO", Value::Text("Rua do Sol, 45")},
                                    {"BAIRRO", Value::Text("Pina")},
                                    {"CIDADE", Value::Text("Recife")},
                                    {"UF", Value::Text("PE")},
                                    {"CEP", Value::Text("51011000")},
                                    {"NUM_DEP", Value::Int(0)}});
        // Read right after the insert, so the ID comes from the employee row just added.
        id = context->DM.tblDOM.AsInteger("ID");
        Insert(context->DM.tblCONTRATO,
               {{"ID_DOM", Value::Int(id)}, {"ADMISSAO", Value::Date(EncodeDate(2010, 2, 1))},
                {"SALARIO", Value::Cash(Money::FromReais(2800))}, {"EXPERIENCIA", Value::Text("N")},
                {"COM_FGTS", Value::Text("S")}, {"DATA_FGTS", Value::Date(EncodeDate(2010, 2, 1))},
                {"CARGO", Value::Text("5121-05 - EMPREGADO DOMÉSTICO NOS SERVIÇOS GERAIS")},
                {"CIDADE", Value::Text("Recife")}});
        // Occurrence must run after id is set, since each row is linked by it; the absence uses
        // its own day as the end date and carries no value.
        Occurrence(EncodeDate(2011, 5, 12), kUnjustifiedAbsence, EncodeDate(2011, 5, 12), Money());
        Occurrence(EncodeDate(2011, 5, 15), kSalaryAdvance, 0, Money::FromReais(500));
        Occurrence(EncodeDate(2011, 6, 6), kVacation, EncodeDate(2011, 7, 5), Money());
        // Amounts stored as given: the 2 800,00 salary plus a third of 933,33 makes the INSS base
        // of 3 733,33. The net is 2 800,00 + 933,33 + 1 400,00 advance − 405,87 discounts = 4
        // 727,46.
        Insert(context->DM.tblFERIAS,
               {{"ID_DOM", Value::Int(id)}, {"DATAINI", Value::Date(EncodeDate(2011, 6, 6))},
                {"DIAS", Value::Int(30)}, {"SALARIO", Value::Cash(Money::FromReais(2800))},
                {"FERIAS", Value::Cash(Money::FromReais(2800))},
                {"UMTERCO", Value::Cash(Money::FromCents(93333))},
                {"COM_AD13", Value::Text("S")}, {"ADIANT13", Value::Cash(Money::FromReais(1400))},
                {"BASEINSS", Value::Cash(Money::FromCents(373333))},
                {"DESCONTOS", Value::Cash(Money::FromCents(40587))},
                {"LIQUIDO", Value::Cash(Money::FromCents(472746))}});
        // Selection and the access check are done before the MonthlyPay is made, its fillers
        // registered and Activate called.
        SelectFirst();
        context->selection.TaskAccessCheck();
        pay = std::make_unique<MonthlyPay>(*context);
        RegisterPayDocumentFillers(*context, *pay);
        pay->Activate();
    }

    // Inserts one occurrence for the employee and saves the table at once; a zero end date and a
    // zero amount are both stored as empty values.
    void Occurrence(DateTime date, int type, DateTime end, Money value)
    {
        Insert(context->DM.tblOCORRENCIAS, {{"ID_DOM", Value::Int(id)}, {"DATA", Value::Date(date)},
                                            {"TIPO", Value::Int(type)},
                                            {"DATA_FIM", end ? Value::Date(end) : Value()},
                                            {"VALOR", value.IsZero() ? Value() : Value::Cash(value)}});
        context->DM.SaveTable(context->DM.tblOCORRENCIAS);
    }
};

}  // namespace

class TestPayDocumentsPdf : public QObject {
    Q_OBJECT
private slots:
    // Overtime, voucher and union dues are typed into their lines, each committed by leaving the
    // field, and the sheet must save before the documents are rendered.
    void theReceiptGpsAndDarfOfMay2011()
    {
        Household h;
        MonthlyPay& p = *h.pay;
        QVERIFY(p.GoToMonth(2011, 5));
        p.Build();
        p.TypeLegend(kLinePEX1, "Horas extras");
        p.TypeValue(kLinePEX1, "150");
        QVERIFY(p.LeaveValueField(kLinePEX1));
        p.TypeValue(kLineDVTR, "120");
        QVERIFY(p.LeaveValueField(kLineDVTR));
        p.TypeValue(kLineDSND, "28");
        QVERIFY(p.LeaveValueField(kLineDSND));
        // Save reports an enum status; casting both sides to int lets QCOMPARE print them on
        // failure.
        QCOMPARE(int(p.Save().status), int(PaySaveStatus::Saved));
        // 2 800,00 less one absence of 31 days: INSS 11 % on 2 709,68; IRRF 15 % on 2 411,62.
        QCOMPARE(p.View().lines[kLineDFLT].value, std::string("90,32"));
        // 90,32 is 2 800,00 ÷ 31 for the absent day; 298,06 is 11 % of 2 709,68; and 2 709,68 −
        // 298,06 gives the 2 411,62 IRRF base.
        QCOMPARE(p.View().lines[kLineDPRV].value, std::string("298,06"));
        QCOMPARE(p.View().lines[kLineDIRP].value, std::string("68,16"));
        // 2 800,00 + 150,00 overtime − 90,32 − 298,06 − 68,16 − 500,00 advance − 120,00 voucher −
        // 28,00 dues = 1 845,46.
        QCOMPARE(QString::fromStdString(p.View().total), QStringLiteral("1.845,46"));

        // Render fills the named template with its registered filler and returns the laid-out
        // document; the last argument names the PDF written when screenshots are asked for.
        const auto receipt = h.Render(kPayReceiptCode, kPayReceiptTemplate, "ReciboSalario-2011-05");
        const QString text = receipt->toPlainText();
        QVERIFY(text.contains(QStringLiteral("Horas extras")));
        QVERIFY(text.contains(QStringLiteral("Faltas (um dia)")));
        QVERIFY(text.contains(QStringLiteral("1.845,46")));
        QVERIFY(text.contains(QStringLiteral("um mil oitocentos e quarenta e cinco reais")));
        QVERIFY(!text.contains(QStringLiteral("Férias de")));  // the vacation block is hidden
        QCOMPARE(receipt->pageCount(), 1);

        const auto gps = h.Render(kPayGpsCode, kGpsTemplate, "GPS-2011-05");
        QVERIFY(gps->toPlainText().contains(QStringLiteral("15/06/2011")));
        QVERIFY(gps->toPlainText().contains(QStringLiteral("1.234.567.890-0")));  // the NIT
        QCOMPARE(gps->pageCount(), 1);
        const auto darf = h.Render(kPayDarfCode, kDarfTemplate, "DARF-2011-05");
        QVERIFY(darf->toPlainText().contains(QStringLiteral("68,16")));
        QVERIFY(darf->toPlainText().contains(QStringLiteral("123.456.789-09")));
        QCOMPARE(darf->pageCount(), 1);
    }

    // January to June 2011 are built and their amounts summed as the expected statement totals.
    // June is then saved with cash fares so its voucher receipt can be rendered. July has no saved
    // sheet, which the statement lists.
    void theYearlyIncomeStatementOfTheStoredMonthsOnOneA4Page()
    {
        Household h;
        MonthlyPay& p = *h.pay;
        Money income, inss, irrf;
        for (int month = 1; month <= 6; ++month) {
            QVERIFY(p.GoToMonth(2011, month));
            p.Build();
            const PayLines& l = p.Lines();
            // Income is salary plus the PDFR and PATM lines, less absences; the INSS and IRRF
            // lines are summed as withheld totals.
            income += l[kLinePSAL].value + l[kLinePDFR].value + l[kLinePATM].value - l[kLineDFLT].value;
            inss += l[kLineDPRV].value;
            irrf += l[kLineDIRP].value;
        }
        // The cash voucher's receipt of June: fares of 220,00 on a salary of 2 800,00.
        QVERIFY(p.TypeCashFares("220,00"));
        QCOMPARE(int(p.Save().status), int(PaySaveStatus::Saved));
        const auto voucher = h.Render(kCashVoucherReceiptCode, kCashVoucherReceiptTemplate, "ReciboValeTransporte-2011-06");
        // 168,00 is 6 % of the 2 800,00 salary and 52,00 is the remaining 220,00 − 168,00.
        QVERIFY2(voucher->toPlainText().contains(QStringLiteral("R$ 168,00")), qPrintable(voucher->toPlainText()));
        QVERIFY(voucher->toPlainText().contains(QStringLiteral("R$ 52,00")));
        QVERIFY(voucher->toPlainText().contains(QStringLiteral("duzentos e vinte reais")));
        QCOMPARE(voucher->pageCount(), 1);

        // Built from the stored rows up to today, 5 July 2011; its filler must be registered
        // before Render can fill the statement template.
        const IncomeStatement s = BuildIncomeStatement(h.context->DM, h.id, 2011, h.clock.Today());
        RegisterIncomeStatementFiller(h.context->documents, s, h.clock.Today());
        QCOMPARE(s.monthlyIncome, income);
        QCOMPARE(s.officialPension, inss);  // the vacation row holds no INSS of its own here
        QCOMPARE(s.TaxableIncome(), income + Money::FromCents(373333));  // and its 2 800,00 + 933,33
        QCOMPARE(s.irrfWithheld, irrf);
        QCOMPARE(s.monthsWithoutSheet, std::vector<int>{7});
        const auto statement = h.Render(kIncomeStatementCode, kIncomeStatementTemplate, "InformeRendimentos-2011");
        const QString text = statement->toPlainText();
        QVERIFY2(text.contains(QString::fromStdString(FormatMoneyN(s.TaxableIncome()))), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("MARIA DAS DORES SANTOS")));
        QVERIFY(text.contains(QStringLiteral("não há contracheque salvo para 07/2011")));
        QVERIFY(text.contains(QStringLiteral("Ano-calendário 2011")));
        QCOMPARE(statement->pageCount(), 1);
    }

    // June holds the vacation from 6 June, so the receipt shows its period, the 1 400,00
    // thirteenth advance, and salary for the 5 days before it.
    void theReceiptOfAVacationMonth()
    {
        Household h;
        MonthlyPay& p = *h.pay;
        QVERIFY(p.GoToMonth(2011, 6));
        p.Build();
        const auto receipt = h.Render(kPayReceiptCode, kPayReceiptTemplate, "ReciboSalario-2011-06");
        const QString text = receipt->toPlainText();
        QVERIFY(text.contains(QStringLiteral("06/06/2011 a 05/07/2011")));
        QVERIFY(text.contains(QStringLiteral("1.400,00")));
        QVERIFY2(text.contains(QStringLiteral("Salário base (5 dias)")), qPrintable(text));
        QCOMPARE(receipt->pageCount(), 1);
    }

    // With the clock at 10 April 2026 and the sheet activated again, March 2026 is built as a
    // single-guide month.
    void theStatementOfTheDaeAndTheExplanationOfMarch2026()
    {
        Household h;
        h.clock.Set(EncodeDate(2026, 4, 10) + 0.5);
        MonthlyPay& p = *h.pay;
        p.Activate();
        QVERIFY(p.GoToMonth(2026, 3));
        p.Build();
        QVERIFY(p.View().singleGuide);
        // 2 800,00 in 2026: INSS 121,58 + 106,11; the simplified discount zeroes the IRRF.
        QCOMPARE(p.View().lines[kLineDPRV].value, std::string("227,69"));
        QCOMPARE(p.View().lines[kLineDIRP].value, std::string(""));

        const auto dae = h.Render(kPayDaeCode, kPayDaeTemplate, "DAE-2026-03");
        const QString text = dae->toPlainText();
        // 121,58 is 7,50 % of 1 621,00 and with 106,11 makes the 227,69 INSS; 224,00, 22,40 and
        // 89,60 are 8 %, 0,8 % and 3,2 % of 2 800,00.
        for (const char* expected : {"DEMONSTRATIVO DO DAE", "03/2026", "20/04/2026", "INSS do empregado",
                                     "227,69", "de 0,00 até 1.621,00 × 7,50% = 121,58", "224,00", "22,40",
                                     "89,60", "787,69", "emitido pelo eSocial", "MARIA DAS DORES SANTOS"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        QCOMPARE(dae->pageCount(), 1);

        const auto memory = h.Render(kPayMemoryCode, kPayMemoryTemplate, "MemoriaCalculo-2026-03");
        const QString explanation = memory->toPlainText();
        for (const char* expected : {"MEMÓRIA DE CÁLCULO", "Desconto simplificado mensal: R$ 607,20; usado",
                                     "Redução da Lei 15.270/2025", "8,00% × R$ 2.800,00 = R$ 224,00",
                                     "3,20% × R$ 2.800,00 = R$ 89,60", "20/04/2026"})
            QVERIFY2(explanation.contains(QString::fromUtf8(expected)), expected);
    }

    // July 2025 with a time record (RecordedJuly2025, and the 22nd in travel): every working-time
    // line, a free credit, union dues and the voucher on one receipt, still one page.
    void theReceiptDaeAndExplanationOfARecordedMonth()
    {
        // An unjustified absence on 15 July is added, and the month's time record is saved with
        // the 22nd marked as travel, before the sheet is activated and built.
        Household h;
        h.clock.Set(EncodeDate(2025, 8, 5) + 0.5);
        h.Occurrence(EncodeDate(2025, 7, 15), kUnjustifiedAbsence, EncodeDate(2025, 7, 15), Money());
        std::map<int, RecordedDay> days = test::RecordedJuly2025(h.context->DM, h.id);
        days[22].travel = true;
        QVERIFY(SaveTimeRecordMonth(h.context->DM, h.id, 2025, 7, days));
        MonthlyPay& p = *h.pay;
        p.Activate();
        QVERIFY(p.GoToMonth(2025, 7));
        p.Build();
        p.TypeLegend(kLinePEX1, "Gratificação");
        p.TypeValue(kLinePEX1, "100");
        QVERIFY(p.LeaveValueField(kLinePEX1));
        p.TypeValue(kLineDVTR, "120");
        QVERIFY(p.LeaveValueField(kLineDVTR));
        p.TypeValue(kLineDSND, "28");
        QVERIFY(p.LeaveValueField(kLineDSND));
        QCOMPARE(int(p.Save().status), int(PaySaveStatus::Saved));
        // The saved sheet lists five working-time credits and two debits; the loop below looks for
        // each credit's legend and value on the receipt.
        QCOMPARE(p.View().workTimeCredits.size(), std::size_t(5));
        QCOMPARE(p.View().workTimeDebits.size(), std::size_t(2));

        const auto receipt = h.Render(kPayReceiptCode, kPayReceiptTemplate, "ReciboSalario-2025-07-ponto");
        const QString text = receipt->toPlainText();
        for (const PaySheetView::ExtraLine& line : p.View().workTimeCredits) {
            QVERIFY2(text.contains(QString::fromStdString(line.legend)), line.legend.c_str());
            QVERIFY2(text.contains(QString::fromStdString(line.value)), line.value.c_str());
        }
        for (const char* legend : {"Adicional de viagem (8:00)", "Horas não trabalhadas (2:00)", "DSR perdido (1 dia)",
                                   "Gratificação", "Mensalidade sindical"})
            QVERIFY2(text.contains(QString::fromUtf8(legend)), legend);
        // The total and the credit sum are matched as the sheet formats them, so the receipt must
        // print exactly that text.
        QVERIFY2(text.contains(QString::fromStdString(p.View().total)), qPrintable(text));
        QVERIFY(text.contains(QString::fromStdString(p.View().somaCre)));
        QCOMPARE(receipt->pageCount(), 1);

        const auto dae = h.Render(kPayDaeCode, kPayDaeTemplate, "DAE-2025-07-ponto");
        QVERIFY2(dae->toPlainText().contains(QStringLiteral("de horas extras, adicionais e DSR do controle de ponto")),
                 qPrintable(dae->toPlainText()));
        QCOMPARE(dae->pageCount(), 1);
        const auto memory = h.Render(kPayMemoryCode, kPayMemoryTemplate, "MemoriaCalculo-2025-07-ponto");
        const QString explanation = memory->toPlainText();
        for (const char* expected : {"Crédito: Adicional de viagem (8:00)", "Desconto: DSR perdido (1 dia)",
                                     "valor da hora = salário ÷ divisor da jornada"})
            QVERIFY2(explanation.contains(QString::fromUtf8(expected)), expected);
        // The explanation ends its reckoning with the sheet's own total followed by a full stop.
        QVERIFY2(explanation.contains(QStringLiteral("= R$ ") + QString::fromStdString(p.View().total) + QStringLiteral(".")),
                 qPrintable(explanation));
    }
};

QTEST_MAIN(TestPayDocumentsPdf)
#include "TestPayDocumentsPdf.moc"
