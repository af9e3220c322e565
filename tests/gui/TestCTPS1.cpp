#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "app/Screenshots.h"
#include "documents/PrintDialogs.h"
#include "documents/TfCTPS1.h"
#include "support/GuiSupport.h"

using namespace kelvora;

namespace {

// The print and save dialogs answered by the test: printing goes to a PDF file.
class PdfDialogs final : public gui::PrintDialogs {
public:
    bool PageSetup(QPrinter&, QWidget*) override { return false; }
    bool Print(QPrinter& printer, QWidget*) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    }
    QString PdfFileName(QWidget*, const QString& proposed) override
    {
        proposals << proposed;
        return saved;
    }
    QString printed, saved;
    QStringList proposals;
};

QByteArray Head(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.read(5) : QByteArray();
}

// An employer, a male employee and his contract as the current rows.
struct Fixture : test::WindowFixture {
    gui::TfCTPS1 fCTPS1{*context};

    Fixture()
    {
        Cursor& emp = DM().tblEMP;
        emp.Insert();
        emp.SetText("NOME", "ANA PAULA");
        emp.SetText("ENDERECO", "RUA DAS FLORES, 10");
        emp.SetText("BAIRRO", "CENTRO");
        emp.SetText("CIDADE", "CAMPINAS");
        emp.SetText("UF", "SP");
        emp.SetText("CPF", "123.456.789-09");
        emp.Post();
        Cursor& dom = DM().tblDOM;
        dom.Insert();
        dom.SetText("NOME", "JOSÉ");
        dom.SetText("SEXO", "MASC.");
        dom.Post();
        Cursor& contract = DM().tblCONTRATO;
        contract.Insert();
        contract.SetInteger("ID_DOM", 1);
        contract.SetDate("ADMISSAO", EncodeDate(2010, 4, 5));
        contract.SetMoney("SALARIO", Money::FromReais(600));
        contract.SetText("TIPOESTAB", "SÍTIO");
        contract.SetText("CARGO", "5132-10 - COZINHEIRO(A) NO SERVIÇO DOMÉSTICO");
        contract.Post();
    }

    // Shows the request and hands the open window to `check`.
    bool Show(const WorkCardRequest& request, const QString& picture,
              const std::function<void(gui::TfCTPS1&)>& check)
    {
        test::WhenShown(QStringLiteral("fCTPS1"), [&](QWidget*) {
            check(fCTPS1);
            gui::SaveWindowPictureIfAsked(fCTPS1, QStringLiteral("fCTPS1-") + picture);
            fCTPS1.findChild<QPushButton*>(QStringLiteral("bFechar"))->click();
        });
        return fCTPS1.ShowRequest(request);
    }
};

}  // namespace

class TestCTPS1 : public QObject {
    Q_OBJECT
private slots:
    void theTerminationPageGreysTheHiringAndScrollsToTheExit()
    {
        Fixture f;
        WorkCardRequest request;
        request.mode = WorkCardMode::Demissao;
        request.separationDate = EncodeDate(2012, 9, 14);
        QVERIFY(f.Show(request, QStringLiteral("Demissao"), [](gui::TfCTPS1& card) {
            QCOMPARE(card.PictureName(), QStringLiteral("Demissao.jpg"));
            const QStringList texts = card.AnnotationTexts();
            QVERIFY(texts.contains(QStringLiteral("COZINHEIRO NO SERVIÇO DOMÉSTICO")));
            QCOMPARE(texts.mid(texts.size() - 3),
                     (QStringList{QStringLiteral("14"), QStringLiteral("SETEMBRO"), QStringLiteral("2012")}));
            QVERIFY(card.findChild<QScrollArea*>()->verticalScrollBar()->value() > 0);
            QVERIFY(!card.findChild<QPushButton*>(QStringLiteral("bPrazo"))->isVisible());
        }));
    }

