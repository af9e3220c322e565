#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "app/AppContext.h"
#include "app/Screenshots.h"
#include "common/DateFieldEdit.h"
#include "common/Encoding.h"
#include "data/SeedTables.h"
#include "documents/TfCTPS1.h"
#include "payroll/MonthlyPay.h"
#include "support/A4Document.h"
#include "support/GuiSupport.h"
#include "support/TempFolder.h"
#include "vacations/TfRecFerias.h"
#include "vacations/VacationDocuments.h"
#include "vacations/VacationMemory.h"

using namespace kelvora;

namespace {

// The installed tables, rules and templates; an employee admitted on 15/03/2010 earning
// 1 500,00, selected; the clock on 20/05/2011. The window's documents are recorded.
struct Fixture : test::WindowFixture {
    gui::TfCTPS1 fCTPS1{*context};
    std::vector<std::string> shown;  // "code|path"
    std::unique_ptr<gui::TfRecFerias> fRecFerias;

    Fixture() : test::WindowFixture(EncodeDate(2011, 5, 20) + 0.5)
    {
        const std::filesystem::path install = std::filesystem::path(KELVORA_SOURCE_DIR) / "install";
        for (const char* name : {"Tabela_INSS.dat", "Tabela_IRPF.dat", "Legislacao.dat"})
            std::filesystem::copy_file(install / "conf" / name, paths.ConfDir() / name,
                                       std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy(install / "modelos", paths.TemplatesDir(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        Cursor& emp = DM().tblEMP;
        emp.Insert();
        emp.SetText("NOME", "JOSÉ CARLOS DE OLIVEIRA");
        emp.SetText("CIDADE", "Recife");
        emp.SetText("CPF", "52998224725");
        emp.Post();
        Cursor& dom = DM().tblDOM;
        dom.Insert();
        const int id = dom.AsInteger("ID");
        dom.SetText("NOME", "MARIA DAS DORES SANTOS");
        dom.SetText("SEXO", "Feminino");
        dom.SetText("CTPS", "123456");
        dom.Post();
        Cursor& contract = DM().tblCONTRATO;
        contract.Insert();
        contract.SetInteger("ID_DOM", id);
        contract.SetDate("ADMISSAO", EncodeDate(2010, 3, 15));
        contract.SetMoney("SALARIO", Money::FromReais(1500));
        contract.SetText("EXPERIENCIA", "N");
        contract.SetText("CIDADE", "Recife");
        contract.Post();
        emp.First();
        context->selection.SelectEmployer();
        context->selection.SelectEmployee();
        context->selection.PositionCurrentRows();
        fRecFerias = std::make_unique<gui::TfRecFerias>(*context, calendar, fCTPS1, [this](const std::string& path) {
            shown.push_back(context->documents.DocumentCode() + "|" + path);
        });
    }

    template <typename T = QWidget>
    T* Find(const char* name) { return fRecFerias->findChild<T*>(QString::fromLatin1(name)); }
    QString Text(const char* name) { return Find<QLabel>(name)->text(); }
    QString Field(const char* name) { return Find<QLineEdit>(name)->text(); }

    void TypeStart(const QString& date)
    {
        QLineEdit* start = Find<gui::DateFieldEdit>("dtInicio")->lineEdit();
        start->clear();
        test::TypeText(start, date);
        QTest::keyClick(start, Qt::Key_Tab);
        emit start->editingFinished();
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(fRecFerias.get(), static_cast<Qt::Key>(key), modifiers);
    }

    // The filled document of `code`, as text; written as "<name>.pdf" (A4) into the folder
    // KELVORA_SCREENSHOTS names, when it is set, to be looked at.
    QString Document(const char* code, const char* templatePath, const QString& name)
    {
        context->documents.SetDocumentCode(code);
        const DocumentService::Page page = context->documents.ShowDocument(templatePath);
        if (!page.ok) return QString::fromStdString("ERRO: " + page.error);
        return test::A4Document(QString::fromStdString(Cp1252ToUtf8(test::ReadFileBytes(page.file))), name)
            ->toPlainText();
    }
};

}  // namespace

class TestRecFerias : public QObject {
    Q_OBJECT
private slots:
    void markingSavingAndTheReceipt()
    {
        Fixture f;
        test::WhenShown(QStringLiteral("fRecFerias"), [&](QWidget* window) {
            QCOMPARE(f.Text("lbEmpregado"), QStringLiteral("EMPREGADA: MARIA DAS DORES SANTOS"));
            QCOMPARE(f.Text("lbPeriodo"), QStringLiteral("PERÍODO AQUISITIVO - 1 : "));
            QCOMPARE(f.Text("lbDatas"), QStringLiteral("15/03/2010 a 14/03/2011"));
            QCOMPARE(f.Text("lbStatus"), QStringLiteral("Férias em aberto"));
            QVERIFY(f.Find<QFrame>("pMarcar")->isVisible());
            QVERIFY(!f.Find<QPushButton>("bRecibo")->isEnabled());

            f.Find<QPushButton>("bMarcar")->click();
            QVERIFY(!f.Find<QFrame>("pMarcar")->isVisible());
            f.TypeStart(QStringLiteral("06/06/2011"));
            QCOMPARE(f.Field("edFim"), QStringLiteral("05/07/2011"));
            QCOMPARE(f.Field("edFerias"), QStringLiteral("1.500,00"));
            QCOMPARE(f.Field("edUmTerco"), QStringLiteral("500,00"));
            // June's 25 days and July's 5 join each month's salary: 190,83 + 30,00 (2011 table).
            QCOMPARE(f.Field("edINSS"), QStringLiteral("220,83"));
            QCOMPARE(f.Text("lbSalRef"), QStringLiteral("Salário de referência em 06/06/2011:"));
            QVERIFY(!f.Find<QPushButton>("bSolAbono")->isVisible());
            f.Find<QCheckBox>("cbAbono")->click();
            QVERIFY(f.Find<QPushButton>("bSolAbono")->isVisible());
            QCOMPARE(f.Field("edFim"), QStringLiteral("25/06/2011"));
            QCOMPARE(f.Field("edAbono"), QStringLiteral("666,67"));  // 500,00 × 4/3
            f.Find<QPushButton>("bSolAbono")->click();
            f.Find<QCheckBox>("cbAdiant13")->click();
            QVERIFY(f.Find<QPushButton>("bSalvar")->isEnabled());
            QVERIFY(!f.Find<QPushButton>("bRecibo")->isEnabled());

            f.Key(Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(f.messages.Texts(), std::vector<std::string>{});
            QCOMPARE(f.Text("lbStatus"), QStringLiteral("Férias registradas"));
            QVERIFY(f.Find<QPushButton>("bExcluir")->isVisible());
            QVERIFY(!f.Find<QPushButton>("bSalvar")->isVisible());
            QVERIFY(f.Find<QPushButton>("bRecibo")->isEnabled());
            QCOMPARE(f.Field("edAdiant13"), QStringLiteral("750,00"));  // 12 months ÷ 24
            gui::SaveWindowPictureIfAsked(*window, QStringLiteral("fRecFerias"));
            QCOMPARE(test::ControlsTouchingTheEdges(*window, 6), QStringList());
            f.Find<QPushButton>("bRecibo")->click();
            f.Find<QToolButton>("bAjudaFerias")->click();
            f.Find<QToolButton>("bAjudaAbono")->click();
            f.Key(Qt::Key_Escape);
        });
        f.fRecFerias->Execute();
        QVERIFY(!f.fRecFerias->isVisible());
        const std::vector<std::string> expected = {"CB_ReqFer|modelos\\ReqAbonoPecun.html",
                                                   "CB_FER|modelos\\ReciboFerias.html", "|help\\TextoFerias.html",
                                                   "|help\\TextoAbono.html"};
        QCOMPARE(f.shown, expected);
        QCOMPARE(f.DM().tblFERIAS.RecordCount(), 1);

        // The monthly pay of June reads the vacation the window saved: 10 salary days of 30 (the
        // vacation covers 06/06 to 25/06), the vacation's INSS joined to the month's and its advance
        // in the FGTS.
        f.clock.Set(EncodeDate(2011, 7, 5) + 0.5);
        MonthlyPay june(*f.context);
        june.Activate();
        QVERIFY(june.GoToMonth(2011, 6));
        june.Build();
        QCOMPARE(june.Lines()[kLinePSAL].value, Money::FromReais(500));
        QCOMPARE(june.Taxes().vacationINSS, Money::FromReais(125));  // 9 % × 1 833,33 − 8 % × 500,00
        QCOMPARE(june.Taxes().thirteenthFirst, Money::FromReais(750));

        // The receipt of the saved vacation, laid out on A4: two signed copies on one page.
        f.context->documents.SetDocumentCode(kVacationReceiptCode);
        const DocumentService::Page page = f.context->documents.ShowDocument(kVacationReceiptTemplate);
        QVERIFY2(page.ok, page.error.c_str());
        const auto document =
            test::A4Document(QString::fromStdString(Cp1252ToUtf8(test::ReadFileBytes(page.file))), QStringLiteral("ReciboFerias"));
        const QString text = document->toPlainText();
        for (const char* expectedText : {"RECIBO DE FÉRIAS", "MARIA DAS DORES SANTOS", "15/03/2010 a 14/03/2011",
                                         "06/06/2011 a 25/06/2011", "666,67", "750,00", "4 de junho de 2011",
                                         "2ª via - empregada", "CPF: 529.982.247-25"})
            QVERIFY2(text.contains(QString::fromUtf8(expectedText)), expectedText);
        QVERIFY(!text.contains(QLatin1Char('{')));
        QCOMPARE(document->pageCount(), 1);
    }

    void refusingUndoingAndDeleting()
    {
        Fixture f;
        test::WhenShown(QStringLiteral("fRecFerias"), [&](QWidget*) {
            // The second period cannot be marked while the first is open.
            f.Find<QToolButton>("bProximo")->click();
            QCOMPARE(f.Text("lbPeriodo"), QStringLiteral("PERÍODO AQUISITIVO - 2 : "));
            f.Find<QPushButton>("bMarcar")->click();
            QCOMPARE(f.messages.Texts().back(), std::string("ERRO:\nExistem períodos anteriores com férias em aberto"));
            f.Find<QToolButton>("bAnterior")->click();

            f.Find<QPushButton>("bMarcar")->click();
            f.TypeStart(QStringLiteral("04/06/2011"));  // a Saturday
            f.Key(Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(f.messages.Texts().back(), std::string("A data inicial das férias não corresponde a um dia útil"));
            QCOMPARE(f.Text("lbStatus"), QStringLiteral("Férias em aberto"));
            f.Key(Qt::Key_Z, Qt::ControlModifier);
            QVERIFY(f.Find<QFrame>("pMarcar")->isVisible());

            f.Find<QPushButton>("bMarcar")->click();
            f.TypeStart(QStringLiteral("06/06/2011"));
            f.Find<QPushButton>("bSalvar")->click();
            QCOMPARE(f.Text("lbStatus"), QStringLiteral("Férias registradas"));
            QCOMPARE(f.DM().tblOCORRENCIAS.RecordCount(), 1);

            f.messages.QueueAnswer(kAnswerNo);
            f.Key(Qt::Key_F6);
            QCOMPARE(f.messages.Texts().back(), std::string("DESEJA REALMENTE EXCLUIR ESTE REGISTRO?"));
            QCOMPARE(f.Text("lbStatus"), QStringLiteral("Férias registradas"));
            f.messages.QueueAnswer(kAnswerYes);
            f.Key(Qt::Key_F6);
            QCOMPARE(f.Text("lbStatus"), QStringLiteral("Férias em aberto"));
            QVERIFY(f.Find<QFrame>("pMarcar")->isVisible());
            f.Key(Qt::Key_Escape);
        });
        f.fRecFerias->Execute();
        QCOMPARE(f.DM().tblFERIAS.RecordCount(), 0);
        f.context->selection.FilterOccurrences(-1);
        QCOMPARE(f.DM().tblOCORRENCIAS.RecordCount(), 0);
        QCOMPARE(f.messages.Unanswered(), 0);
    }

    void theMarkingButtonAnswersTheMouse()
    {
        Fixture f;
        test::WhenShown(QStringLiteral("fRecFerias"), [&](QWidget*) {
            auto* mark = f.Find<QPushButton>("bMarcar");
            QVERIFY(mark->isVisible() && mark->isEnabled());
            QCOMPARE(test::ClickAtCentre(mark), static_cast<QWidget*>(mark));
            QVERIFY(!f.Find<QFrame>("pMarcar")->isVisible());
            QVERIFY(f.Find<QFrame>("pEdicao")->isEnabled());
            QVERIFY(f.Find<QPushButton>("bSalvar")->isVisible());
            // Undone, the cover is back on top and answers again.
            f.Find<QPushButton>("bDesfazer")->click();
            QCOMPARE(test::ClickAtCentre(mark), static_cast<QWidget*>(mark));
            QVERIFY(!f.Find<QFrame>("pMarcar")->isVisible());
            f.Find<QPushButton>("bDesfazer")->click();
            f.Key(Qt::Key_Escape);
        });
        f.fRecFerias->Execute();
        QCOMPARE(f.messages.Texts(), std::vector<std::string>{});
    }

    // From 02/06/2015: marked with the mouse, 14 days and then the 16 left, each saved; the days
    // left of the acquisition period go to zero.
    void aSplitOf14And16()
    {
        Fixture f;
        Cursor& contract = f.DM().tblCONTRATO;
        QVERIFY(contract.Edit());
        QVERIFY(contract.SetDate("ADMISSAO", EncodeDate(2015, 3, 1)));
        QVERIFY(contract.Post());
        f.clock.Set(EncodeDate(2017, 5, 20) + 0.5);
        f.context->selection.SelectEmployee();
        f.context->selection.PositionCurrentRows();
        test::WhenShown(QStringLiteral("fRecFerias"), [&](QWidget* window) {
            QCOMPARE(f.Text("lbRestam"), QStringLiteral("Dias de férias restantes deste período aquisitivo: 30"));
            QCOMPARE(test::ClickAtCentre(f.Find<QPushButton>("bMarcar")), f.Find<QWidget>("bMarcar"));
            f.TypeStart(QStringLiteral("02/05/2016"));
            f.Find<QSpinBox>("spDias")->setValue(14);
            QCOMPARE(f.Field("edFim"), QStringLiteral("15/05/2016"));
            test::ClickAtCentre(f.Find<QPushButton>("bSalvar"));
            QCOMPARE(f.messages.Texts(), std::vector<std::string>{});
            QCOMPARE(f.Text("lbRestam"), QStringLiteral("Dias de férias restantes deste período aquisitivo: 16"));
            auto* parts = f.Find<QComboBox>("cbPartes");
            QVERIFY(parts->isVisible());
            QCOMPARE(parts->count(), 2);
            test::ChooseItem(parts, QStringLiteral("Marcar outro período (restam 16 dias)"));
            QVERIFY(f.Find<QFrame>("pMarcar")->isVisible());
            QCOMPARE(test::ClickAtCentre(f.Find<QPushButton>("bMarcar")), f.Find<QWidget>("bMarcar"));
            QCOMPARE(f.Find<QSpinBox>("spDias")->value(), 16);
            f.TypeStart(QStringLiteral("01/08/2016"));
            test::ClickAtCentre(f.Find<QPushButton>("bSalvar"));
            QCOMPARE(f.messages.Texts(), std::vector<std::string>{});
            QCOMPARE(f.Text("lbRestam"), QStringLiteral("Dias de férias restantes deste período aquisitivo: 0"));
            QCOMPARE(f.Field("edFim"), QStringLiteral("16/08/2016"));
            gui::SaveWindowPictureIfAsked(*window, QStringLiteral("fRecFerias_fracionadas"));

            // Each period has its own receipt, paid two days before it begins, and its memory.
            const QString second = f.Document(kVacationReceiptCode, kVacationReceiptTemplate,
                                              QStringLiteral("ReciboFerias_periodo2"));
            QVERIFY2(second.contains(QStringLiteral("01/08/2016 a 16/08/2016")), qPrintable(second));
            QVERIFY(second.contains(QStringLiteral("30 de julho de 2016")));
            QVERIFY(second.contains(QStringLiteral("800,00")));  // 1 500,00 × 16 ÷ 30
            const QString notice = f.Document(kVacationNoticeCode, kVacationNoticeTemplate,
                                              QStringLiteral("AvisoFerias_periodo2"));
            QVERIFY2(notice.contains(QStringLiteral("01/08/2016 a 16/08/2016 (16 dias de descanso)")), qPrintable(notice));
            const QString memory = f.Document(kVacationMemoryCode, kVacationMemoryTemplate,
                                              QStringLiteral("MemoriaCalculoFerias_periodo2"));
            QVERIFY2(memory.contains(QStringLiteral("16 dias de descanso")), qPrintable(memory));
            QVERIFY(memory.contains(QStringLiteral("Mês 08/2016: 16 dias de férias")));
            test::ChooseItem(f.Find<QComboBox>("cbPartes"), QStringLiteral("02/05/2016 a 15/05/2016 (14 dias)"));
            QCOMPARE(f.Field("edFim"), QStringLiteral("15/05/2016"));
            const QString first = f.Document(kVacationReceiptCode, kVacationReceiptTemplate,
                                             QStringLiteral("ReciboFerias_periodo1"));
            QVERIFY2(first.contains(QStringLiteral("02/05/2016 a 15/05/2016")), qPrintable(first));
            QVERIFY(first.contains(QStringLiteral("30 de abril de 2016")));
            QVERIFY(first.contains(QStringLiteral("700,00")));  // 1 500,00 × 14 ÷ 30
            f.Key(Qt::Key_Escape);
        });
        f.fRecFerias->Execute();
        QCOMPARE(f.DM().tblFERIAS.RecordCount(), 2);
    }

    // A part-time contract of 20 hours a week earns 14 days a period (LC 150/2015 art. 3 § 3): the
    // window offers them, the abono sells a third (4) and its request says so.
    void aPartTimeContractWithTheAbono()
    {
        Fixture f;
        Cursor& contract = f.DM().tblCONTRATO;
        QVERIFY(contract.Edit());
        QVERIFY(contract.SetDate("ADMISSAO", EncodeDate(2015, 3, 1)));
        QVERIFY(contract.SetFloat("HORAS_SEMANA", 20));
        QVERIFY(contract.Post());
        f.clock.Set(EncodeDate(2017, 5, 20) + 0.5);
        f.context->selection.SelectEmployee();
        f.context->selection.PositionCurrentRows();
        test::WhenShown(QStringLiteral("fRecFerias"), [&](QWidget*) {
            QCOMPARE(f.Text("lbRestam"), QStringLiteral("Dias de férias restantes deste período aquisitivo: 14"));
            QCOMPARE(test::ClickAtCentre(f.Find<QPushButton>("bMarcar")), f.Find<QWidget>("bMarcar"));
            QCOMPARE(f.Find<QSpinBox>("spDias")->value(), 14);
            // The box answers on its mark and words, not on the blank the grid gives it beyond them.
            auto* abono = f.Find<QCheckBox>("cbAbono");
            QStyleOptionButton option;
            option.initFrom(abono);
            option.text = abono->text();
            const QRect words = abono->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, abono);
            QTest::mouseClick(abono, Qt::LeftButton, Qt::NoModifier, words.center());
            QVERIFY(abono->isChecked());
            QCOMPARE(f.Find<QSpinBox>("spDias")->value(), 10);
            f.TypeStart(QStringLiteral("02/05/2016"));
            QCOMPARE(f.Field("edFim"), QStringLiteral("11/05/2016"));
            QCOMPARE(f.Field("edFerias"), QStringLiteral("500,00"));  // 1 500,00 × 10 ÷ 30
            test::ClickAtCentre(f.Find<QPushButton>("bSalvar"));
            QCOMPARE(f.messages.Texts(), std::vector<std::string>{});
            QCOMPARE(f.Text("lbRestam"), QStringLiteral("Dias de férias restantes deste período aquisitivo: 0"));
            const QString request = f.Document(kVacationRequestCode, kAbonoRequestTemplate,
                                               QStringLiteral("ReqAbonoPecun_tempo_parcial"));
            QVERIFY2(request.contains(QStringLiteral("a conversão de um terço (4 (quatro) dias) das férias")),
                     qPrintable(request));
            QVERIFY(request.contains(QStringLiteral("gozarei 10 (dez) dias de descanso a partir de 02/05/2016")));
            f.Key(Qt::Key_Escape);
        });
        f.fRecFerias->Execute();
        QCOMPARE(f.DM().tblFERIAS.RecordCount(), 1);
        QCOMPARE(f.DM().tblFERIAS.AsInteger("DIAS_ABONO"), 4);
    }

    void closingWithUnsavedChangesIsRefused()
    {
        Fixture f;
        test::WhenShown(QStringLiteral("fRecFerias"), [&](QWidget* window) {
            f.Find<QPushButton>("bMarcar")->click();
            f.TypeStart(QStringLiteral("06/06/2011"));
            f.Key(Qt::Key_Escape);
            QVERIFY(window->isVisible());
            QCOMPARE(f.messages.Texts().back(), std::string("Existem alterações não salvas."));
            f.Find<QPushButton>("bDesfazer")->click();
            f.Find<QPushButton>("bFechar")->click();
        });
        f.fRecFerias->Execute();
        QVERIFY(!f.fRecFerias->isVisible());
    }
};

QTEST_MAIN(TestRecFerias)
#include "TestRecFerias.moc"
