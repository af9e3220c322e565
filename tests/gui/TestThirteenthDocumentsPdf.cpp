#include <QTextDocument>
#include <QtTest>
#include <memory>

#include "app/AppContext.h"
#include "common/Encoding.h"
#include "core/worktime/RecordedOvertime.h"
#include "support/InstalledHousehold.h"
#include "thirteenth/ThirteenthDocuments.h"
#include "thirteenth/ThirteenthMemory.h"
#include "thirteenth/ThirteenthSalary.h"

using namespace kelvora;

namespace {

// A household with the installed templates, tables and rules: an employee earning 2 800,00 since
// 01/02/2010 whose thirteenth of 2011 is paid on 30/11 and 20/12 (and one of 2025 in the single
// guide's years). The documents are filled as the viewer fills them and laid out by Qt's rich
// text on A4; with KELVORA_SCREENSHOTS set they are written as PDF.
struct Household : test::InstalledHousehold {
    std::unique_ptr<ThirteenthSalary> thirteenth;
    ThirteenthDocumentInputs inputs;

    Household() : InstalledHousehold(EncodeDate(2011, 12, 21) + 0.5)
    {
        Insert(context->DM.tblEMP, {{"NOME", Value::Text("JOSÉ CARLOS DE OLIVEIRA")}, {"SEXO", Value::Text("Masculino")},
                                    {"CPF", Value::Text("12345678909")}, {"CIDADE", Value::Text("Recife")},
                                    {"UF", Value::Text("PE")}});
        Insert(context->DM.tblDOM, {{"NOME", Value::Text("MARIA DAS DORES SANTOS")}, {"SEXO", Value::Text("Feminino")},
                                    {"CTPS", Value::Text("123456")}, {"CTPS_SERIE", Value::Text("00012")},
                                    {"CTPS_UF", Value::Text("PE")}, {"CPF", Value::Text("98765432100")},
                                    {"NUM_DEP", Value::Int(0)}});
        const int id = context->DM.tblDOM.AsInteger("ID");
        Insert(context->DM.tblCONTRATO,
               {{"ID_DOM", Value::Int(id)}, {"ADMISSAO", Value::Date(EncodeDate(2010, 2, 1))},
                {"SALARIO", Value::Cash(Money::FromReais(2800))}, {"EXPERIENCIA", Value::Text("N")},
                {"CARGO", Value::Text("5121-05 - EMPREGADO DOMÉSTICO NOS SERVIÇOS GERAIS")}});
        SelectFirst();
        thirteenth = std::make_unique<ThirteenthSalary>(*context, [](int) { return std::optional<VacationAdvance>(); });
        RegisterThirteenthDocumentFillers(context->documents, inputs);
        thirteenth->Activate();
    }

    // As the window asks for a document: the inputs gathered from the saved record, then the page.
    std::unique_ptr<QTextDocument> Document(const char* code, const char* path, const QString& name)
    {
        inputs = GatherThirteenthDocumentInputs(*context, *thirteenth);
        return Render(code, path, name);
    }

    void PayBoth(int year, const char* first, const char* second)
    {
        ThirteenthSalary& t = *thirteenth;
        t.SelectYear(year);
        QVERIFY(t.ShowPage(ThirteenthPage::First));
        QVERIFY(t.LeaveFirstDate(first));
        QVERIFY(t.Save());
        QVERIFY(t.ShowPage(ThirteenthPage::Second));
        QVERIFY(t.LeaveSecondDate(second));
        QVERIFY(t.Save());
        QVERIFY(t.SaveBeforeDocument());
    }
};

}  // namespace

