#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "app/Screenshots.h"
#include "common/Encoding.h"
#include "documents/Forms.h"
#include "documents/TfFormularios.h"
#include "documents/TfParam.h"
#include "support/GuiSupport.h"

using namespace kelvora;

namespace {

// An employer in Recife - PE and an employee with a contract, selected; the clock stands on
// 2 August 2026; the installed templates are in the folder's "modelos". The page display records
// the document code and the template each request asked for.
struct Fixture : test::WindowFixture {
    struct Pages final : gui::PageDisplay {
        AppContext* context = nullptr;
        QStringList asked;
        void ShowPage(const std::string& relativePath) override
        {
            asked << QString::fromStdString(context->documents.DocumentCode() + " " + relativePath);
            last = context->documents.ShowDocument(relativePath);
            context->documents.ClearDocumentCode();  // as the viewer does on closing
        }
        DocumentService::Page last;
    } recorded;
    gui::TfParam fParam{*context};
    gui::TfFormularios fFormularios{*context, fParam, recorded};

    Fixture() : test::WindowFixture(EncodeDate(2026, 8, 2) + 0.4)
    {
        recorded.context = context.get();
        const std::filesystem::path install = std::filesystem::path(KELVORA_SOURCE_DIR) / "install/modelos";
        std::filesystem::create_directories(paths.appDir / "modelos");
        for (const auto& entry : std::filesystem::directory_iterator(install))
            std::filesystem::copy_file(entry.path(), paths.appDir / "modelos" / entry.path().filename());
        Cursor& emp = DM().tblEMP;
        emp.Insert();
        emp.SetText("NOME", "ANA PEREIRA");
        emp.SetText("CIDADE", "Recife");
        emp.SetText("UF", "PE");
        emp.Post();
        const int id = AddEmployee("MARIA DA SILVA");
        AddContract(id, EncodeDate(2020, 2, 10), Money::FromReais(2000));
        context->DM.tblEMP.First();
        context->selection.SelectEmployer();
        context->selection.SelectEmployee();
        context->selection.PositionCurrentRows();
    }

    template <typename T = QWidget>
    T* P(const char* name) { return fParam.findChild<T*>(QString::fromLatin1(name)); }
    QString Text(const char* name) { return P<QLineEdit>(name)->text(); }
    void Retype(const char* name, const QString& text)
    {
        P<QLineEdit>(name)->clear();
        test::TypeText(P<QLineEdit>(name), text);
    }
    std::string Document() { return Cp1252ToUtf8(test::ReadFileBytes(recorded.last.file)); }
};

}  // namespace

class TestFormularios : public QObject {
    Q_OBJECT
private slots:
    // Each mode shows its groups from the top, with the place and date always; each opening
    // proposes the place, today, three days back and the month.
    void theDialogShowsTheGroupsOfEachMode()
    {
        Fixture f;
        struct Case {
            int mode;
            bool irregularity, option, text, value;
            QString label;
        } cases[] = {
            {1, true, false, true, false, QStringLiteral("Descrição da irregularidade:")},
            {2, false, false, false, false, QString()},
            {3, false, true, true, false, QStringLiteral("Motivo para a não opçao:")},
            {4, false, false, false, true, QString()},
            {5, false, false, true, false, QStringLiteral("Motivo da demissão:")},
        };
        int heightOfPlaceOnly = 0;
        QMap<int, int> heights;
        for (const Case& c : cases) {
            test::WhenShown(QStringLiteral("fParam"), [&](QWidget* window) {
                QCOMPARE(f.P<QLabel>("lbTitulo")->text(), QStringLiteral("Título %1").arg(c.mode));
                QCOMPARE(f.P("gbIrregularidade")->isVisible(), c.irregularity);
                QCOMPARE(f.P("gbOpcao")->isVisible(), c.option);
                QCOMPARE(f.P("gbTexto")->isVisible(), c.text);
                QCOMPARE(f.P("gbValor")->isVisible(), c.value);
                QVERIFY(f.P("gbLocalData")->isVisible());
                if (c.text) QCOMPARE(f.P<QLabel>("lbTexto")->text(), c.label);
                QCOMPARE(f.Text("edLocal"), QStringLiteral("Recife - PE"));
                QCOMPARE(f.Text("edData"), QStringLiteral("02/08/2026"));
                if (c.irregularity) QCOMPARE(f.Text("edDataIrr"), QStringLiteral("30/07/2026"));
                if (c.value) QCOMPARE(f.Text("Edit5"), QStringLiteral("AGOSTO/2026"));
                QCOMPARE(test::ControlsTouchingTheEdges(*window, 6), QStringList());
                heights[c.mode] = window->height();
                if (c.mode == 1) gui::SaveWindowPictureIfAsked(*window, QStringLiteral("fParam-advertencia"));
                QTest::keyClick(window, Qt::Key_Escape);
            });
            QVERIFY(!f.fParam.Execute(QStringLiteral("Título %1").arg(c.mode), c.mode));
        }
        heightOfPlaceOnly = heights[2];
        // The dialog's height follows the groups shown.
        QVERIFY(heights[1] > heights[5]);
        QVERIFY(heights[5] > heights[4]);
        QVERIFY(heights[4] > heightOfPlaceOnly);
        QVERIFY(f.recorded.asked.isEmpty());
    }

