#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QtTest>
#include <fstream>
#include <functional>
#include <memory>

#include "app/AppContext.h"
#include "app/Screenshots.h"
#include "common/DocumentTexts.h"
#include "data/SeedTables.h"
#include "occurrences/OccurrenceTypes.h"
#include "payroll/PayDocuments.h"
#include "payroll/TfHol.h"
#include "registration/ChildrenRecord.h"
#include "core/payroll/RecordedMonth.h"
#include "support/ScriptedMessages.h"
#include "support/TempFolder.h"

using namespace kelvora;
using kelvora::gui::TfHol;
using kelvora::gui::TfHolLinks;

namespace {

// A program folder with the illustrative tax tables and one employee (admitted 01/02/2010,
// salary 1 500,00), selected; the clock stands on 05/07/2011. The links record what the window
// asked for; the advances link adds an advance of 400,00 in March, as that window would.
struct Fixture {
    test::TempFolder folder;
    AppPaths paths;
    FixedClock clock{EncodeDate(2011, 7, 5) + 0.5};
    test::ScriptedMessages messages;
    std::unique_ptr<AppContext> context;
    QStringList opened;
    QStringList documentNames;
    std::unique_ptr<TfHol> fHol;

    Fixture()
    {
        paths.appDir = folder.Path();
        paths.configurationFile = folder.Path() / "bin" / "kelvora.ini";
        std::filesystem::create_directories(folder.Path() / "bin");
        std::filesystem::create_directories(paths.ConfDir());
        WriteSeedTables(paths.SeedDir());
        std::ofstream(paths.ConfDir() / "Tabela_INSS.dat") << "# Kelvora\n2000-01|1000,00;8|2000,00;9|3000,00;11|\n";
        std::ofstream(paths.ConfDir() / "Tabela_IRPF.dat") << "# Kelvora\n2000-01;100,00|2500,00;0;0|-1;15;375,00|\n";
        std::filesystem::copy_file(std::filesystem::path(KELVORA_SOURCE_DIR) / "install/conf/Legislacao.dat",
                                   paths.ConfDir() / "Legislacao.dat");
        context = std::make_unique<AppContext>(paths, clock, messages);
        context->Start();
        Insert(context->DM.tblEMP, {{"NOME", Value::Text("JOSÉ DA SILVA")}, {"SEXO", Value::Text("Masculino")}});
        Insert(context->DM.tblDOM, {{"NOME", Value::Text("MARIA DAS DORES")}, {"SEXO", Value::Text("Feminino")}});
        const int id = context->DM.tblDOM.AsInteger("ID");
        Insert(context->DM.tblCONTRATO, {{"ID_DOM", Value::Int(id)},
                                         {"ADMISSAO", Value::Date(EncodeDate(2010, 2, 1))},
                                         {"SALARIO", Value::Cash(Money::FromReais(1500))},
                                         {"EXPERIENCIA", Value::Text("N")},
                                         {"COM_FGTS", Value::Text("S")},
                                         {"DATA_FGTS", Value::Date(EncodeDate(2010, 2, 1))}});
        Selection& s = context->selection;
        context->DM.tblEMP.First();
        s.SelectEmployer();
        s.SelectEmployee();
        s.PositionCurrentRows();

        TfHolLinks links;
        links.showDocument = [this](const std::string& path) {
            opened << QString::fromStdString(context->documents.DocumentCode() + " " + path);
            documentNames << QString::fromStdString(context->documents.DocumentName());
        };
        links.showAdvances = [this, id] {
            opened << QStringLiteral("vales");
            Insert(context->DM.tblOCORRENCIAS, {{"ID_DOM", Value::Int(id)},
                                                {"DATA", Value::Date(EncodeDate(2011, 3, 10))},
                                                {"TIPO", Value::Int(kSalaryAdvance)},
                                                {"VALOR", Value::Cash(Money::FromReais(400))}});
            context->DM.SaveTable(context->DM.tblOCORRENCIAS);
        };
        links.showFgtsBreakdown = [this](const FgtsBreakdown& amounts) {
            opened << QStringLiteral("FGTS ") + QString::fromStdString(kelvora::MoneyText(amounts.fgts));
        };
        fHol = std::make_unique<TfHol>(*context, links);
    }

