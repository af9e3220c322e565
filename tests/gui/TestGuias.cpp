#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPushButton>
#include <QTextDocument>
#include <QtTest>
#include <fstream>

#include "app/Screenshots.h"
#include "documents/DocumentLines.h"
#include "fgts/FgtsStatement.h"
#include "fgts/TfGuias.h"
#include "fgts/TfOpcFGTS.h"
#include "payroll/MonthlyPay.h"
#include "support/A4Document.h"
#include "support/GuiSupport.h"

using namespace kelvora;

namespace {

// The page display of the viewer without its window: the page is prepared as the viewer prepares
// it (the code set by the window, the fill, "Documento.html"), and kept for the test.
class DocumentPages final : public gui::PageDisplay {
public:
    explicit DocumentPages(AppContext& context) : context_(context) {}
    void ShowPage(const std::string& relativePath) override
    {
        codes.push_back(context_.documents.DocumentCode() + " " + relativePath);
        const DocumentService::Page page = context_.documents.ShowDocument(relativePath);
        context_.documents.ClearDocumentCode();
        text = page.ok ? JoinLines(context_.documents.Lines()) : "erro: " + page.error;
    }
    std::vector<std::string> codes;
    std::string text;

private:
    AppContext& context_;
};

// An employer with three employees under the installed tax tables and law: ANA (1 518,00) and BIA
// (1 000,00) opted into FGTS with their sheets of the month (March 2011 unless told), CARLA opted
// without a sheet. BIA is the current employee.
struct Fixture : test::WindowFixture {
    DocumentPages documents{*context};
    gui::TfOpcFGTS fOpcFGTS{*context, calendar, pages};
    gui::TfGuias fGuias{*context, documents, fOpcFGTS};
    int bia = 0;