    void theSalaryChangeAndVacationPages()
    {
        Fixture f;
        WorkCardRequest change;
        change.mode = WorkCardMode::AltSal;
        change.changeDate = EncodeDate(2011, 1, 1);
        change.amount = Money::FromReais(650);
        QVERIFY(f.Show(change, QStringLiteral("AltSal"), [](gui::TfCTPS1& card) {
            QCOMPARE(card.PictureName(), QStringLiteral("AltSal.jpg"));
            QCOMPARE(card.AnnotationTexts(),
                     (QStringList{"01", "01", "2011", "R$ 650,00", "COZINHEIRO(A) NO SERVIÇO DOMÉSTICO",
                                  "5132-10", " reajuste salarial"}));
        }));
        WorkCardRequest vacation;
        vacation.mode = WorkCardMode::Ferias;
        vacation.periodText = "ABR/2010 a ABR/2011";
        vacation.startDate = EncodeDate(2011, 5, 2);
        vacation.endDate = EncodeDate(2011, 5, 31);
        QVERIFY(f.Show(vacation, QStringLiteral("Ferias"), [](gui::TfCTPS1& card) {
            QCOMPARE(card.PictureName(), QStringLiteral("Ferias.jpg"));
            QCOMPARE(card.AnnotationTexts(),
                     (QStringList{"ABR/2010 a ABR/2011", "02", "05", "2011", "31", "05", "2011"}));
        }));
    }

    void aMissingPictureEndsTheRequestWithAMessage()
    {
        Fixture f;
        std::filesystem::remove(f.paths.ImagesDir() / "Ferias.jpg");
        WorkCardRequest vacation;
        vacation.mode = WorkCardMode::Ferias;
        QVERIFY(!f.fCTPS1.ShowRequest(vacation));
        QVERIFY(!f.fCTPS1.isVisible());
        QCOMPARE(f.messages.Texts(),
                 std::vector<std::string>{"Não foi possível abrir a figura \""
                                          + (f.paths.ImagesDir() / "Ferias.jpg").string() + "\"."});
    }

    void theContractPageNamesTheEmployersCpfAndPrintsOrSavesAsPdf()
    {
        Fixture f;
        PdfDialogs dialogs;
        QTemporaryDir out;
        dialogs.printed = out.filePath(QStringLiteral("impresso.pdf"));
        dialogs.saved = out.filePath(QStringLiteral("anotacoes.pdf"));
        f.fCTPS1.SetPrintDialogs(&dialogs);
        WorkCardRequest request;
        request.mode = WorkCardMode::Contratacao;
        QVERIFY(f.Show(request, QStringLiteral("Contratacao-cpf"), [&](gui::TfCTPS1& card) {
            QVERIFY(card.AnnotationTexts().contains(QStringLiteral("123.456.789-09")));
            auto* print = card.findChild<QPushButton*>(QStringLiteral("bImprimir"));
            auto* save = card.findChild<QPushButton*>(QStringLiteral("bPdf"));
            QVERIFY(print->isVisible() && save->isVisible());
            QTest::mouseClick(print, Qt::LeftButton);
            QTest::mouseClick(save, Qt::LeftButton);
        }));
        QCOMPARE(Head(dialogs.printed), QByteArray("%PDF-"));
        QCOMPARE(Head(dialogs.saved), QByteArray("%PDF-"));
        QVERIFY(QFileInfo(dialogs.saved).size() > 20000);  // the page's picture is in it
        QCOMPARE(dialogs.proposals, QStringList{QDir(QString::fromStdString(f.paths.documentsDir.string()))
                                                    .filePath(QStringLiteral("Anotações na CTPS.pdf"))});
        QCOMPARE(f.messages.Texts().size(), std::size_t{1});
        QVERIFY(f.messages.Texts()[0].starts_with("O documento foi salvo em:"));
    }
};

QTEST_MAIN(TestCTPS1)
#include "TestCTPS1.moc"
