#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <fstream>

#include "app/Screenshots.h"
#include "common/Formats.h"
#include "documents/TemplatePaths.h"
#include "documents/TfCTPS1.h"
#include "occurrences/OccurrenceTypes.h"
#include "occurrences/TfDetalheOcorr.h"
#include "payroll/TfAltSal.h"
#include "payroll/TfHistorico.h"
#include "support/GuiSupport.h"

using namespace kelvora;

namespace {

// An employee admitted on 1/2/2010 at 1.000,00, selected, with the windows of advances and salary
// changes; today is 5/7/2011.
struct Fixture : test::WindowFixture {
    Fixture()
    {
        AddContract(AddEmployee("MARIA DA SILVA"), EncodeDate(2010, 2, 1), Money::FromReais(1000));
        context->selection.SelectEmployee();
        context->selection.PositionCurrentRows();
    }

    // The employee's occurrences as "type date value", as written to the table; with the value as
    // the list shows it.
    QStringList Rows()
    {
        QStringList rows;
        Cursor& cursor = DM().tblOCORRENCIAS;
        context->selection.FilterOccurrences(-1);
        for (; !cursor.Eof(); cursor.Next())
            rows << QString::fromStdString(std::to_string(cursor.AsInteger("TIPO")) + " "
                                           + cursor.DisplayText("DATA") + " " + FormatMoneyN(cursor.AsMoney("VALOR")));
        return rows;
    }
    // Inside the value window: types `amount` over the value and presses "Concluir".
    static void TypeAmountAndConclude(QWidget* window, const QString& amount)
    {
        auto* value = window->findChild<QLineEdit*>("edValor");
        value->setFocus();
        value->selectAll();
        QTest::keyClick(value, Qt::Key_Delete);
        test::TypeText(value, amount);
        QTest::mouseClick(window->findChild<QPushButton*>("btConcluir"), Qt::LeftButton);
    }
    // Opens the list window in `mode` and runs `whileShown` inside it, then closes it.
    void WithAltSal(const std::string& mode, const std::function<void(QWidget*)>& whileShown)
    {
        test::WhenShown("fAltSal", [whileShown, mode](QWidget* window) {
            gui::SaveWindowPictureIfAsked(*window, QString::fromStdString("fAltSal-" + (mode.empty() ? "ALT" : mode)));
            whileShown(window);
            if (window->isVisible()) static_cast<QDialog*>(window)->reject();
        });
        if (mode.empty()) {
            fAltSal.Execute();
        } else {
            fAltSal.ExecuteMode(mode);
        }
    }
    static QPushButton* Button(QWidget* window, const char* name)
    {
        return window->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    gui::TfDetalheOcorr fDetalheOcorr{*context, calendar};
    gui::TfCTPS1 fCTPS1{*context};
    gui::TfAltSal fAltSal{*context, fDetalheOcorr, fCTPS1, pages};
};

}  // namespace

class TestAltSal : public QObject {
    Q_OBJECT
private slots:
    void aZeroAdvanceIsNeverStoredAndAnAmountIs()
    {
        Fixture f;
        int listedAfterZero = -1;
        int listedAfterAmount = -1;
        QString listedAmount;
        QString title;
        f.WithAltSal("ADN", [&](QWidget* window) {
            test::WhenShown("fDetalheOcorr", [&](QWidget* detail) {
                title = detail->findChild<QLabel*>("lbTitulo")->text();
                Fixture::TypeAmountAndConclude(detail, "0");
            });
            QTest::mouseClick(Fixture::Button(window, "bNew"), Qt::LeftButton);
            listedAfterZero = window->findChild<QTableWidget*>("gdLista")->rowCount();
            test::WhenShown("fDetalheOcorr", [](QWidget* detail) { Fixture::TypeAmountAndConclude(detail, "150,00"); });
            QTest::mouseClick(Fixture::Button(window, "bNew"), Qt::LeftButton);
            listedAfterAmount = window->findChild<QTableWidget*>("gdLista")->rowCount();
            if (listedAfterAmount == 1) listedAmount = window->findChild<QTableWidget*>("gdLista")->item(0, 1)->text();
        });
        QCOMPARE(title, QStringLiteral("ADIANTAMENTO SALARIAL [VALE]"));
        QCOMPARE(listedAfterZero, 0);
        QCOMPARE(listedAfterAmount, 1);
        QCOMPARE(listedAmount, QStringLiteral("150,00"));
        QCOMPARE(f.Rows(), QStringList{"80 05/07/2011 150,00"});
        QVERIFY(f.messages.Entries().empty());
    }