class TestThirteenthDocumentsPdf : public QObject {
    Q_OBJECT
private slots:
    void theReceiptsAndGuidesOf2011()
    {
        Household h;
        h.PayBoth(2011, "30/11/2011", "20/12/2011");
        const auto first = h.Document(kThirteenthReceiptCode, kThirteenthFirstReceiptTemplate, "ReciboAdiantDecTerc-2011");
        const QString firstText = first->toPlainText();
        for (const char* expected : {"1ª PARCELA DO 13º SALÁRIO - 2011", "1ª via - Empregador", "2ª via - Empregada", "Assinatura da empregada",
                                     "R$ 1.400,00 (um mil", "30 de novembro de 2011",
                                     "MARIA DAS DORES SANTOS", "Recife"})
            QVERIFY2(firstText.contains(QString::fromUtf8(expected)), expected);
        QCOMPARE(first->pageCount(), 1);

        // 2 800,00: INSS 11 % = 308,00; IRRF 15 % × 2 492,00 − 293,58 = 80,22; net 2 800 − 308 − 80,22 − 1 400.
        const auto second = h.Document(kThirteenthReceiptCode, kThirteenthSecondReceiptTemplate, "ReciboDecTerc-2011");
        const QString secondText = second->toPlainText();
        for (const char* expected : {"2ª PARCELA", "2.800,00", "308,00", "80,22", "1.788,22", "1.011,78",
                                     "20 de dezembro de 2011", "setenta e oito centavos"})
            QVERIFY2(secondText.contains(QString::fromUtf8(expected)), expected);
        QCOMPARE(second->pageCount(), 1);

        const auto gps = h.Document(kThirteenthGpsCode, kGpsTemplate, "GPS13-2011");
        QVERIFY(gps->toPlainText().contains(QStringLiteral("644,00")));  // 308,00 + 12 % of 2 800,00
        QVERIFY(gps->toPlainText().contains(QStringLiteral("20/12/2011")));
        const auto darf = h.Document(kThirteenthDarfCode, kDarfTemplate, "DARF13-2011");
        QVERIFY(darf->toPlainText().contains(QStringLiteral("80,22")));

        // The memory explains the settlement receipt's figures.
        const auto memory = h.Document(kThirteenthMemoryCode, kThirteenthMemoryTemplate, "MemoriaCalculoDecimo-2011");
        const QString memoryText = memory->toPlainText();
        for (const char* expected : {"MEMÓRIA DE CÁLCULO - DÉCIMO TERCEIRO SALÁRIO", "Ano: 2011",
                                     "× 12 ÷ 12 = R$ 2.800,00", "INSS do empregado: R$ 308,00", "base R$ 2.492,00",
                                     "= R$ 1.011,78."})
            QVERIFY2(memoryText.contains(QString::fromUtf8(expected)), qPrintable(memoryText));

        // The employee's request of the advance with the vacation (its own tokens are the vacation
        // window's): two signed copies on one page.
        const auto request = h.Document("", kThirteenthRequestTemplate, "Solic13Salario");
        QVERIFY(request->toPlainText().contains(QStringLiteral("Lei nº 4.749/1965")));
        QCOMPARE(request->pageCount(), 1);
    }

    // Overtime recorded through 2011 (10 hours a month, 21 in December): the Memória shows the
    // months, the hours and the hour value of each average and the revision by 10 January.
    // 2 800,00 ÷ 220 × 1,5 × 10 h = 190,91; with December 131 h ÷ 12 = 208,41.
    void theMemoryWithVariablePay()
    {
        Household h;
        const int id = h.context->selection.CurrentEmployee;
        for (int month = 1; month <= 11; ++month)
            QVERIFY(test::RecordMonthWithOvertime(h.context->DM, id, 2011, month, 5, 120));
        QVERIFY(test::RecordMonthWithOvertime(h.context->DM, id, 2011, 12, 7, 180));
        h.PayBoth(2011, "30/11/2011", "20/12/2011");
        const auto memory = h.Document(kThirteenthMemoryCode, kThirteenthMemoryTemplate, "MemoriaCalculoDecimoMedias-2011");
        const QString text = memory->toPlainText();
        for (const char* expected : {"média das verbas variáveis (1/11 da soma de janeiro a novembro) R$ 190,91 = R$ 2.990,91",
                                     "01/2011", "Média (÷ 11)", "10,00 h",
                                     "salário R$ 2.800,00 ÷ 220:00 horas = R$ 12,73", "Ajuste até 10 de janeiro de 2012",
                                     "21:00", "131:00", "Média (÷ 12)", "10,92 h", "13º revisto R$ 3.008,41",
                                     "Diferença do 13º: R$ 17,50"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));
    }

    void theThirteenthsDaeOf2025()
    {
        Household h;
        h.clock.Set(EncodeDate(2025, 12, 21) + 0.5);
        h.context->selection.PositionCurrentRows();
        h.thirteenth->Activate();
        h.PayBoth(2025, "28/11/2025", "19/12/2025");
        const auto dae = h.Document(kThirteenthGpsCode, ThirteenthGuideTemplate(h.thirteenth->Rules(), true), "DAE13-2025");
        const QString text = dae->toPlainText();
        for (const char* expected : {"DEMONSTRATIVO DO DAE", "13/2025", "20/01/2026", "INSS do empregado sobre o 13º salário",
                                     "GILRAT sobre o 13º salário"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        QCOMPARE(dae->pageCount(), 1);
    }
};

QTEST_MAIN(TestThirteenthDocumentsPdf)
#include "TestThirteenthDocumentsPdf.moc"
