#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/AppContext.h"
#include "common/DocumentTexts.h"
#include "common/Formats.h"
#include "common/PageDisplay.h"
#include "data/SeedTables.h"
#include "occurrences/TfHCal.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedMessages.h"
#include "support/TempFolder.h"
#include "core/worktime/RecordedOvertime.h"
#include "thirteenth/TfDecimoTerceiroNew.h"

using namespace kelvora;
using kelvora::gui::TfDecimoTerceiroNew;

namespace {

// Records the pages the window asked for, with their document codes.
class RecordingPages : public gui::PageDisplay {
public:
    explicit RecordingPages(AppContext*& context) : context_(context) {}
    void ShowPage(const std::string& path) override
    {
        opened << QString::fromStdString(context_->documents.DocumentCode() + " " + path);
    }
    QStringList opened;

private:
    AppContext*& context_;
};

// The installed tables and rules; one employee admitted on 01/02/2010 at 3 000,00, selected;
// the clock on 21/12/2011.
struct Fixture {
    FixedClock clock{EncodeDate(2011, 12, 21) + 0.5};
    test::ScriptedMessages messages;
    test::ProgramFolder program{clock, messages};
    AppContext* context = program.context.get();
    RecordingPages pages{context};
    gui::TfHCal calendar{clock, context->holidays};
    std::unique_ptr<TfDecimoTerceiroNew> window;

    Fixture()
    {
        const std::filesystem::path install = std::filesystem::path(KELVORA_SOURCE_DIR) / "install/conf";
        for (const char* table : {"Tabela_INSS.dat", "Tabela_IRPF.dat"})
            std::filesystem::copy_file(install / table, program.paths.ConfDir() / table,
                                       std::filesystem::copy_options::overwrite_existing);
        program.AddEmployer("JOSÉ DA SILVA", "Masculino");
        const int id = program.AddEmployee("MARIA DAS DORES");
        program.AddContract(id, EncodeDate(2010, 2, 1), Money::FromReais(3000));
        program.SelectEmployee(id);
        window = std::make_unique<TfDecimoTerceiroNew>(*context, calendar, pages);
    }

    template <typename T = QPushButton>
    T* Find(const char* name) { return window->findChild<T*>(QString::fromLatin1(name)); }
    QLineEdit* DateEdit(const char* name) { return Find<QWidget>(name)->findChild<QLineEdit*>(); }
    QString Text(const char* name) { return Find<QLineEdit>(name)->text(); }
    void Click(const char* name) { QTest::mouseClick(Find<QAbstractButton>(name), Qt::LeftButton); }
    void Page(int index) { Find<QTabWidget>("pcPaginas")->setCurrentIndex(index); }
    int CurrentPage() { return Find<QTabWidget>("pcPaginas")->currentIndex(); }
    // Types a date in a date field and leaves it with Enter.
    void TypeDate(const char* field, const char* text)
    {
        QLineEdit* edit = DateEdit(field);
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(text));
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // The stored row of 2011 (never the pending edit: a locate would post it).
    std::string Stored(const char* field)
    {
        const Table& table = context->DM.tblDECTERC.Data();
        const auto column = [&](const char* name) { return static_cast<std::size_t>(table.FieldIndex(name)); };
        for (const Row& row : table.rows) {
            if (row[column("ID_DOM")].IsNull() || row[column("ID_DOM")].AsInteger() != context->selection.CurrentEmployee
                || row[column("ANO")].IsNull() || row[column("ANO")].AsInteger() != 2011)
                continue;
            const Value& value = row[column(field)];
            return value.IsNull() ? "(vazio)" : FormatMoneyN(value.AsMoney());
        }
        return "(sem registro)";
    }

    // Runs `whileShown` with the window open (modal), then closes it if still open.
    void Exec(const std::function<void()>& whileShown)
    {
        QTimer::singleShot(0, window.get(), [this, whileShown] {
            whileShown();
            if (window->isVisible()) window->done(QDialog::Rejected);
        });
        window->Execute();
    }
};

}  // namespace

class TestDecimoTerceiro : public QObject {
    Q_OBJECT
private slots:
    // Overtime recorded in every month of 2011 (10 hours, 21 in December): the second page shows
    // the thirteenth with 1/11 of January to November (3 000,00 ÷ 220 × 1,5 × 10 h = 204,55) and
    // the revision by 10 January with December (131 h ÷ 12 = 223,30, 18,75 more).
    void variablePayAndItsRevision()
    {
        Fixture f;
        const int id = f.context->selection.CurrentEmployee;
        for (int month = 1; month <= 11; ++month)
            QVERIFY(test::RecordMonthWithOvertime(f.context->DM, id, 2011, month, 5, 120));
        QVERIFY(test::RecordMonthWithOvertime(f.context->DM, id, 2011, 12, 7, 180));
        f.Exec([&] {
            f.Page(1);
            f.TypeDate("edDataParc1", "30/11/2011");
            f.Click("bSalvar");
            f.Page(2);
            QCOMPARE(f.CurrentPage(), 2);
            QVERIFY(f.Find<QLabel>("lbAjuste")->isHidden());
            f.TypeDate("edDataParc2", "20/12/2011");
            QCOMPARE(f.Text("edBruto"), QStringLiteral("3.204,55"));
            f.Click("bSalvar");
            QCOMPARE(f.Stored("BRUTO"), std::string("3.204,55"));
            QLabel* adjustment = f.Find<QLabel>("lbAjuste");
            QVERIFY(!adjustment->isHidden());
            QVERIFY2(adjustment->text().contains(QStringLiteral("13º revisto R$ 3.223,30; diferença R$ 18,75")),
                     qPrintable(adjustment->text()));
            QVERIFY(adjustment->text().contains(QStringLiteral("a pagar ao empregado até 10 de janeiro")));
        });
    }