    void escapeInTheValueWindowConcludesAndCancelarDropsTheChange()
    {
        Fixture f;
        QString currentSalary;
        f.WithAltSal("ALT", [&](QWidget* window) {
            test::WhenShown("fDetalheOcorr", [](QWidget* detail) {
                auto* value = detail->findChild<QLineEdit*>("edValor");
                value->setFocus();
                test::TypeText(value, "1200,00");
                QTest::keyClick(value, Qt::Key_Escape);
            });
            QTest::mouseClick(Fixture::Button(window, "bNew"), Qt::LeftButton);
            currentSalary = window->findChild<QLabel*>("lbSalAtual")->text();
            test::WhenShown("fDetalheOcorr", [](QWidget* detail) {
                auto* value = detail->findChild<QLineEdit*>("edValor");
                value->setFocus();
                value->selectAll();
                test::TypeText(value, "5000,00");
                QTest::mouseClick(detail->findChild<QPushButton*>("btCancelar"), Qt::LeftButton);
            });
            QTest::mouseClick(Fixture::Button(window, "bEdit"), Qt::LeftButton);
        });
        QCOMPARE(currentSalary, QStringLiteral("1.200,00"));
        QCOMPARE(f.Rows(), QStringList{"70 05/07/2011 1.200,00"});
    }

    void aValueTypedWithThousandsPointsIsReadAsTyped()
    {
        Fixture f;
        std::vector<std::string> refusal;
        bool keptOpen = false;
        f.WithAltSal("ALT", [&](QWidget* window) {
            test::WhenShown("fDetalheOcorr", [](QWidget* detail) { Fixture::TypeAmountAndConclude(detail, "1.500"); });
            QTest::mouseClick(Fixture::Button(window, "bNew"), Qt::LeftButton);
            // A point out of place is refused, never read as 1,50 or 150,00.
            test::WhenShown("fDetalheOcorr", [&](QWidget* detail) {
                Fixture::TypeAmountAndConclude(detail, "1.50");
                refusal = f.messages.Texts();
                keptOpen = detail->isVisible();
                static_cast<QDialog*>(detail)->reject();
            });
            QTest::mouseClick(Fixture::Button(window, "bEdit"), Qt::LeftButton);
        });
        // Shown when the field is left for the button and again by "Concluir" itself.
        QVERIFY(!refusal.empty());
        for (const std::string& text : refusal)
            QCOMPARE(text, std::string("\"1.50\" não é um valor válido para o campo VALOR"));
        QVERIFY(keptOpen);
        QCOMPARE(f.Rows(), QStringList{"70 05/07/2011 1.500,00"});
    }

    void theModeIsKeptBetweenOpeningsAndTheReceiptGoesToThePages()
    {
        Fixture f;
        QVERIFY(f.AddValueOccurrence(1, EncodeDate(2011, 6, 10), kSalaryAdvance, Money::FromReais(80)));

        f.WithAltSal("ADN", [](QWidget*) {});
        QString newCaption;
        bool workCardShown = true;
        f.WithAltSal("", [&](QWidget* window) {
            newCaption = Fixture::Button(window, "bNew")->text();
            workCardShown = Fixture::Button(window, "bCTPS")->isVisible();
            QTest::mouseClick(Fixture::Button(window, "bRecibo"), Qt::LeftButton);
        });
        QCOMPARE(newCaption, QStringLiteral("Registrar adiantamento"));
        QVERIFY(!workCardShown);
        QCOMPARE(f.fAltSal.Mode(), std::string("ADN"));
        QCOMPARE(f.pages.pages, std::vector<std::string>{kAdvanceReceiptTemplate});
        QCOMPARE(f.context->documents.DocumentCode(), std::string("CB_Vale"));
    }

