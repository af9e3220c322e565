#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "app/ConfigurationFile.h"
#include "app/Screenshots.h"
#include "registration/RequiredFields.h"
#include "registration/TfCadEmp.h"
#include "support/GuiSupport.h"

using namespace kelvora;
using gui::TfCadEmp;

namespace {

const std::string kNotSaved =
    "VOCÊ NÃO SALVOU AS ALTERAÇÕES/INCLUSÕES.\nAntes de fechar esta janela, você precisa salvar "
    "seu trabalho ou desfazer suas alterações.";

struct Fixture : test::WindowFixture {
    TfCadEmp fCadEmp{*context, pages, urls};

    template <typename T = QLineEdit>
    T* Find(const char* name) { return fCadEmp.findChild<T*>(QString::fromLatin1(name)); }
    QPushButton* Button(const char* name) { return Find<QPushButton>(name); }
    Cursor& Emp() { return DM().tblEMP; }

    // An employer saved in the table, as a previous session left it.
    void AddEmployer()
    {
        Emp().Insert();
        for (const auto& [field, value] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"NOME", "ANA PAULA"}, {"SEXO", "FEM."}, {"NAC", "BRASILEIRA"},
                 {"ESTCIVIL", "CASADA"}, {"PROFISSAO", "MÉDICA"}, {"RG", "123"},
                 {"ORGAO_RG", "SSP"}, {"UF_RG", "SP"}, {"CPF", "52998224725"},
                 {"ENDERECO", "RUA A, 1"}, {"BAIRRO", "CENTRO"}, {"CIDADE", "CAMPINAS"},
                 {"UF", "SP"}})
            Emp().SetText(field, value);
        Emp().Post();
        DM().SaveTable(Emp());
    }

    void Show()
    {
        fCadEmp.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fCadEmp));
    }
};

}  // namespace

class TestCadEmp : public QObject {
    Q_OBJECT
private slots:
    void firstUseOpensInsertingAndUnlocked()
    {
        Fixture f;
        QVERIFY(f.ok);
        f.Show();
        QCOMPARE(f.fCadEmp.windowTitle(), QStringLiteral("Orvalen"));
        QCOMPARE(f.Emp().State(), CursorState::Insert);
        QVERIFY(f.fCadEmp.EditUnlocked());
        QCOMPARE(f.Button("bEdit")->text(), QStringLiteral("Impedir &edição"));
        QVERIFY(f.Button("bSave")->isEnabled());
        QVERIFY(!f.Button("bEdit")->isEnabled());
        QVERIFY(f.Find<QLabel>("lbClickCEI")->isVisible());
        // The window works with one employer: no "Novo" and "Excluir" buttons.
        QVERIFY(!f.Button("bNew")->isVisible());
        QVERIFY(!f.Button("bDel")->isVisible());
        gui::SaveWindowPictureIfAsked(f.fCadEmp, QStringLiteral("fCadEmp-primeiro-uso"));
    }

    void savingWithRequiredFieldsEmptyMarksThemRed()
    {
        Fixture f;
        f.Show();
        QTest::keyClicks(f.Find("dbNOME"), QStringLiteral("ana paula"));
        QCOMPARE(f.Find("dbNOME")->text(), QStringLiteral("ANA PAULA"));
        f.Button("bSave")->click();
        QCOMPARE(f.messages.Texts(), std::vector<std::string>{kRequiredFieldsMessage});
        QCOMPARE(f.Emp().State(), CursorState::Insert);
        const QColor red(255, 0, 0);
        QCOMPARE(test::BackgroundOf(f.Find("dbCPF")), red);
        QCOMPARE(test::BackgroundOf(f.Find("dbCID")), red);
        QVERIFY(test::BackgroundOf(f.Find("dbCEI")) != red);      // optional
        QVERIFY(test::BackgroundOf(f.Find("DBEdit2")) != red);    // optional
        QVERIFY(test::BackgroundOf(f.Find("dbNOME")) != red);     // filled
        gui::SaveWindowPictureIfAsked(f.fCadEmp, QStringLiteral("fCadEmp-obrigatorios"));
    }