    static void Insert(Cursor& cursor, std::initializer_list<std::pair<const char*, Value>> values)
    {
        QVERIFY(cursor.Insert());
        for (const auto& [field, value] : values) QVERIFY(cursor.SetValue(field, value));
        QVERIFY(cursor.Post());
    }

    template <typename T = QPushButton>
    T* Find(const QString& name) { return fHol->findChild<T*>(name); }
    QLineEdit* Value(int line) { return Find<QLineEdit>(QStringLiteral("edVal%1").arg(line, 2, 10, QLatin1Char('0'))); }
    QLineEdit* Legend(int line) { return Find<QLineEdit>(QStringLiteral("edLeg%1").arg(line, 2, 10, QLatin1Char('0'))); }
    QToolButton* MonthButton(const QString& text)
    {
        for (QToolButton* b : fHol->findChildren<QToolButton*>()) {
            if (b->objectName().startsWith(QStringLiteral("sbMes")) && b->text() == text) return b;
        }
        return nullptr;
    }
    QString Month() { return Find<QLabel>(QStringLiteral("pMes"))->text(); }
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void Click(const QString& name) { Click(Find<QAbstractButton>(name)); }

    // Runs `whileShown` with the window open (modal, as the main window shows it), then closes it.
    void Exec(const std::function<void()>& whileShown)
    {
        QTimer::singleShot(0, fHol.get(), [this, whileShown] {
            whileShown();
            if (fHol->isVisible()) fHol->done(QDialog::Rejected);
        });
        fHol->Execute();
    }

    // Gives `edit` the focus and waits until it has it.
    static bool Focus(QLineEdit* edit)
    {
        edit->window()->activateWindow();
        edit->setFocus();
        return QTest::qWaitFor([edit] { return edit->hasFocus(); }, 2000);
    }
};

}  // namespace