    explicit Fixture(DateTime now = EncodeDate(2011, 7, 5) + 0.5, int year = 2011, int month = 3)
        : test::WindowFixture(now)
    {
        const std::filesystem::path install = std::filesystem::path(KELVORA_SOURCE_DIR) / "install";
        std::filesystem::copy(install / "conf", paths.ConfDir(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy(install / "modelos", paths.TemplatesDir(), std::filesystem::copy_options::recursive);
        AddEmployer("JOSÉ DA SILVA", "Masculino");
        Hire("ANA DE SOUZA", 1518, year, month, true);
        bia = Hire("BIA LIMA", 1000, year, month, true);
        Hire("CARLA NUNES", 1000, year, month, false);
        QVERIFY(SelectEmployee(bia));
        messages.Clear();
    }

    int Hire(const std::string& name, int salary, int year, int month, bool sheet)
    {
        const int id = AddEmployee(name);
        Cursor& contract = DM().tblCONTRATO;
        contract.SetFilter("");  // the new contract stays the current row
        AddContract(id, EncodeDate(2010, 2, 1), Money::FromReais(salary));
        contract.Edit();
        contract.SetText("COM_FGTS", "S");
        contract.SetDate("DATA_FGTS", EncodeDate(2010, 2, 1));
        contract.Post();
        if (sheet) {
            SelectEmployee(id);
            MonthlyPay pay(*context);
            pay.Activate();
            pay.GoToMonth(year, month);
            pay.Build();
        }
        return id;
    }

    template <typename T = QWidget>
    static T* Find(QWidget* window, const char* name) { return window->findChild<T*>(QString::fromLatin1(name)); }

    bool Has(const char* text) const { return documents.text.find(text) != std::string::npos; }

    // The page shown, laid out by Qt's rich text on A4; written as "<name>.pdf" when
    // KELVORA_SCREENSHOTS names a folder.
    std::unique_ptr<QTextDocument> Render(const QString& name) const
    {
        return test::A4Document(QString::fromStdString(documents.text), name);
    }
};

}  // namespace

class TestGuias : public QObject {
    Q_OBJECT
private slots:
    void theGuideOfMarch2011ForTheCheckedEmployees()
    {
        Fixture f;
        bool listSeen = false;
        test::WhenShown(QStringLiteral("fGuias"), [&](QWidget* window) {
            QCOMPARE(window->windowTitle(), QStringLiteral("FGTS"));
            // Every employee's rows are visible while the window is open.
            QCOMPARE(f.DM().tblCONTRATO.Filter(), std::string());
            QCOMPARE(f.DM().tblFOLHA.Filter(), std::string());
            gui::SaveWindowPictureIfAsked(*window, QStringLiteral("fGuias"));
            QCOMPARE(test::ControlsTouchingTheEdges(*window, 10), QStringList());
            test::WhenShown(QStringLiteral("fMesGFIP"), [&](QWidget* prompt) {
                auto* edit = Fixture::Find<QLineEdit>(prompt, "edMes");
                QCOMPARE(edit->text(), QStringLiteral("03/2011"));  // the month the pay window prepared last
                edit->clear();
                QTest::keyClicks(edit, QStringLiteral("13a2011"));
                QCOMPARE(edit->text(), QStringLiteral("132011"));
                QTest::keyClick(edit, Qt::Key_Return);
                QCOMPARE(f.messages.Texts(), std::vector<std::string>{"Mês inválido"});
                QVERIFY(prompt->isVisible());
                gui::SaveWindowPictureIfAsked(*prompt, QStringLiteral("fMesGFIP"));
                edit->clear();
                QTest::keyClicks(edit, QStringLiteral("3/2011"));
                test::WhenShown(QStringLiteral("fSelDomGfip"), [&](QWidget* selection) {
                    listSeen = true;
                    QCOMPARE(selection->windowTitle(), QStringLiteral("RELAÇÃO DE EMPREGADOS"));
                    auto* list = Fixture::Find<QListWidget>(selection, "lbEmpregados");
                    QCOMPARE(list->count(), 3);
                    QCOMPARE(list->item(0)->text(), QStringLiteral("ANA DE SOUZA"));
                    QCOMPARE(list->item(0)->checkState(), Qt::Checked);
                    QCOMPARE(list->item(1)->text(), QStringLiteral("BIA LIMA"));
                    QCOMPARE(list->item(2)->text(), QStringLiteral("CARLA NUNES    (sem contracheque)"));
                    QVERIFY(!(list->item(2)->flags() & Qt::ItemIsEnabled));
                    gui::SaveWindowPictureIfAsked(*selection, QStringLiteral("fSelDomGfip"));
                    list->item(1)->setCheckState(Qt::Unchecked);  // BIA left out
                    QTest::keyClick(list, Qt::Key_Return);
                });
                QTest::keyClick(edit, Qt::Key_Return);
            });
            Fixture::Find<QPushButton>(window, "LbSpeedButton1")->click();
            Fixture::Find<QPushButton>(window, "bFechar")->click();
        });
        f.fGuias.Execute();
        QVERIFY(listSeen);
        QCOMPARE(f.context->guideCompetence, std::string("03/2011"));
        QCOMPARE(f.documents.codes, std::vector<std::string>{"GFIP modelos\\GFIPDOME.html"});
        QVERIFY(f.Has("GFIP - GUIA DE RECOLHIMENTO DO FGTS"));
        QVERIFY(f.Has("ANA DE SOUZA"));
        QVERIFY(!f.Has("BIA LIMA"));
        QVERIFY(f.Has("1.518,00"));   // her remuneration and the FGTS base
        QVERIFY(f.Has("121,44"));     // 8 % of it
        QVERIFY(!f.Has("{"));
        QCOMPARE(f.messages.Texts(), std::vector<std::string>{"Mês inválido"});
    }

    void theGuideOfDecember2011WithTheSecondInstalmentAsPdf()
    {
        Fixture f(EncodeDate(2012, 1, 10) + 0.5, 2011, 12);
        // ANA's second instalment, paid in December.
        Cursor& thirteenth = f.DM().tblDECTERC;
        thirteenth.Insert();
        thirteenth.SetInteger("ID_DOM", 1);
        thirteenth.SetInteger("ANO", 2011);
        thirteenth.SetDate("DATA_PARC2", EncodeDate(2011, 12, 20));
        thirteenth.SetMoney("VALOR_PARC2", Money::FromReais(759));
        thirteenth.Post();
        test::WhenShown(QStringLiteral("fGuias"), [&](QWidget* window) {
            test::WhenShown(QStringLiteral("fMesGFIP"), [&](QWidget* prompt) {
                test::WhenShown(QStringLiteral("fSelDomGfip"), [&](QWidget* selection) {
                    Fixture::Find<QPushButton>(selection, "bConfirmar")->click();
                });
                Fixture::Find<QPushButton>(prompt, "bConfirmar")->click();  // "12/2011", the pay's month
            });
            Fixture::Find<QPushButton>(window, "LbSpeedButton1")->click();
            Fixture::Find<QPushButton>(window, "bFechar")->click();
        });
        f.fGuias.Execute();
        QCOMPARE(f.documents.codes, std::vector<std::string>{"GFIP modelos\\GFIPDOME.html"});
        const auto page = f.Render(QStringLiteral("GFIP-2011-12"));
        const QString text = page->toPlainText();
        // ANA 1 518,00 + 759,00; BIA 1 000,00. INSS of 2011: ANA 9 % = 136,62 and BIA 8 % = 80,00
        // withheld; employer 12 %: 182,16 and 120,00; on the thirteenth 759,00: 8 % = 60,72 and
        // 12 % = 91,08: 277,34 withheld, 609,86 due. FGTS 8 % of 3 277,00 = 262,16.
        for (const char* part : {"12/2011", "ANA DE SOUZA", "BIA LIMA", "1.518,00", "759,00", "1.000,00",
                                 "277,34", "609,86", "887,20", "2.518,00", "3.277,00", "262,16", "JOSÉ DA SILVA"})
            QVERIFY2(text.contains(QString::fromUtf8(part)), part);
        QCOMPARE(page->pageCount(), 1);
    }