    // The warning letter as a user makes it: the button's caption titles the dialog; the typed
    // place, dates and description reach the letter; the employer's city stays in "{Local}".
    void theWarningLetterCarriesWhatWasTyped()
    {
        Fixture f;
        test::WhenShown(QStringLiteral("fFormularios"), [&](QWidget* forms) {
            QCOMPARE(forms->windowTitle(), QStringLiteral("FORMULÁRIOS E RECIBOS"));
            gui::SaveWindowPictureIfAsked(*forms, QStringLiteral("fFormularios"));
            QCOMPARE(test::ButtonsWithoutTheRowLook(*forms, {"bFechar"}), QStringList());
            test::WhenShown(QStringLiteral("fParam"), [&](QWidget*) {
                QCOMPARE(f.P<QLabel>("lbTitulo")->text(), QStringLiteral("Carta de advertência"));
                f.Retype("edLocal", QStringLiteral("Olinda"));
                f.Retype("edDataIrr", QStringLiteral("28/07/2026"));
                f.Retype("edData", QStringLiteral("31/07/2026"));
                test::TypeText(f.P<QPlainTextEdit>("Memo1"), QStringLiteral("Faltou sem aviso & sem justificativa"));
                f.P<QPushButton>("bVisualizar")->click();
            });
            forms->findChild<QPushButton*>(QStringLiteral("btAdvertencia"))->click();
            QCOMPARE(f.recorded.asked, QStringList{QStringLiteral("CB_DocAdv modelos\\Advertencia.html")});
            QVERIFY2(f.recorded.last.ok, f.recorded.last.error.c_str());
            const std::string html = f.Document();
            QVERIFY(html.find("28/07/2026") != std::string::npos);
            QVERIFY(html.find("Faltou sem aviso &amp; sem justificativa") != std::string::npos);
            QVERIFY(html.find("Olinda, 31 de julho de 2026") != std::string::npos);
            QVERIFY(html.find("MARIA DA SILVA") != std::string::npos);
            QVERIFY2(html.find('{') == std::string::npos, html.c_str());
            QTest::keyClick(forms, Qt::Key_Escape);
        });
        f.fFormularios.Execute();
        QVERIFY(!f.fFormularios.isVisible());
    }

    // "Opção pelo não recebimento" loads the other letter with the same code; the value, the
    // option and the text are kept for the next opening, the place and the month proposed again.
    void theVoucherChoiceAndWhatTheDialogKeeps()
    {
        Fixture f;
        test::WhenShown(QStringLiteral("fFormularios"), [&](QWidget* forms) {
            test::WhenShown(QStringLiteral("fParam"), [&](QWidget*) {
                QVERIFY(f.P<QRadioButton>("rbOpcao")->isChecked());
                f.P<QRadioButton>("rbNaoOpcao")->click();
                test::TypeText(f.P<QPlainTextEdit>("Memo1"), QStringLiteral("Vai a pé"));
                f.Retype("edLocal", QString());
                f.P<QPushButton>("bVisualizar")->click();
            });
            forms->findChild<QPushButton*>(QStringLiteral("btValeOpcao"))->click();
            QCOMPARE(f.recorded.asked.last(), QStringLiteral("CB_DocValeOpc modelos\\ValeTransporte_Nao_Opcao.html"));
            const std::string letter = f.Document();
            QVERIFY(letter.find("Vai a pé") != std::string::npos);
            QVERIFY(letter.find(", 2 de agosto de 2026") != std::string::npos);  // the place typed empty

            test::WhenShown(QStringLiteral("fParam"), [&](QWidget*) {
                QVERIFY(f.P<QRadioButton>("rbNaoOpcao")->isChecked());
                QCOMPARE(f.P<QPlainTextEdit>("Memo1")->toPlainText(), QStringLiteral("Vai a pé"));
                QCOMPARE(f.Text("edLocal"), QStringLiteral("Recife - PE"));
                QCOMPARE(f.Text("Edit5"), QStringLiteral("AGOSTO/2026"));
                test::TypeText(f.P<QLineEdit>("Edit3"), QStringLiteral("132,00"));
                f.P<QPushButton>("bVisualizar")->click();
            });
            forms->findChild<QPushButton*>(QStringLiteral("btReciboVale"))->click();
            QCOMPARE(f.recorded.asked.last(), QStringLiteral("CB_DocReciboVale modelos\\ReciboValeTransportes.html"));
            const std::string receipt = f.Document();
            QVERIFY(receipt.find("R$ 132,00 (cento e trinta e dois reais)") != std::string::npos);
            QVERIFY(receipt.find("AGOSTO/2026") != std::string::npos);

            test::WhenShown(QStringLiteral("fParam"), [&](QWidget*) {
                QCOMPARE(f.Text("Edit3"), QStringLiteral("132,00"));
                f.P<QPushButton>("bVisualizar")->click();
            });
            forms->findChild<QPushButton*>(QStringLiteral("btValeOpcao"))->click();
            QCOMPARE(f.recorded.asked.last(), QStringLiteral("CB_DocValeOpc modelos\\ValeTransporte_Nao_Opcao.html"));
            forms->findChild<QPushButton*>(QStringLiteral("bFechar"))->click();
        });
        f.fFormularios.Execute();
        QCOMPARE(f.recorded.asked.size(), 3);
    }

