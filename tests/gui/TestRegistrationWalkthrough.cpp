// A new user's first session, from an empty data folder: the employer, an employee, a contract
// with an experience term, the FGTS option and the work-card annotation, through the main
// window's buttons; then the tables on disk are read back.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/ConfigurationFile.h"
#include "app/Screenshots.h"
#include "common/DateFieldEdit.h"
#include "documents/TfCTPS1.h"
#include "registration/ContractRecord.h"
#include "registration/RegistrationTasks.h"
#include "registration/RegistrationWindows.h"
#include "support/GuiSupport.h"

using namespace kelvora;

namespace {

struct Fixture : test::WindowFixture {
    Fixture() : test::WindowFixture(EncodeDate(2012, 1, 10) + 0.4) {}

    gui::RegistrationWindows windows{*context, calendar, pages, urls};
    gui::RegistrationTasks tasks{*context, windows, urls};

    // A fresh cursor over a table file as written.
    std::unique_ptr<Cursor> Reread(const char* name, const char* file)
    {
        auto cursor = std::make_unique<Cursor>(name);
        cursor->SetFileName(paths.DataDir() / file);
        cursor->Open();
        return cursor;
    }
};

template <typename T = QLineEdit>
T* Child(QWidget* window, const char* name)
{
    return window->findChild<T*>(QString::fromLatin1(name));
}

void Type(QWidget* window, const char* name, const char* text)
{
    test::TypeText(Child(window, name), QString::fromUtf8(text));
}

void Choose(QWidget* window, const char* name, const char* item)
{
    test::ChooseItem(Child<QComboBox>(window, name), QString::fromUtf8(item));
}

QLineEdit* DateText(QWidget* window, const char* name)
{
    return Child<gui::DateFieldEdit>(window, name)->lineEdit();
}

}  // namespace

class TestRegistrationWalkthrough : public QObject {
    Q_OBJECT
private slots:
    void theButtonsRefuseWhatCannotBeDoneYet()
    {
        Fixture f;
        QVERIFY(f.ok);
        QVERIFY(!f.tasks.EmployeeButton());
        f.tasks.ContractButton();
        QCOMPARE(f.messages.Texts(),
                 (std::vector<std::string>{"Você precisa, antes, cadastrar um empregador",
                                           "Você precisa inicialmente cadastrar o empregador.\n"
                                           "O primeiro botão dá acesso a essa função."}));
        f.context->selection.CurrentEmployer = 1;
        f.messages.Clear();
        f.tasks.ContractButton();
        QCOMPARE(f.messages.Texts(),
                 std::vector<std::string>{"Você precisa antes cadastrar ou selecionar um empregado.\n"
                                          "O segundo botão dá acesso a essa função."});
    }