    void aCancelledPromptIssuesNothing()
    {
        Fixture f;
        test::WhenShown(QStringLiteral("fGuias"), [&](QWidget* window) {
            test::WhenShown(QStringLiteral("fMesGFIP"), [&](QWidget* prompt) {
                QTest::keyClick(Fixture::Find<QLineEdit>(prompt, "edMes"), Qt::Key_Escape);
            });
            Fixture::Find<QPushButton>(window, "LbSpeedButton1")->click();
            QTest::keyClick(window, Qt::Key_Escape);
        });
        f.fGuias.Execute();
        QVERIFY(f.documents.codes.empty());
        QVERIFY(f.messages.Texts().empty());
    }

    void from2015TenTheStatementOfTheSingleGuideWithElevenPointTwoPercentEach()
    {
        Fixture f(EncodeDate(2025, 2, 10) + 0.5, 2025, 1);
        test::WhenShown(QStringLiteral("fGuias"), [&](QWidget* window) {
            test::WhenShown(QStringLiteral("fMesGFIP"), [&](QWidget* prompt) {
                auto* edit = Fixture::Find<QLineEdit>(prompt, "edMes");
                edit->clear();
                QTest::keyClicks(edit, QStringLiteral("012025"));
                test::WhenShown(QStringLiteral("fSelDomGfip"), [&](QWidget* selection) {
                    // Every contract owes FGTS from 10/2015: CARLA only lacks her sheet.
                    auto* list = Fixture::Find<QListWidget>(selection, "lbEmpregados");
                    QCOMPARE(list->item(2)->text(), QStringLiteral("CARLA NUNES    (sem contracheque)"));
                    Fixture::Find<QPushButton>(selection, "bConfirmar")->click();
                });
                Fixture::Find<QPushButton>(prompt, "bConfirmar")->click();
            });
            Fixture::Find<QPushButton>(window, "LbSpeedButton1")->click();
            Fixture::Find<QPushButton>(window, "bFechar")->click();
        });
        f.fGuias.Execute();
        QCOMPARE(f.messages.Texts(), std::vector<std::string>{SingleGuideExplanation("01/2025")});
        QCOMPARE(f.documents.codes, std::vector<std::string>{"DFGTS modelos\\DemonstrativoFGTS.html"});
        // ANA 1 518,00: 121,44 + 48,58; BIA 1 000,00: 80,00 + 32,00.
        for (const char* part : {"ANA DE SOUZA", "BIA LIMA", "8,00%", "3,20%", "121,44", "48,58", "170,02", "80,00",
                                 "32,00", "112,00", "201,44", "80,58", "282,02", "20/02/2025"})
            QVERIFY2(f.Has(part), part);
        QCOMPARE(f.Render(QStringLiteral("DemonstrativoFGTS-2025-01"))->pageCount(), 1);
    }

    void theOptionButtonOpensTheCurrentEmployeesFgtsOption()
    {
        Fixture f;
        QString shownName;
        test::WhenShown(QStringLiteral("fGuias"), [&](QWidget* window) {
            test::WhenShown(QStringLiteral("fOpcFGTS"), [&](QWidget* option) {
                shownName = Fixture::Find<QLabel>(option, "lbEmpregado")->text();
                Fixture::Find<QPushButton>(option, "bCancelar")->click();
            });
            Fixture::Find<QPushButton>(window, "LbSpeedButton4")->click();
            Fixture::Find<QPushButton>(window, "bFechar")->click();
        });
        f.fGuias.Execute();
        QCOMPARE(shownName, QStringLiteral("BIA LIMA"));
    }
};

QTEST_MAIN(TestGuias)
#include "TestGuias.moc"