    // Closing the dialog without "Visualizar" produces nothing; the dependants declaration has no
    // code of its own and gets the common placeholders only.
    void cancellingProducesNothingAndTheDeclarationHasNoCode()
    {
        Fixture f;
        test::WhenShown(QStringLiteral("fFormularios"), [&](QWidget* forms) {
            test::WhenShown(QStringLiteral("fParam"), [&](QWidget*) { f.P<QPushButton>("bFechar")->click(); });
            forms->findChild<QPushButton*>(QStringLiteral("btCTPSEntrega"))->click();
            QVERIFY(f.recorded.asked.isEmpty());
            QCOMPARE(f.context->documents.DocumentCode(), std::string());

            test::WhenShown(QStringLiteral("fParam"), [&](QWidget*) { f.P<QPushButton>("bVisualizar")->click(); });
            forms->findChild<QPushButton*>(QStringLiteral("btDependentes"))->click();
            QCOMPARE(f.recorded.asked, QStringList{QStringLiteral(" modelos\\Dependentes.html")});
            const std::string html = f.Document();
            QVERIFY(html.find("MARIA DA SILVA") != std::string::npos);
            QVERIFY(html.find("Recife, 2 de agosto de 2026") != std::string::npos);

            test::WhenShown(QStringLiteral("fParam"), [&](QWidget*) { f.P<QPushButton>("bVisualizar")->click(); });
            forms->findChild<QPushButton*>(QStringLiteral("btCTPSDevolucao"))->click();
            QCOMPARE(f.recorded.asked.last(), QStringLiteral("CB_DocCTPS modelos\\CTPS_Devolucao.html"));
            QVERIFY(f.Document().find("Recife - PE, 2 de agosto de 2026") != std::string::npos);
            QTest::keyClick(forms, Qt::Key_Escape);
        });
        f.fFormularios.Execute();
    }

    // "Comprovante de rendimentos": the year asked (the year before today's proposed), the months
    // without a stored sheet pointed out, the statement of that year shown; "Cancelar" shows nothing.
    void theIncomeStatementOfTheYearAsked()
    {
        Fixture f;
        QCOMPARE(f.fFormularios.ProposedIncomeStatementYear(), 2025);
        QPushButton* button = f.fFormularios.findChild<QPushButton*>(QStringLiteral("bInforme"));
        f.fFormularios.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.fFormularios));

        test::WhenShown(QStringLiteral("fAnoInforme"), [](QWidget* ask) { qobject_cast<QDialog*>(ask)->reject(); });
        QCOMPARE(test::ClickAtCentre(button), static_cast<QWidget*>(button));
        QVERIFY(f.recorded.asked.isEmpty());

        test::WhenShown(QStringLiteral("fAnoInforme"), [](QWidget* ask) {
            auto* dialog = qobject_cast<QInputDialog*>(ask);
            QCOMPARE(dialog->intValue(), 2025);
            dialog->setIntValue(2024);
            dialog->accept();
        });
        test::ClickAtCentre(button);
        QCOMPARE(f.recorded.asked, QStringList{QStringLiteral("INFORME modelos\\InformeRendimentos.html")});
        const std::string html = f.Document();
        QVERIFY(html.find("MARIA DA SILVA") != std::string::npos);
        QVERIFY(html.find("2024") != std::string::npos);
        QVERIFY(html.find("não há contracheque salvo para 01/2024") != std::string::npos);
        QCOMPARE(f.messages.Entries().size(), std::size_t{1});
        QVERIFY(f.messages.Entries()[0].text.starts_with("Atenção: não há contracheque salvo para 01/2024, 02/2024"));

        // A contract that ended proposes the termination's year.
        QVERIFY(f.AddTermination(f.context->selection.CurrentEmployee, EncodeDate(2026, 3, 10), "30"));
        f.context->selection.RefreshContractState();
        QCOMPARE(f.fFormularios.ProposedIncomeStatementYear(), 2026);
    }
};

QTEST_MAIN(TestFormularios)
#include "TestFormularios.moc"