    // Both instalments typed and saved through the window, their receipts and guides asked for.
    void bothInstalments()
    {
        Fixture f;
        f.Exec([&] {
            QCOMPARE(f.window->windowTitle(), QStringLiteral("DÉCIMO TERCEIRO SALÁRIO"));
            QCOMPARE(f.CurrentPage(), 0);
            f.Page(1);
            QCOMPARE(f.CurrentPage(), 1);
            QCOMPARE(f.Find<QLabel>("lbBanda1")->text(), QStringLiteral("ANO 2011 - PARCELA 1"));
            QCOMPARE(f.Find<QLabel>("lbNota1")->text(), QStringLiteral(" (Data limite: 30/11/2011) "));
            f.TypeDate("edDataParc1", "30/11/2011");
            QCOMPARE(f.Text("edValorParc1"), QStringLiteral("1.500,00"));
            QVERIFY(f.Find("bSalvar")->isEnabled());
            f.Click("bSalvar");
            QCOMPARE(f.Stored("VALOR_PARC1"), std::string("1.500,00"));
            QVERIFY(!f.Find("bSalvar")->isEnabled());
            f.Click("bRecibo1");

            f.Page(2);
            QCOMPARE(f.CurrentPage(), 2);
            f.TypeDate("edDataParc2", "20/12/2011");
            QCOMPARE(f.Text("edBruto"), QStringLiteral("3.000,00"));
            QCOMPARE(f.Text("edINSS"), QStringLiteral("330,00"));
            QCOMPARE(f.Text("edIRRF"), QStringLiteral("106,92"));
            QCOMPARE(f.Text("edLiquido"), QStringLiteral("1.063,08"));
            QTest::keyClick(f.window.get(), Qt::Key_S, Qt::ControlModifier);  // Ctrl+S saves
            QCOMPARE(f.Stored("LIQUIDO"), std::string("1.063,08"));
            QCOMPARE(f.Find("bGPS")->text(), QStringLiteral("INSS (GPS)"));
            f.Click("bRecibo2");
            f.Click("bGPS");
            f.Click("bDARF");

            f.Page(0);
            auto* grid = f.Find<QTableWidget>("gResumo");
            const int last = grid->rowCount() - 1;
            QCOMPARE(grid->item(last, 0)->text(), QStringLiteral("2011"));
            QCOMPARE(grid->item(last, 2)->text(), QStringLiteral("1.500,00"));
            QCOMPARE(grid->item(last, 5)->text(), QStringLiteral("3.000,00"));
            QVERIFY(grid->item(last, 0)->isSelected());
        });
        QCOMPARE(f.pages.opened, (QStringList{QStringLiteral("CB_DecTerc modelos\\ReciboAdiantDecTerc.html"),
                                              QStringLiteral("CB_DecTerc modelos\\ReciboDecTerc.html"),
                                              QStringLiteral("CB_GPS_13 modelos\\GPS_prev.html"),
                                              QStringLiteral("CB_DARF_13 modelos\\darf.html")}));
        QVERIFY(f.messages.Texts().empty());
    }

    // Refusals: the second page without a first instalment, a second date of 21 December.
    void refusals()
    {
        Fixture f;
        f.Exec([&] {
            f.Page(2);
            QCOMPARE(f.CurrentPage(), 0);
            QCOMPARE(f.messages.Texts(), std::vector<std::string>{"Primeira parcela não foi registrada!"});
            f.Page(1);
            f.TypeDate("edDataParc1", "30/11/2011");
            f.Page(0);  // unsaved: refused
            QCOMPARE(f.CurrentPage(), 1);
            QCOMPARE(f.messages.Texts().back(), std::string("Falta salvar"));
            f.Click("bSalvar");
            f.Page(2);
            f.TypeDate("edDataParc2", "21/12/2011");
            f.messages.Clear();
            f.Click("bSalvar");
            QCOMPARE(f.messages.Texts(),
                     (std::vector<std::string>{"Data inválida - O pagamento da segunda parcela deve acontecer em dezembro, até o dia 20.",
                                               "Data Parcela 2 é inválida"}));
            QCOMPARE(f.Stored("VALOR_PARC2"), std::string("(vazio)"));
        });
    }

    // Closing with unsaved changes asks; "Cancelar" keeps the window, "Não" drops the changes.
    void closeQuestion()
    {
        Fixture f;
        f.Exec([&] {
            f.Page(1);
            f.TypeDate("edDataParc1", "10/08/2011");
            f.messages.QueueAnswer(kAnswerCancel);
            f.Click("bFechar");
            QVERIFY(f.window->isVisible());
            f.messages.QueueAnswer(kAnswerNo);
            QTest::keyClick(f.window.get(), Qt::Key_Escape);
            QVERIFY(!f.window->isVisible());
        });
        QCOMPARE(f.messages.Texts(), (std::vector<std::string>{"Existem alterações não salvas. Deseja salvá-las ?",
                                                               "Existem alterações não salvas. Deseja salvá-las ?"}));
        QCOMPARE(f.Stored("VALOR_PARC1"), std::string("(sem registro)"));
    }
};

QTEST_MAIN(TestDecimoTerceiro)
#include "TestDecimoTerceiro.moc"