class TestHol : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheCurrentMonthCoveredUntilBuilt()
    {
        Fixture f;
        f.Exec([&] {
            QCOMPARE(f.fHol->windowTitle(), QStringLiteral("PAGAMENTOS MENSAIS"));
            QCOMPARE(f.Find<QLabel>("lbHeader")->text(), QStringLiteral("EMPREGADA: MARIA DAS DORES"));
            QCOMPARE(f.Month(), QStringLiteral(" JULHO/2011"));
            QVERIFY(f.MonthButton("07/2011")->isChecked());
            QVERIFY(!f.MonthButton("08/2011")->isEnabled());
            QCOMPARE(f.Find("bRec")->text(), QStringLiteral("Elaborar"));
            QVERIFY(f.Find<QWidget>("pCapa")->isVisible());
            QVERIFY(!f.Find("bSave")->isEnabled());
            QVERIFY(!f.Find("bRecibo")->isEnabled());
            QVERIFY(!f.Find("bDel")->isEnabled());
            kelvora::gui::SaveWindowPictureIfAsked(*f.fHol, "TfHol-sem-contracheque");
        });
    }

    void buildingShowsRefazerAndEnablesTheDocuments()
    {
        Fixture f;
        f.Exec([&] {
            f.Click(f.MonthButton("03/2011"));
            QCOMPARE(f.Month(), QStringLiteral(" MARÇO/2011"));
            f.Click("bRec");
            QCOMPARE(f.Find("bRec")->text(), QStringLiteral("Refazer"));
            QVERIFY(!f.Find<QWidget>("pCapa")->isVisible());
            QVERIFY(f.Find("bSave")->isEnabled());
            QVERIFY(f.Find("bRecibo")->isEnabled());
            QVERIFY(f.Find("bINSS")->isEnabled());
            QVERIFY(!f.Find("bDAE")->isVisible());  // March 2011: the GPS and the DARF
            QVERIFY(!f.Find<QLabel>("lbGilrat")->isVisible());
            QVERIFY(f.Find("bDel")->isEnabled());
            QVERIFY(f.Find("bFGTS")->isEnabled());
            QVERIFY(!f.Find("bIRPF")->isEnabled());  // no IRRF on 1 365,00
            QVERIFY(f.Find<QCheckBox>("lbst1")->isChecked());
            QCOMPARE(f.Value(1)->text(), QStringLiteral("1.500,00"));
            QCOMPARE(f.Value(6)->text(), QStringLiteral("135,00"));
            QCOMPARE(f.Find<QLineEdit>("edTotal")->text(), QStringLiteral("1.365,00"));
            QCOMPARE(f.Find<QLabel>("lbTotINSS")->text(), QStringLiteral("315,00"));
            QCOMPARE(f.Find<QLabel>("lbDomINSSAliq")->text(), QStringLiteral("9,00%"));
            QVERIFY(!f.Value(2)->isEnabled());   // a computed line without value
            QVERIFY(f.Value(3)->isEnabled());    // a free line
            kelvora::gui::SaveWindowPictureIfAsked(*f.fHol, "TfHol-marco-2011");

            f.Click("bRecibo");
            f.Click("bINSS");
            f.Click("bFGTS");
            QCOMPARE(f.opened, (QStringList{"CCH modelos\\ReciboSalario.html",
                                            "GPS2 modelos\\GPS_prev.html", "FGTS 120,00"}));
        });
        QVERIFY(f.messages.Texts().empty());
    }

    void aChangedAdvanceAfterSavingAsksToRebuild()
    {
        Fixture f;
        f.Exec([&] {
            f.Click(f.MonthButton("03/2011"));
            f.Click("bRec");
            QVERIFY(f.messages.Texts().empty());
            f.Click("bVale");
            QCOMPARE(f.opened, QStringList{"vales"});
            QCOMPARE(f.messages.Texts(), std::vector<std::string>{"É necessário refazer o contracheque de 03/2011!"});
            f.Click("bRec");
            QCOMPARE(f.Value(9)->text(), QStringLiteral("400,00"));
            QCOMPARE(f.Find<QLineEdit>("edTotal")->text(), QStringLiteral("965,00"));
        });
    }

    void theDocumentsAreNamedByWhatTheyAreTheirMonthAndTheEmployee()
    {
        Fixture f;
        f.Exec([&] {
            f.Click(f.MonthButton("03/2011"));
            f.Click("bRec");
            f.Click("bRecibo");
            f.Click("bINSS");
        });
        QCOMPARE(f.documentNames, (QStringList{"Recibo 2011-03 MARIA DAS DORES", "GPS 2011-03"}));
    }

    void aStaleSheetIsAnnouncedOnceTheWindowIsUpNamingItsMonth()
    {
        Fixture f;
        f.Exec([&] {
            f.Click(f.MonthButton("03/2011"));
            f.Click("bRec");
        });
        QVERIFY(f.messages.Texts().empty());
        f.Insert(f.context->DM.tblOCORRENCIAS, {{"ID_DOM", Value::Int(f.context->DM.tblDOM.AsInteger("ID"))},
                                                {"DATA", Value::Date(EncodeDate(2011, 3, 10))},
                                                {"TIPO", Value::Int(kSalaryAdvance)},
                                                {"VALOR", Value::Cash(Money::FromReais(400))}});
        QStringList shownWhile;
        f.messages.onRecord = [&](const test::ScriptedMessages::Entry&) {
            shownWhile << (f.fHol->isVisible() ? QStringLiteral("visible") : QStringLiteral("hidden"));
        };
        // Opened again on March, the month last seen.
        f.Exec([&] {
            QTRY_COMPARE(f.messages.Texts().size(), std::size_t(1));
            QCOMPARE(f.Month(), QStringLiteral(" MARÇO/2011"));
        });
        f.messages.onRecord = nullptr;
        QCOMPARE(f.messages.Texts(), std::vector<std::string>{"É necessário refazer o contracheque de 03/2011!"});
        QCOMPARE(shownWhile, QStringList{"visible"});
    }

    void leavingAMonthWithChangesAsksTheQuestion()
    {
        Fixture f;
        f.Exec([&] {
            f.Click(f.MonthButton("03/2011"));
            f.Click("bRec");
            QVERIFY(Fixture::Focus(f.Value(11)));
            QTest::keyClicks(f.Value(11), "15");
            f.messages.QueueAnswer(kAnswerCancel);
            f.Click(f.MonthButton("04/2011"));
            QCOMPARE(f.messages.Entries().back().text, std::string("Salvar as alterações no mês 03/2011 ?"));
            QCOMPARE(f.messages.Entries().back().buttons, std::string("SNC"));
            QCOMPARE(f.Month(), QStringLiteral(" MARÇO/2011"));
            QVERIFY(f.MonthButton("03/2011")->isChecked());
            QCOMPARE(f.Value(11)->text(), QStringLiteral("15,00"));

            f.messages.QueueAnswer(kAnswerYes);
            f.Click("LbSpeedButton8");
            QCOMPARE(f.Month(), QStringLiteral(" ABRIL/2011"));
            f.Click("LbSpeedButton15");
            QCOMPARE(f.Value(11)->text(), QStringLiteral("15,00"));  // saved before leaving
        });
        QCOMPARE(f.messages.PendingAnswers(), std::size_t(0));
        QCOMPARE(f.messages.Unanswered(), 0);
    }

    void theVoucherFieldRefusesOneCentAboveSixPercent()
    {
        Fixture f;
        f.Exec([&] {
            f.Click(f.MonthButton("03/2011"));
            f.Click("bRec");
            QVERIFY(Fixture::Focus(f.Value(10)));
            QVERIFY(f.Find<QLabel>("pNota")->isVisible());
            QVERIFY(f.Find<QLabel>("pNota")->text().contains(QStringLiteral("6% * 1.500,00 = 90,00")));
            kelvora::gui::SaveWindowPictureIfAsked(*f.fHol, "TfHol-vale-transporte");
            QTest::keyClicks(f.Value(10), "90,011");  // the third decimal is refused as typed
            QCOMPARE(f.Value(10)->text(), QStringLiteral("90,01"));
            QVERIFY(Fixture::Focus(f.Value(11)));
            QCOMPARE(f.messages.Texts().back(),
                     std::string("Valor do desconto de vale-transportes inválido.\nO valor está "
                                 "limitado a 6% do salário base. No caso o valor máximo é igual a 90,00"));
            QCOMPARE(f.Value(10)->text(), QString());
            QVERIFY(!f.Find<QLabel>("pNota")->isVisible());

            QVERIFY(Fixture::Focus(f.Value(10)));
            QTest::keyClicks(f.Value(10), "90");
            QTest::keyClick(f.Value(10), Qt::Key_Return);  // on to the next field
            QVERIFY(f.Value(11)->hasFocus());
            QCOMPARE(f.Value(10)->text(), QStringLiteral("90,00"));
            QCOMPARE(f.Find<QLineEdit>("edTotal")->text(), QStringLiteral("1.275,00"));
            QVERIFY(f.Legend(10)->isEnabled());
        });
    }

    void aSingleGuideMonthOffersTheDaeInsteadOfTheGpsAndTheDarf()
    {
        Fixture f;
        f.clock.Set(EncodeDate(2025, 4, 10) + 0.5);
        f.Exec([&] {
            f.Click(f.MonthButton("03/2025"));
            QVERIFY(!f.Find("bDAE")->isEnabled());  // nothing to show before the sheet is built
            f.Click("bRec");
            QVERIFY(!f.Find("bINSS")->isVisible());
            QVERIFY(!f.Find("bIRPF")->isVisible());
            QVERIFY(f.Find("bDAE")->isVisible());
            QVERIFY(f.Find("bDAE")->isEnabled());
            QVERIFY(f.Find("bFGTS")->isEnabled());
            QCOMPARE(f.Find<QLabel>("lbEmpINSSAliq")->text(), QStringLiteral("8,00%"));
            // The panel adds up to its total: 135,00 + 120,00 + 12,00 (GILRAT).
            QVERIFY(f.Find<QLabel>("lbGilrat")->isVisible());
            QCOMPARE(f.Find<QLabel>("lbGilrat")->text(), QStringLiteral("12,00"));
            QCOMPARE(f.Find<QLabel>("lbTotINSS")->text(), QStringLiteral("267,00"));
            f.Click("bDAE");
            f.Click("bMemoria");
            f.Click("bFGTS");
            QCOMPARE(f.opened, (QStringList{"DAE modelos\\DemonstrativoDAE.html",
                                            "MEMO modelos\\MemoriaCalculo.html", "FGTS 120,00"}));
        });
    }

    void theSalarioFamiliaAndTheCashVoucherShowOnTheSheet()
    {
        Fixture f;
        f.clock.Set(EncodeDate(2026, 4, 10) + 0.5);
        QVERIFY(SaveChildren(f.context->DM, f.context->selection.CurrentEmployee,
                             {{"ANA", "10/03/2020", "01/04/2020"}}, f.clock.Now()));
        f.Exec([&] {
            f.Click(f.MonthButton("03/2026"));
            f.Click("bRec");
            // One quota of 67,54 (salary 1 500,00 within 1 980,38): a credit outside the lines.
            auto* legend = f.Find<QLineEdit>("edLegSalFam");
            auto* value = f.Find<QLineEdit>("edValSalFam");
            QVERIFY(legend->isVisible());
            QCOMPARE(legend->text(), QStringLiteral("Salário-família  (1 cota)"));
            QCOMPARE(value->text(), QStringLiteral("67,54"));
            QCOMPARE(f.Find<QLineEdit>("edSomaCre")->text(), QStringLiteral("1.567,54"));
            QCOMPARE(f.Find<QLineEdit>("edTotal")->text(), QStringLiteral("1.432,54"));  // - 135,00 INSS
            QVERIFY(!f.Find("bReciboVT")->isEnabled());

            // Fares of 200,00 in cash: the employee pays 6 % of 1 500,00, the employer the rest.
            auto* fares = f.Find<QLineEdit>("edPassagens");
            QVERIFY(Fixture::Focus(fares));
            QTest::keyClicks(fares, QStringLiteral("200,00"));
            QTest::keyClick(fares, Qt::Key_Tab);
            QCOMPARE(f.Value(10)->text(), QStringLiteral("90,00"));
            QCOMPARE(f.Find<QLabel>("lbPassagensEmpregador")->text(), QStringLiteral("empregador: 110,00"));
            QCOMPARE(f.Find<QLineEdit>("edTotal")->text(), QStringLiteral("1.342,54"));
            QCOMPARE(f.Find<QLabel>("lbTotINSS")->text(), QStringLiteral("267,00"));  // no base changed
            f.Click("bSave");
            QVERIFY(f.Find("bReciboVT")->isEnabled());
            kelvora::gui::SaveWindowPictureIfAsked(*f.fHol, "TfHol-salario-familia");
            f.Click("bReciboVT");
            QCOMPARE(f.opened, QStringList{"VTD modelos\\ReciboValeTransporteDinheiro.html"});

            // Back on the month, the fares come with the stored sheet.
            f.Click(f.MonthButton("02/2026"));
            f.Click(f.MonthButton("03/2026"));
            QCOMPARE(fares->text(), QStringLiteral("200,00"));
            QCOMPARE(f.Value(10)->text(), QStringLiteral("90,00"));
        });
        QVERIFY(f.messages.Texts().empty());
    }

    // July 2025 recorded with overtime, a night hour, a Sunday worked, an absence and two hours
    // late (see RecordedJuly2025); salary 1 500,00, the hour 1 500 ÷ 220 = 6,8181818...
    void theTimeRecordsAmountsShowOnTheSheetAndCountInItsTotals()
    {
        Fixture f;
        f.clock.Set(EncodeDate(2025, 8, 5) + 0.5);
        const int id = f.context->DM.tblDOM.AsInteger("ID");
        f.Insert(f.context->DM.tblOCORRENCIAS, {{"ID_DOM", Value::Int(id)},
                                                {"DATA", Value::Date(EncodeDate(2025, 7, 15))},
                                                {"DATA_FIM", Value::Date(EncodeDate(2025, 7, 15))},
                                                {"TIPO", Value::Int(kUnjustifiedAbsence)}});
        QVERIFY(SaveTimeRecordMonth(f.context->DM, id, 2025, 7, test::RecordedJuly2025(f.context->DM, id)));
        f.Exec([&] {
            f.Click(f.MonthButton("06/2025"));  // a month without a record: no such lines
            f.Click("bRec");
            QVERIFY(!f.Find<QLineEdit>("edLegPontoCre1")->isVisible());
            QVERIFY(!f.Find<QLineEdit>("edLegPontoDeb1")->isVisible());
            QCOMPARE(f.Find<QLineEdit>("edTotal")->text(), QStringLiteral("1.365,00"));
            const QSize size = f.fHol->size();

            f.Click(f.MonthButton("07/2025"));
            f.Click("bRec");
            const auto line = [&](const QString& name) {
                return f.Find<QLineEdit>(QStringLiteral("edLeg") + name)->text() + QStringLiteral(" = ")
                       + f.Find<QLineEdit>(QStringLiteral("edVal") + name)->text();
            };
            // 6,8181818 × 1,5 × (7 + 8/7) = 83,2792; × 2 × 4 = 54,5455; 20 % × 1,5 × 8/7 of an
            // hour = 2,3377; DSR (83,2792 + 54,5455 + 2,3377) ÷ 27 × 4 = 20,7648.
            QCOMPARE(line("PontoCre1"), QStringLiteral("Horas extras 50% (8:00) = 83,28"));
            QCOMPARE(line("PontoCre2"), QStringLiteral("Horas extras 100% (4:00) = 54,55"));
            QCOMPARE(line("PontoCre3"), QStringLiteral("Adicional noturno (1:00) = 2,34"));
            QCOMPARE(line("PontoCre4"), QStringLiteral("DSR s/ variáveis = 20,76"));
            QVERIFY(f.Find<QLineEdit>("edLegPontoCre4")->isVisible());
            QVERIFY(!f.Find<QLineEdit>("edLegPontoCre5")->isVisible());
            // 6,8181818 × 2 = 13,6364; the rest lost: 1 500 ÷ 30.
            QCOMPARE(line("PontoDeb1"), QStringLiteral("Horas não trabalhadas (2:00) = 13,64"));
            QCOMPARE(line("PontoDeb2"), QStringLiteral("DSR perdido (1 dia) = 50,00"));
            QCOMPARE(f.Value(8)->text(), QStringLiteral("48,39"));  // the absent day: 1 500 ÷ 31
            // B = 1 500,00 + 160,93 − 48,39 − 63,64 = 1 548,90: INSS 9 % = 139,40; the employer
            // 8 % = 123,91 and GILRAT 0,8 % = 12,39.
            QCOMPARE(f.Value(6)->text(), QStringLiteral("139,40"));
            QCOMPARE(f.Find<QLabel>("lbTotINSS")->text(), QStringLiteral("275,70"));
            QCOMPARE(f.Find<QLineEdit>("edSomaCre")->text(), QStringLiteral("1.660,93"));
            QCOMPARE(f.Find<QLineEdit>("edSomaDeb")->text(), QStringLiteral("251,43"));
            QCOMPARE(f.Find<QLineEdit>("edTotal")->text(), QStringLiteral("1.409,50"));
            QCOMPARE(f.fHol->size(), size);  // the lines stand still from month to month
            kelvora::gui::SaveWindowPictureIfAsked(*f.fHol, "TfHol-controle-de-ponto");
        });
        QVERIFY(f.messages.Texts().empty());
    }

    // Whatever a month shows (a stored sheet or the cover, the family allowance, the single guide
    // or the GPS and the DARF), the window keeps its size and lies within the screen.
    void theWindowKeepsItsSizeFromMonthToMonth()
    {
        Fixture f;
        f.clock.Set(EncodeDate(2026, 4, 10) + 0.5);
        QVERIFY(SaveChildren(f.context->DM, f.context->selection.CurrentEmployee,
                             {{"ANA", "10/03/2020", "01/04/2020"}}, f.clock.Now()));
        f.Exec([&] {
            const QSize size = f.fHol->size();
            const QRect area = f.fHol->screen()->availableGeometry();
            // (Its width is the month strip's, some 850 pixels, less than any laptop's screen.)
            QVERIFY2(size.height() < area.height(),
                     qPrintable(QStringLiteral("%1x%2 on %3x%4").arg(size.width()).arg(size.height())
                                    .arg(area.width()).arg(area.height())));
            f.Click(f.MonthButton("03/2026"));
            f.Click("bRec");
            QVERIFY(f.Find<QLineEdit>("edLegSalFam")->isVisible());
            QCOMPARE(f.fHol->size(), size);
            f.Click(f.MonthButton("02/2026"));
            QVERIFY(f.Find<QWidget>("pCapa")->isVisible());
            QCOMPARE(f.fHol->size(), size);
            // Back to 2014: the GPS and the DARF in place of the DAE.
            for (int year = 2025; year >= 2014; --year) {
                f.Click("LbSpeedButton14");
                QCOMPARE(f.fHol->size(), size);
            }
            QVERIFY2(f.Month().contains(QStringLiteral("2014")), qPrintable(f.Month()));
            f.Click("bRec");
            QVERIFY(f.Find("bINSS")->isVisible());
            QVERIFY(!f.Find("bDAE")->isVisible());
            QCOMPARE(f.fHol->size(), size);
        });
    }

    void theDeductionBoxAndAFreeLineWithoutLegend()
    {
        Fixture f;
        f.Exec([&] {
            f.Click(f.MonthButton("03/2011"));
            f.Click("bRec");
            f.Click(f.Find<QCheckBox>("lbst1"));
            QVERIFY(!f.Find<QCheckBox>("lbst1")->isChecked());
            QCOMPARE(f.Value(6)->text(), QString());
            QCOMPARE(f.Find<QLabel>("lbTotINSS")->text(), QStringLiteral("315,00"));
            QCOMPARE(f.Find<QLineEdit>("edTotal")->text(), QStringLiteral("1.500,00"));

            QVERIFY(Fixture::Focus(f.Value(12)));
            QTest::keyClicks(f.Value(12), "50");
            f.Click("bSave");
            QCOMPARE(f.messages.Texts().back(),
                     std::string("Preencha uma descrição para a legenda no campo indicado"));
            QVERIFY(f.Legend(12)->styleSheet().contains(QStringLiteral("yellow")));
            QVERIFY(QTest::qWaitFor([&] { return f.Legend(12)->hasFocus(); }, 2000));
            QTest::keyClicks(f.Legend(12), "Farmacia");
            f.Click("bSave");
            QCOMPARE(f.Legend(12)->text(), QStringLiteral("Farmacia"));
            QCOMPARE(f.Find<QLineEdit>("edTotal")->text(), QStringLiteral("1.450,00"));
            kelvora::gui::SaveWindowPictureIfAsked(*f.fHol, "TfHol-sem-desconto-do-inss");
        });
    }
};

QTEST_MAIN(TestHol)
#include "TestHol.moc"
#include "common/DocumentTexts.h"
