#include <QtTest>

#include "app/ProgramWindows.h"
#include "app/TfMain.h"
#include "documents/TfHTMLViewer.h"
#include "support/GuiSupport.h"

using namespace kelvora;

// The main window's buttons open the task windows the program makes at start-up.
class TestProgramWindows : public QObject {
    Q_OBJECT

    struct Program : test::ContextFolder {
        Program() : viewer(*context), fMain(*context, viewer), windows(*context, viewer, fMain)
        {
            // The monthly pay loads the installed tax tables of its month.
            std::filesystem::create_directories(paths.ConfDir());
            for (const char* table : {"Tabela_INSS.dat", "Tabela_IRPF.dat"})
                std::filesystem::copy_file(std::filesystem::path(KELVORA_SOURCE_DIR) / "install/conf" / table,
                                           paths.ConfDir() / table);
            fMain.SetOnlineCheck([] { return false; });
            fMain.show();
        }
        gui::TfHTMLViewer viewer;
        gui::TfMain fMain;
        gui::ProgramWindows windows;
    };

    // Presses `key` on the main window and answers whether the window `name` came up (it is
    // closed at once).
    static bool KeyOpens(gui::TfMain& fMain, Qt::Key key, const QString& name)
    {
        bool shown = false;
        test::WhenShown(name, [&](QWidget* window) {
            shown = true;
            window->close();
        });
        QTest::keyClick(&fMain, key);
        return shown;
    }

private slots:
    void theEmployerButtonOpensTheEmployerRecord()
    {
        Program p;
        QVERIFY(p.ok);
        QVERIFY(KeyOpens(p.fMain, Qt::Key_A, QStringLiteral("fCadEmp")));
        QVERIFY(p.messages.Texts().empty());
    }

    void theRegistrationAndPayButtonsOpenTheirWindows()
    {
        Program p;
        QVERIFY(p.ok);
        Cursor& emp = p.DM().tblEMP;
        QVERIFY(emp.Insert() && emp.SetText("NOME", "ANA") && emp.SetText("SEXO", "FEM.") && emp.Post());
        Cursor& dom = p.DM().tblDOM;
        QVERIFY(dom.Insert());
        const int id = dom.AsInteger("ID");
        QVERIFY(dom.SetText("NOME", "MARIA") && dom.SetText("SEXO", "FEM.") && dom.Post());
        Cursor& contract = p.DM().tblCONTRATO;
        QVERIFY(contract.Insert() && contract.SetInteger("ID_DOM", id)
                && contract.SetDate("ADMISSAO", EncodeDate(2011, 3, 1))
                && contract.SetMoney("SALARIO", Money::FromReais(1000)) && contract.Post());
        p.fMain.FormActivate();

        QVERIFY(KeyOpens(p.fMain, Qt::Key_B, QStringLiteral("fCadDom")));
        QVERIFY(KeyOpens(p.fMain, Qt::Key_C, QStringLiteral("fContrato1")));
        QVERIFY(KeyOpens(p.fMain, Qt::Key_D, QStringLiteral("fMapa")));
        QVERIFY(KeyOpens(p.fMain, Qt::Key_E, QStringLiteral("fHol")));
        QVERIFY(KeyOpens(p.fMain, Qt::Key_I, QStringLiteral("fAltSal")));
        QVERIFY(KeyOpens(p.fMain, Qt::Key_J, QStringLiteral("fHistorico")));
        QVERIFY(KeyOpens(p.fMain, Qt::Key_K, QStringLiteral("fGuias")));
        QVERIFY(KeyOpens(p.fMain, Qt::Key_H, QStringLiteral("fDemissao")));
        QVERIFY(KeyOpens(p.fMain, Qt::Key_O, QStringLiteral("fSel_Emp")));
        QVERIFY(KeyOpens(p.fMain, Qt::Key_N, QStringLiteral("fTools")));
        QVERIFY(KeyOpens(p.fMain, Qt::Key_F, QStringLiteral("fRecFerias")));
        QVERIFY(KeyOpens(p.fMain, Qt::Key_G, QStringLiteral("fDecimoTerceiroNew")));
        QVERIFY(KeyOpens(p.fMain, Qt::Key_L, QStringLiteral("fFormularios")));
        QVERIFY(p.messages.Texts().empty());
    }
};

QTEST_MAIN(TestProgramWindows)
#include "TestProgramWindows.moc"