    void theWorkCardShowsTheSelectedChange()
    {
        Fixture f;
        f.DM().tblCONTRATO.Edit();
        f.DM().tblCONTRATO.SetText("CARGO", "5132-10 - COZINHEIRO(A) NO SERVIÇO DOMÉSTICO");
        f.DM().tblCONTRATO.Post();
        QVERIFY(f.AddValueOccurrence(1, EncodeDate(2011, 6, 20), kSalaryChange, Money::FromReais(1200)));
        QStringList annotations;
        f.WithAltSal("ALT", [&](QWidget* window) {
            test::WhenShown("fCTPS1", [&](QWidget* card) {
                annotations = f.fCTPS1.AnnotationTexts();
                static_cast<QDialog*>(card)->reject();
            });
            QTest::mouseClick(Fixture::Button(window, "bCTPS"), Qt::LeftButton);
        });
        QVERIFY2(annotations.contains(QStringLiteral("R$ 1.200,00")), qPrintable(annotations.join('|')));
        QVERIFY(annotations.contains(QStringLiteral("20")));
        QVERIFY(annotations.contains(QStringLiteral("2011")));
    }

    // The window is at least as wide as its whole title, and no larger than a 1280x720 screen.
    void theHistoryShowsItsWholeTitle()
    {
        Fixture f;
        gui::TfHistorico fHistorico(*f.context, f.pages);
        fHistorico.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fHistorico));
        const auto* title = fHistorico.findChild<QLabel*>(QStringLiteral("lbTitulo"));
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral("HISTÓRICO FINANCEIRO E TRABALHISTA"));
        QCOMPARE(fHistorico.windowTitle(), title->text());
        QVERIFY(title->font().bold());
        const int advance = title->fontMetrics().horizontalAdvance(title->text());
        QVERIFY2(advance <= title->width(), qPrintable(QStringLiteral("%1 > %2").arg(advance).arg(title->width())));
        QVERIFY(title->isVisible());
        QVERIFY(fHistorico.frameGeometry().width() <= 1280);
        QVERIFY(fHistorico.frameGeometry().height() <= 720);
    }

    void theHistoryFollowsTheBoxesAndAMissingLineTemplateIsReported()
    {
        Fixture f;
        QVERIFY(f.AddValueOccurrence(1, EncodeDate(2011, 6, 10), kSalaryAdvance, Money::FromReais(80)));
        gui::TfHistorico fHistorico(*f.context, f.pages);
        fHistorico.show();
        gui::SaveWindowPictureIfAsked(fHistorico, QStringLiteral("fHistorico"));
        const auto click = [&] { QTest::mouseClick(fHistorico.findChild<QPushButton*>("bPreview"), Qt::LeftButton); };

        click();  // no template in the folder yet
        QCOMPARE(f.messages.Texts().size(), std::size_t{1});
        QVERIFY(f.pages.pages.empty());

        std::filesystem::create_directories(f.paths.TemplatesDir());
        std::ofstream(f.paths.TemplatesDir() / "linhahistorico.dat") << "{DATA}|{TIPO}|{COMPL}";
        std::ofstream(f.paths.TemplatesDir() / "Historico.html") << "<p>{RELACAO}</p>";
        fHistorico.findChild<QCheckBox*>("cbVales")->setChecked(false);
        click();
        QCOMPARE(f.pages.pages, std::vector<std::string>{kHistoryTemplate});
        QCOMPARE(f.context->documents.DocumentCode(), std::string("HST"));
        std::string page;
        for (const std::string& line : f.context->documents.Lines()) page += line;
        QVERIFY2(page.find("01/02/2010|Admiss") != std::string::npos, page.c_str());
        QVERIFY2(page.find("Adiantamento") == std::string::npos, page.c_str());
    }
};

QTEST_MAIN(TestAltSal)
#include "TestAltSal.moc"