    void aNewUsersFirstSession()
    {
        Fixture f;
        QVERIFY(f.ok);

        // [A] The employer: the record opens inserting, unlocked.
        test::WhenShown(QStringLiteral("fCadEmp"), [&](QWidget* w) {
            Type(w, "dbNOME", "Ana Paula de Souza");
            Type(w, "dbNAC", "brasileira");
            Choose(w, "dbSex", "FEM.");
            Choose(w, "dbESTCIV", "CASADA");
            Type(w, "dbPROF", "engenheira");
            Type(w, "dbRG", "12.345.678-9");
            Type(w, "dbORG", "ssp");
            Choose(w, "dbUFRG", "SP");
            Type(w, "dbCPF", "52998224725");
            Type(w, "dbEND", "Rua das Acácias, 45");
            Type(w, "dbBAIRRO", "Jardim Botânico");
            Type(w, "dbCID", "Campinas");
            Choose(w, "dbUF", "SP");
            Type(w, "DBEdit1", "13087000");
            Type(w, "DBEdit2", "(19) 3333-4444");
            Child<QPushButton>(w, "bSave")->click();
            gui::SaveWindowPictureIfAsked(*w, QStringLiteral("passeio-1-empregador"));
            Child<QPushButton>(w, "bFechar")->click();
        });
        QVERIFY(f.tasks.EmployerButton());
        QCOMPARE(f.context->selection.CurrentEmployer, 1);
        QVERIFY(f.messages.Texts().empty());

        // [B] The employee: the empty table opens the record inserting.
        test::WhenShown(QStringLiteral("fCadDom"), [&](QWidget* w) {
            Type(w, "dbNOME", "Maria José dos Santos");
            Choose(w, "dbSex", "FEM.");
            Choose(w, "dbESTCIV", "SOLTEIRA");
            Type(w, "dbRG", "1234567");
            Type(w, "dbORG", "00123");
            Choose(w, "dbUFRG", "MG");
            Type(w, "dbCPF", "111.444.777-35");
            Type(w, "dbNIT", "12345678919");
            Type(w, "dbMae", "Josefa dos Santos");
            Type(w, "dbEND", "Rua Um, 100");
            Type(w, "dbBAIRRO", "Vila Industrial");
            Type(w, "dbCID", "Campinas");
            Choose(w, "dbUF", "SP");
            Type(w, "DBEdit4", "13035000");
            test::TypeText(DateText(w, "dbDataNasc"), QStringLiteral("20/08/1985"));
            Type(w, "DBEdit5", "1");
            QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
            gui::SaveWindowPictureIfAsked(*w, QStringLiteral("passeio-2-empregado"));
            QTest::keyClick(w, Qt::Key_Escape);
        });
        QVERIFY(f.tasks.EmployeeButton());
        QCOMPARE(f.context->selection.CurrentEmployee, 1);
        QCOMPARE(f.context->selection.EmployeeName, std::string("MARIA JOSÉ DOS SANTOS"));
        // Choosing FEM. made the empty nationality Brazilian.
        QCOMPARE(f.DM().tblDOM.AsText("NAC"), std::string("BRASILEIRA"));
        QVERIFY(f.messages.Texts().empty());

        // [C] The contract with an experience term, its work-card entries, then the FGTS option
        // the first contract brings and the CEI question (the employer has no CEI).
        test::WhenShown(QStringLiteral("fContrato1"), [&](QWidget* w) {
            Child<QPushButton>(w, "bCriar")->click();
            test::TypeText(DateText(w, "dtAdmissao"), QStringLiteral("02/01/2012"));
            Type(w, "deSalario", "700,00");
            Choose(w, "cbCargo", "5121-05 - EMPREGADO DOMÉSTICO NOS SERVIÇOS GERAIS");
            Child<QCheckBox>(w, "cbExp")->click();
            Choose(w, "cbPrazo", "90 dias (45 + 45)");
            Child<QPushButton>(w, "bSave")->click();
            gui::SaveWindowPictureIfAsked(*w, QStringLiteral("passeio-3-contrato"));
            test::WhenShown(QStringLiteral("fCTPS1"), [&](QWidget* card) {
                const QStringList texts = static_cast<gui::TfCTPS1*>(card)->AnnotationTexts();
                QVERIFY(texts.contains(QStringLiteral("ANA PAULA DE SOUZA")));
                QVERIFY(texts.contains(QStringLiteral("EMPREGADO DOMÉSTICO NOS SERVIÇOS GERAIS")));
                QVERIFY(texts.contains(QStringLiteral("JANEIRO")));
                QVERIFY(texts.contains(QStringLiteral("2")));
                gui::SaveWindowPictureIfAsked(*card, QStringLiteral("passeio-4-ctps"));
                Child<QPushButton>(card, "bPrazo")->click();
                QVERIFY(static_cast<gui::TfCTPS1*>(card)->AnnotationTexts().contains(
                    QStringLiteral("até 15 de FEVEREIRO de 2012, podendo ser prorrogado")));
                gui::SaveWindowPictureIfAsked(*card, QStringLiteral("passeio-5-ctps-prazo"));
                QTest::keyClick(card, Qt::Key_Escape);
            });
            Child<QPushButton>(w, "bCTPS")->click();
            Child<QPushButton>(w, "bFechar")->click();
        });
        test::WhenShown(QStringLiteral("fOpcFGTS"), [&](QWidget* w) {
            Child<QCheckBox>(w, "cbFGTS")->click();
            test::TypeText(DateText(w, "dtOpcao"), QStringLiteral("02/01/2012"));
            gui::SaveWindowPictureIfAsked(*w, QStringLiteral("passeio-6-opcao-fgts"));
            Child<QPushButton>(w, "bConfirmar")->click();
        });
        f.messages.QueueAnswer(kAnswerYes);
        f.tasks.ContractButton();
        QCOMPARE(f.messages.Texts(), std::vector<std::string>{kEsocialQuestion});
        QCOMPARE(f.urls.urls, std::vector<std::string>{std::string(ConfigurationFile::kDefaultURL_CEI)});
        QVERIFY(f.context->selection.ContractFilled);
        QCOMPARE(f.context->selection.AdmissionDate, EncodeDate(2012, 1, 2));
        QCOMPARE(f.context->selection.Experience.totalDays, 90);

        // The contract again: it has FGTS already, so no option window and no CEI question.
        f.messages.Clear();
        test::WhenShown(QStringLiteral("fContrato1"), [&](QWidget* w) {
            QVERIFY(!Child<QWidget>(w, "pSemC")->isVisible());
            QCOMPARE(Child(w, "deSalario")->text(), QStringLiteral("R$ 700,00"));
            Child<QPushButton>(w, "bFechar")->click();
        });
        f.tasks.ContractButton();
        QVERIFY(f.messages.Texts().empty());

        // What the tables on disk hold.
        const auto emp = f.Reread("tblEMP", "Empregador.xml");
        QCOMPARE(emp->RecordCount(), 1);
        const std::pair<const char*, const char*> employer[] = {
            {"NOME", "ANA PAULA DE SOUZA"}, {"SEXO", "FEM."}, {"NAC", "BRASILEIRA"},
            {"ESTCIVIL", "CASADA"}, {"PROFISSAO", "ENGENHEIRA"}, {"RG", "12.345.678-9"},
            {"ORGAO_RG", "SSP"}, {"UF_RG", "SP"}, {"CPF", "52998224725"},
            {"ENDERECO", "RUA DAS ACÁCIAS, 45"}, {"BAIRRO", "JARDIM BOTÂNICO"},
            {"CIDADE", "CAMPINAS"}, {"UF", "SP"}, {"CEP", "13087000"},
            {"TELEFONE", "(19) 3333-4444"}};
        for (const auto& [field, value] : employer)
            QVERIFY2(emp->AsText(field) == value, (std::string(field) + ": " + emp->AsText(field)).c_str());
        QVERIFY(emp->IsNull("CEI"));

        const auto dom = f.Reread("tblDOM", "Empregado.xml");
        QCOMPARE(dom->RecordCount(), 1);
        const std::pair<const char*, const char*> employee[] = {
            {"NOME", "MARIA JOSÉ DOS SANTOS"}, {"SEXO", "FEM."}, {"NAC", "BRASILEIRA"},
            {"ESTCIVIL", "SOLTEIRA"}, {"CTPS", "1234567"}, {"CTPS_SERIE", "00123"},
            {"CTPS_UF", "MG"}, {"CPF", "111.444.777-35"}, {"NIT", "12345678919"},
            {"NOME_MAE", "JOSEFA DOS SANTOS"}, {"ENDERECO", "RUA UM, 100"},
            {"BAIRRO", "VILA INDUSTRIAL"}, {"CIDADE", "CAMPINAS"}, {"UF", "SP"},
            {"CEP", "13035000"}};
        for (const auto& [field, value] : employee)
            QVERIFY2(dom->AsText(field) == value, (std::string(field) + ": " + dom->AsText(field)).c_str());
        QCOMPARE(dom->AsDate("DATANASC"), EncodeDate(1985, 8, 20));
        QCOMPARE(dom->AsInteger("NUM_DEP"), 1);
        QVERIFY(dom->IsNull("PIS_PASEP"));

        const auto contract = f.Reread("tblCONTRATO", "Contrato.xml");
        QCOMPARE(contract->RecordCount(), 1);
        QCOMPARE(contract->AsInteger("ID_DOM"), 1);
        QCOMPARE(contract->AsDate("ADMISSAO"), EncodeDate(2012, 1, 2));
        QCOMPARE(contract->AsMoney("SALARIO"), Money::FromReais(700));
        QCOMPARE(contract->AsText("TIPOESTAB"), std::string("RESIDÊNCIA"));
        QCOMPARE(contract->AsText("CARGO"), std::string("5121-05 - EMPREGADO DOMÉSTICO NOS SERVIÇOS GERAIS"));
        QCOMPARE(contract->AsText("EXPERIENCIA"), std::string("S"));
        QCOMPARE(contract->AsText("PRAZO"), std::string("90 dias (45 + 45)"));
        QCOMPARE(contract->AsInteger("DIASEXP"), 90);
        QCOMPARE(contract->AsText("COM_FGTS"), std::string("S"));
        QCOMPARE(contract->AsDate("DATA_FGTS"), EncodeDate(2012, 1, 2));
        QVERIFY(contract->IsNull("CIDADE"));
    }
};

QTEST_MAIN(TestRegistrationWalkthrough)
#include "TestRegistrationWalkthrough.moc"