    void theDropDownListsAreReadableInEveryState()
    {
        Fixture f;
        f.Show();
        // The open list of each drop-down: as the window opens, and marked required.
        const auto check = [&](const char* state) {
            for (const char* name : {"dbSex", "dbUF", "dbUFRG", "dbESTCIV"}) {
                auto* combo = f.Find<QComboBox>(name);
                combo->showPopup();
                QAbstractItemView* list = combo->view();
                QVERIFY(QTest::qWaitForWindowExposed(list->window()));
                // The items below the highlighted one: their text on the list's own background.
                list->setCurrentIndex(list->model()->index(0, 0));
                const QRect highlighted = list->visualRect(list->model()->index(0, 0));
                const QImage whole = list->viewport()->grab().toImage();
                const QImage shown = whole.copy(0, highlighted.bottom() + 2, whole.width(),
                                                whole.height() - highlighted.bottom() - 2);
                combo->hidePopup();
                const double contrast = test::TextContrast(shown);
                QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1, %2: contrast %3")
                                                         .arg(QLatin1String(name), QLatin1String(state))
                                                         .arg(contrast)));
            }
        };
        check("new record");
        f.Button("bSave")->click();  // every required field empty: marked
        // The field's own background, left of the drop-down arrow: red (the list's style blends it).
        const QImage uf = f.Find<QComboBox>("dbUF")->grab().toImage();
        const QColor marked = uf.pixelColor(4, uf.height() / 2);
        QVERIFY2(marked.red() > 200 && marked.green() < 140 && marked.blue() < 140, qPrintable(marked.name()));
        check("marked required");
    }

    void aCompleteEmployerIsSavedAndTheRecordLocksAgain()
    {
        Fixture f;
        f.Show();
        const std::pair<const char*, const char*> typed[] = {
            {"dbNOME", "maria josé"}, {"dbNAC", "brasileira"}, {"dbPROF", "advogada"},
            {"dbRG", "12.345.678-9"}, {"dbORG", "ssp"}, {"dbCPF", "529.982.247-25"},
            {"dbEND", "rua das flores, 10"}, {"dbBAIRRO", "centro"}, {"dbCID", "são paulo"},
            {"DBEdit1", "01001000"}, {"DBEdit2", "(11) 5555-1234"}};
        for (const auto& [name, text] : typed) test::TypeText(f.Find(name), QString::fromUtf8(text));
        test::ChooseItem(f.Find<QComboBox>("dbSex"), QStringLiteral("FEM."));
        test::ChooseItem(f.Find<QComboBox>("dbESTCIV"), QStringLiteral("CASADA"));
        test::ChooseItem(f.Find<QComboBox>("dbUFRG"), QStringLiteral("SP"));
        test::ChooseItem(f.Find<QComboBox>("dbUF"), QStringLiteral("SP"));
        gui::SaveWindowPictureIfAsked(f.fCadEmp, QStringLiteral("fCadEmp-preenchido"));
        QTest::keyClick(&f.fCadEmp, Qt::Key_S, Qt::ControlModifier);

        QVERIFY2(f.messages.Texts().empty(), f.messages.Texts().empty() ? "" : f.messages.Texts()[0].c_str());
        QCOMPARE(f.Emp().State(), CursorState::Browse);
        QVERIFY(!f.fCadEmp.EditUnlocked());
        QCOMPARE(f.Button("bEdit")->text(), QStringLiteral("Liberar &edição"));
        QVERIFY(!f.Find<QLabel>("lbClickCEI")->isVisible());
        QVERIFY(f.fCadEmp.RecordChanged());
        QCOMPARE(f.Find("dbCPF")->text(), QStringLiteral("529.982.247-25"));
        QCOMPARE(f.Find("DBEdit1")->text(), QStringLiteral("01001-000"));

        Cursor reread("tblEMP");
        reread.SetFileName(f.paths.DataDir() / "Empregador.xml");
        QVERIFY(reread.Open());
        QCOMPARE(reread.RecordCount(), 1);
        QCOMPARE(reread.AsText("NOME"), std::string("MARIA JOSÉ"));
        QCOMPARE(reread.AsText("SEXO"), std::string("FEM."));
        QCOMPARE(reread.AsText("ESTCIVIL"), std::string("CASADA"));
        QCOMPARE(reread.AsText("CPF"), std::string("529.982.247-25"));
        QCOMPARE(reread.AsText("CIDADE"), std::string("SÃO PAULO"));
        QCOMPARE(reread.AsText("TELEFONE"), std::string("(11) 5555-1234"));
        QCOMPARE(reread.AsText("UF_RG"), std::string("SP"));
        QVERIFY(reread.IsNull("CEI"));
        gui::SaveWindowPictureIfAsked(f.fCadEmp, QStringLiteral("fCadEmp-salvo"));
    }

    void typingIntoALockedRecordIsUndoneAndItsDataAreaTakesNoClicks()
    {
        Fixture f;
        f.AddEmployer();
        f.Show();
        QCOMPARE(f.Emp().State(), CursorState::Browse);
        QVERIFY(!f.fCadEmp.EditUnlocked());
        QTest::keyClicks(f.Find("dbNOME"), QStringLiteral("X"));
        QCOMPARE(f.Emp().State(), CursorState::Browse);
        QCOMPARE(f.Find("dbNOME")->text(), QStringLiteral("ANA PAULA"));
        QCOMPARE(f.Emp().AsText("NOME"), std::string("ANA PAULA"));

        auto* sex = f.Find<QComboBox>("dbSex");
        QTest::mouseClick(sex, Qt::LeftButton);
        QVERIFY(!sex->view()->isVisible());
        gui::SaveWindowPictureIfAsked(f.fCadEmp, QStringLiteral("fCadEmp-bloqueado"));

        // Unlocked, the same click opens the list, and typing edits the record.
        QTest::keyClick(&f.fCadEmp, Qt::Key_F2);
        QVERIFY(f.fCadEmp.EditUnlocked());
        QTest::mouseClick(sex, Qt::LeftButton);
        QTRY_VERIFY(sex->view()->isVisible());
        sex->hidePopup();
        QTest::keyClicks(f.Find("dbNOME"), QStringLiteral("X"));
        QCOMPARE(f.Emp().State(), CursorState::Edit);
    }

    void theLockColoursAndTheEnterAndExitColours()
    {
        Fixture f;
        f.AddEmployer();
        f.Show();
        QLineEdit* nac = f.Find("dbNAC");
        QCOMPARE(test::BackgroundOf(nac), QColor(0xD7, 0xD7, 0xD7));  // locked: 14145495
        f.Button("bEdit")->click();
        QCOMPARE(test::BackgroundOf(nac), QColor(Qt::white));
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(nac, &in);
        QCOMPARE(test::BackgroundOf(nac), QColor(Qt::yellow));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(nac, &out);
        QCOMPARE(test::BackgroundOf(nac), QColor(Qt::white));
        // Locked again, the focus no longer paints.
        f.Button("bEdit")->click();
        QApplication::sendEvent(nac, &in);
        QCOMPARE(test::BackgroundOf(nac), QColor(0xD7, 0xD7, 0xD7));
    }

    void choosingFeminineChangesABrazilianNationalityAndTheCivilStatusItems()
    {
        Fixture f;
        f.Show();
        QTest::keyClicks(f.Find("dbNAC"), QStringLiteral("brasileiro"));
        auto* estCivil = f.Find<QComboBox>("dbESTCIV");
        QCOMPARE(estCivil->itemText(1), QStringLiteral("CASADO(A)"));
        test::ChooseItem(estCivil, QStringLiteral("CASADO(A)"));
        test::ChooseItem(f.Find<QComboBox>("dbSex"), QStringLiteral("FEM."));
        QCOMPARE(f.Find("dbNAC")->text(), QStringLiteral("BRASILEIRA"));
        QCOMPARE(f.Emp().AsText("NAC"), std::string("BRASILEIRA"));
        QCOMPARE(estCivil->count(), 5);
        QCOMPARE(estCivil->itemText(4), QStringLiteral("VIÚVA"));
        QCOMPARE(estCivil->currentText(), QStringLiteral("CASADA"));
        QCOMPARE(f.Emp().AsText("ESTCIVIL"), std::string("CASADA"));

        // Another country stays as typed.
        f.Find("dbNAC")->clear();
        QTest::keyClicks(f.Find("dbNAC"), QStringLiteral("portuguesa"));
        test::ChooseItem(f.Find<QComboBox>("dbSex"), QStringLiteral("MASC."));
        QCOMPARE(f.Find("dbNAC")->text(), QStringLiteral("PORTUGUESA"));
        QCOMPARE(estCivil->currentText(), QStringLiteral("CASADO"));
        QCOMPARE(estCivil->itemText(4), QStringLiteral("VIUVO"));
    }

    void ctrlNInsertsASecondEmployerThoughNovoIsHidden()
    {
        Fixture f;
        f.AddEmployer();
        f.Show();
        QTest::keyClick(f.Find("dbNOME"), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(f.Emp().State(), CursorState::Insert);
        QVERIFY(f.fCadEmp.EditUnlocked());
        QCOMPARE(f.Find("dbNOME")->text(), QString());
        // Ctrl+Z undoes the insertion; the table keeps its one row.
        QTest::keyClick(f.Find("dbNOME"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.Emp().State(), CursorState::Browse);
        QCOMPARE(f.Emp().RecordCount(), 1);
        QCOMPARE(f.Find("dbNOME")->text(), QStringLiteral("ANA PAULA"));
    }

    void closingWithUnsavedChangesIsRefusedAndAnEmptyInsertionIsDropped()
    {
        Fixture f;
        f.AddEmployer();
        f.Show();
        f.Button("bEdit")->click();
        QTest::keyClicks(f.Find("dbBAIRRO"), QStringLiteral(" 2"));
        f.Button("bFechar")->click();
        QCOMPARE(f.messages.Texts(), std::vector<std::string>{kNotSaved});
        QVERIFY(f.fCadEmp.isVisible());
        f.Button("bUndo")->click();
        QCOMPARE(f.Find("dbBAIRRO")->text(), QStringLiteral("CENTRO"));
        f.messages.Clear();
        QTest::keyClick(&f.fCadEmp, Qt::Key_Escape);
        QVERIFY(!f.fCadEmp.isVisible());
        QVERIFY(f.messages.Texts().empty());

        // First use, closed without a name: the insertion is abandoned without a word.
        Fixture empty;
        empty.Show();
        QCOMPARE(empty.Emp().State(), CursorState::Insert);
        empty.Button("bFechar")->click();
        QVERIFY(!empty.fCadEmp.isVisible());
        QVERIFY(empty.messages.Texts().empty());
        QVERIFY(empty.Emp().IsEmpty());
    }

    void theEsocialLinkAsksAndOpensTheConfiguredAddress()
    {
        Fixture f;
        f.Show();
        QVERIFY(!f.Find<QLabel>("lbClickCEI")->text().contains(QStringLiteral("obter o CEI")));
        f.messages.QueueAnswer(kAnswerNo);
        f.fCadEmp.OpenEsocialSite();
        QVERIFY(f.urls.urls.empty());
        f.messages.QueueAnswer(kAnswerYes);
        f.fCadEmp.OpenEsocialSite();
        QCOMPARE(f.messages.Texts().back(),
                 std::string("Deseja ser direcionado ao site do eSocial, onde o empregador doméstico se cadastra "
                             "pelo seu CPF (a antiga matrícula CEI não é mais usada)?"));
        QCOMPARE(f.urls.urls, std::vector<std::string>{std::string(ConfigurationFile::kDefaultURL_CEI)});
        f.Find<QToolButton>("lbHelp")->click();
        QCOMPARE(f.pages.pages, std::vector<std::string>{"help/TextoCEI.html"});
    }
};

QTEST_MAIN(TestCadEmp)
#include "TestCadEmp.moc"
