#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>

#include "app/Screenshots.h"
#include "common/DateFieldEdit.h"
#include "documents/TfCTPS1.h"
#include "support/GuiSupport.h"
#include "termination/TerminationGuides.h"
#include "termination/TerminationMemory.h"
#include "termination/TfDemissao.h"

using namespace kelvora;

namespace {

// A name to report a control by: its object name, else its text.
QString NameOf(QWidget* control)
{
    if (!control->objectName().isEmpty()) return control->objectName();
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
    return QString::fromLatin1(control->metaObject()->className());
}

// The visible texts, buttons, edits, lists and tables of `page` (not the parts inside a table).
QList<QWidget*> VisibleControls(QWidget& page)
{
    QList<QWidget*> controls;
    for (QWidget* w : page.findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if (w->parentWidget() && qobject_cast<QAbstractScrollArea*>(w->parentWidget()->parentWidget())) continue;
        const auto* label = qobject_cast<QLabel*>(w);
        if ((label && !label->text().isEmpty()) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w)
            || qobject_cast<QComboBox*>(w) || qobject_cast<QTableWidget*>(w))
            controls << w;
    }
    return controls;
}

// Pairs of visible controls of `page` drawn over one another.
QStringList OverlappingControls(QWidget& page)
{
    const QList<QWidget*> controls = VisibleControls(page);
    QStringList overlaps;
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j) {
            QWidget* a = controls[i];
            QWidget* b = controls[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
            const QRect ra(a->mapTo(&page, QPoint(0, 0)), a->size());
            const QRect rb(b->mapTo(&page, QPoint(0, 0)), b->size());
            if (ra.intersects(rb)) overlaps << NameOf(a) + QStringLiteral(" / ") + NameOf(b);
        }
    return overlaps;
}

// The visible labels of `page` given less room than their text needs: their text is cut.
QStringList ClippedLabels(QWidget& page)
{
    QStringList clipped;
    for (QWidget* w : VisibleControls(page)) {
        auto* label = qobject_cast<QLabel*>(w);
        if (!label) continue;
        const bool cut = label->wordWrap() ? label->height() < label->heightForWidth(label->width())
                                           : label->width() < label->minimumSizeHint().width()
                                                 || label->height() < label->minimumSizeHint().height();
        if (cut) clipped << NameOf(label);
    }
    return clipped;
}

// An employee admitted on 10/02/2020 at 2.000,00, selected as the main window does; today is
// 20/07/2024.
struct Fixture : test::WindowFixture {
    gui::TfCTPS1 fCTPS1{*context};
    gui::TfDemissao fDemissao{*context, calendar, pages, fCTPS1};
    int id = 0;

    explicit Fixture(const std::string& sexo = "Feminino", const std::string& prazo = {},
                     DateTime admission = EncodeDate(2020, 2, 10), DateTime now = EncodeDate(2024, 7, 20) + 0.5,
                     Money salary = Money::FromReais(2000))
        : WindowFixture(now)
    {
        for (const char* table : {"Tabela_INSS.dat", "Tabela_IRPF.dat", "Legislacao.dat"})
            std::filesystem::copy_file(std::filesystem::path(KELVORA_SOURCE_DIR) / "install/conf" / table,
                                       paths.ConfDir() / table, std::filesystem::copy_options::overwrite_existing);
        AddEmployer("ANA PAULA DE SOUZA");
        id = AddEmployee("MARIA DAS DORES", sexo);
        AddContract(id, admission, salary, prazo);
        SelectEmployee(id);
    }

    template <typename T = QWidget>
    T* Find(const QString& name) { return fDemissao.findChild<T*>(name); }
    QPushButton* Button(const char* name) { return Find<QPushButton>(QString::fromLatin1(name)); }
    QCheckBox* Box(const char* name) { return Find<QCheckBox>(QString::fromLatin1(name)); }
    QString Page() { return Find<QStackedWidget>(QStringLiteral("pcPaginas"))->currentWidget()->objectName(); }
    QLineEdit* Date(const char* name) { return Find<gui::DateFieldEdit>(QString::fromLatin1(name))->lineEdit(); }
    QString Text(const char* label) { return Find<QLabel>(QString::fromLatin1(label))->text(); }

    // The summary list as "label|credit|debit" lines.
    QStringList Summary()
    {
        QStringList lines;
        auto* table = Find<QTableWidget>(QStringLiteral("grResumo"));
        for (int row = 0; row < table->rowCount(); ++row)
            lines << table->item(row, 0)->text() + "|" + table->item(row, 1)->text() + "|" + table->item(row, 2)->text();
        return lines;
    }

    // The termination file as written.
    std::unique_ptr<Cursor> Reread()
    {
        auto reread = std::make_unique<Cursor>("tblRESCISAO");
        reread->SetFileName(paths.DataDir() / "Rescisao.xml");
        reread->Open();
        return reread;
    }

    void Picture(QWidget* window, const char* name) { gui::SaveWindowPictureIfAsked(*window, QString::fromLatin1(name)); }

    // Clicks the button named `name` with the mouse at its centre; false when something else
    // lies there and took the click.
    bool ClickedAtCentre(const char* name)
    {
        QPushButton* button = Button(name);
        return button && button->isVisible() && test::ClickAtCentre(button) == button;
    }
};

// The cells of `table` whose text is wider than their column: the list shows them cut ("...").
QStringList CutCells(QTableWidget& table)
{
    constexpr int kCellPadding = 8;
    QStringList cut;
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column) {
            const QTableWidgetItem* item = table.item(row, column);
            if (!item) continue;
            if (QFontMetrics(item->font()).horizontalAdvance(item->text()) + kCellPadding > table.columnWidth(column))
                cut << item->text();
        }
    return cut;
}

}  // namespace

class TestDemissao : public QObject {
    Q_OBJECT
private slots:
    // A 2024 dismissal without cause, notice paid, walked through as a user would.
    void aCompleteDismissalWithPaidNotice()
    {
        Fixture f;
        test::WhenShown(QStringLiteral("fDemissao"), [&](QWidget* window) {
            QCOMPARE(f.Page(), QStringLiteral("motiv"));
            QCOMPARE(f.Text("lbEmpregado"), QStringLiteral("EMPREGADA: MARIA DAS DORES"));
            QVERIFY(!f.Button("bAvancarMotivo")->isEnabled());
            QVERIFY(f.Box("cbMotivo9")->isEnabled());   // a woman
            QVERIFY(!f.Box("cbMotivo4")->isEnabled());  // no experience contract
            f.Picture(window, "fDemissao-motiv");
            f.Box("cbMotivo1")->click();
            QVERIFY(f.Button("bAvancarMotivo")->isEnabled());
            f.Box("cbMotivo8")->click();  // the boxes are exclusive
            QVERIFY(!f.Box("cbMotivo1")->isChecked());
            f.Box("cbMotivo1")->click();
            f.Button("bAvancarMotivo")->click();

            QCOMPARE(f.Page(), QStringLiteral("aviso"));
            QVERIFY(!f.Button("bAvancarAviso")->isEnabled());
            f.Box("cbAvisoIndenizado")->click();
            QCOMPARE(f.Button("bDocAviso")->text(), QStringLiteral("Gerar o comunicado de dispensa"));
            QCOMPARE(f.Text("lbDataAviso"), QStringLiteral("Data do afastamento:"));
            test::TypeText(f.Date("dtAviso"), QStringLiteral("09/02/2020"));
            f.Button("bAvancarAviso")->click();
            QCOMPARE(f.messages.Texts(), std::vector<std::string>{"Data inválida! Anterior à admissão [10/02/2020]"});
            QCOMPARE(f.Page(), QStringLiteral("aviso"));
            f.Date("dtAviso")->clear();
            test::TypeText(f.Date("dtAviso"), QStringLiteral("15/07/2024"));
            f.Picture(window, "fDemissao-aviso");
            f.Button("bAvancarAviso")->click();

            QCOMPARE(f.Page(), QStringLiteral("calc"));
            const QStringList summary = f.Summary();
            QVERIFY2(summary.contains(QStringLiteral("  Aviso prévio indenizado (42 dias)|2.800,00 |")),
                     qPrintable(summary.join('\n')));
            QVERIFY(summary.contains(QStringLiteral("  Saldo de salário|1.000,00 |")));
            QVERIFY(summary.contains(QStringLiteral("  Décimo terceiro salário indenizado|166,67 |")));
            QVERIFY(!summary.join('\n').contains(QStringLiteral("IRRF - Férias")));
            QCOMPARE(summary.back().section('|', 0, 0), QStringLiteral("  Total LÍQUIDO"));
            QVERIFY(f.Text("lbPrazo").contains(QStringLiteral("Até o dia 25/07/2024 (Qui)")));
            QVERIFY(f.Text("lbFundo").contains(QStringLiteral("empregado")));
            QVERIFY(f.Text("lbAfastamento").contains(QStringLiteral("15/07/2024")));
            QCOMPARE(f.Button("bGRFC")->text(), QStringLiteral("FGTS (DAE rescisório)"));
            QVERIFY(f.Button("bTRCT")->isEnabled());
            f.Picture(window, "fDemissao-calc");
            QCOMPARE(test::ControlsTouchingTheEdges(*window, 8), QStringList());

            f.Button("bTRCT")->click();
            QCOMPARE(f.pages.pages.back(), std::string("modelos\\TRCT_g.html"));
            QCOMPARE(f.context->documents.DocumentCode(), std::string("CB_TRCT"));
            QCOMPARE(f.fDemissao.DocumentState().result.noticePaid, Money::FromReais(2800));
            QCOMPARE(f.fDemissao.DocumentState().separationDate, EncodeDate(2024, 7, 15));

            f.messages.QueueAnswer(kAnswerYes);
            f.Button("bFechar")->click();
        });
        f.fDemissao.Execute();
        QCOMPARE(f.messages.Texts(), (std::vector<std::string>{"Data inválida! Anterior à admissão [10/02/2020]", "Você deseja manter o registro de rescisão?"}));
        auto stored = f.Reread();
        QCOMPARE(stored->RecordCount(), 1);
        QCOMPARE(stored->AsText("CODMOTIVO"), std::string("12"));
        QCOMPARE(stored->AsText("COM_AVPREV"), std::string("S"));
        QCOMPARE(stored->AsDate("DATA"), EncodeDate(2024, 7, 15));
        // From the separation on, the contract takes no more changes ("CONT. INATIVO").
        f.context->selection.RefreshContractState();
        QVERIFY(f.context->selection.ContractLocked());
    }

    // The just-cause letter asks its reason, place and date first; the guides of a 2024 termination are
    // the DAE statement and ask no FGTS balance.
    void theDocumentsAskTheirQuestionsFirst()
    {
        Fixture f;
        int balanceAsked = 0;
        std::optional<FormParameters> justCauseAnswer;
        f.fDemissao.SetDocumentQuestions(
            [&]() -> std::optional<Money> {
                ++balanceAsked;
                return Money::FromReais(5000);
            },
            [&] { return justCauseAnswer; });
        test::WhenShown(QStringLiteral("fDemissao"), [&](QWidget*) {
            f.Box("cbMotivo8")->click();
            f.Button("bAvancarMotivo")->click();
            QCOMPARE(f.Page(), QStringLiteral("OutrosMot"));
            test::TypeText(f.Date("dtOutros"), QStringLiteral("15/07/2024"));
            const std::size_t shownBefore = f.pages.pages.size();
            f.Button("bDocJustaCausa")->click();  // no cause chosen: refused
            QCOMPARE(f.messages.Texts(), std::vector<std::string>{"Escolha a causa da justa causa (LC 150/2015, art. 27)."});
            f.Find<QComboBox>(QStringLiteral("cbCausa"))->setCurrentIndex(8);  // abandonment, item IX
            f.Button("bDocJustaCausa")->click();  // the dialog abandoned: nothing shown
            QCOMPARE(f.pages.pages.size(), shownBefore);
            QVERIFY(!f.fDemissao.DocumentState().letterShown);

            justCauseAnswer = FormParameters{};
            justCauseAnswer->local = "Campinas - SP";
            justCauseAnswer->date = "16/07/2024";
            f.Button("bDocJustaCausa")->click();  // no facts: refused
            QCOMPARE(f.pages.pages.size(), shownBefore);
            QCOMPARE(f.messages.Texts().back(),
                     std::string("Descreva os fatos que motivam a justa causa: o comunicado não pode sair sem eles."));
            justCauseAnswer->text = "Faltou de 01/06 a 14/07 sem justificar";
            f.Button("bDocJustaCausa")->click();
            QCOMPARE(f.pages.pages.back(), std::string("modelos\\ComunicadoJustaCausa.html"));
            QCOMPARE(f.fDemissao.DocumentState().justCausePlace, std::string("Campinas - SP"));
            QCOMPARE(f.fDemissao.DocumentState().justCauseReason,
                     std::string("Abandono de emprego: faltas sem justificativa por 30 dias corridos ou mais (inciso IX). "
                                 "Fatos: Faltou de 01/06 a 14/07 sem justificar"));
            QCOMPARE(f.fDemissao.DocumentState().justCauseDate, EncodeDate(2024, 7, 16));

            f.Button("bAvancarOutros")->click();
            QCOMPARE(f.Page(), QStringLiteral("calc"));
            f.Button("bGPS")->click();
            QCOMPARE(f.pages.pages.back(), std::string(kTerminationStatementTemplate));
            if (f.Button("bGRFC")->isEnabled()) {
                f.Button("bGRFC")->click();
                QCOMPARE(f.pages.pages.back(), std::string(kTerminationStatementTemplate));
            }
            QCOMPARE(balanceAsked, 0);
            f.messages.QueueAnswer(kAnswerNo);
            f.Button("bFechar")->click();
        });
        f.fDemissao.Execute();
    }

    // Where the records meet: a vacation booked for after the dismissal and both instalments of
    // the year's thirteenth (the second dated after it) recorded, then a dismissal on 15/12/2026
    // with the notice paid. The booking is cancelled and its period paid, both instalments are
    // deducted, the thirteenth's INSS the second withheld is not withheld again; the records the
    // answers do not touch stay as they were.
    void aDismissalMeetsABookedVacationAndBothInstalments()
    {
        Fixture f("Feminino", {}, EncodeDate(2025, 12, 1), EncodeDate(2026, 12, 10) + 0.5, Money::FromCents(162100));
        Cursor& vacation = f.DM().tblFERIAS;
        QVERIFY(vacation.Insert() && vacation.SetInteger("ID_DOM", f.id) && vacation.SetInteger("PER_AQUIS", 1)
                && vacation.SetDate("DATAINI", EncodeDate(2027, 1, 5)) && vacation.SetInteger("DIAS", 30)
                && vacation.SetText("COM_AD13", "N") && vacation.Post() && f.DM().SaveTable(vacation));
        Cursor& thirteenth = f.DM().tblDECTERC;
        QVERIFY(thirteenth.Insert() && thirteenth.SetInteger("ID_DOM", f.id) && thirteenth.SetInteger("ANO", 2026)
                && thirteenth.SetDate("DATA_PARC1", EncodeDate(2026, 11, 20))
                && thirteenth.SetMoney("VALOR_PARC1", Money::FromCents(81050))
                && thirteenth.SetDate("DATA_PARC2", EncodeDate(2026, 12, 18))
                && thirteenth.SetMoney("VALOR_PARC2", Money::FromCents(81050))
                && thirteenth.SetMoney("BRUTO", Money::FromCents(162100)) && thirteenth.SetMoney("INSS", Money::FromCents(12158))
                && thirteenth.SetMoney("IRRF", Money()) && thirteenth.Post() && f.DM().SaveTable(thirteenth));
        f.SelectEmployee(f.id);
        test::WhenShown(QStringLiteral("fDemissao"), [&](QWidget*) {
            f.Box("cbMotivo1")->click();
            f.Button("bAvancarMotivo")->click();
            f.Box("cbAvisoIndenizado")->click();
            test::TypeText(f.Date("dtAviso"), QStringLiteral("15/12/2026"));
            f.messages.QueueAnswer(kAnswerYes);  // cancel the booked vacation
            f.messages.QueueAnswer(kAnswerYes);  // the second instalment was paid
            f.Button("bAvancarAviso")->click();
            QCOMPARE(f.Page(), QStringLiteral("calc"));
            const QStringList summary = f.Summary();
            const QString all = summary.join('\n');
            QVERIFY2(summary.contains(QStringLiteral("  Férias vencidas|1.621,00 |")), qPrintable(all));
            QVERIFY2(summary.contains(QStringLiteral("  Décimo terceiro salário (12/12)|1.621,00 |")), qPrintable(all));
            QVERIFY2(summary.contains(QStringLiteral("  Desconto adiantamento décimo terceiro||810,50 ")), qPrintable(all));
            QVERIFY2(summary.contains(QStringLiteral("  Desconto 2ª parcela do décimo terceiro||810,50 ")), qPrintable(all));
            QVERIFY2(!all.contains(QStringLiteral("INSS sobre décimo terceiro")), qPrintable(all));
            f.messages.QueueAnswer(kAnswerYes);  // keep the record
            f.Button("bFechar")->click();
        });
        f.fDemissao.Execute();
        const std::vector<std::string> texts = f.messages.Texts();
        QCOMPARE(texts.size(), std::size_t(3));
        QVERIFY(texts[0].rfind("As férias do 1º período aquisitivo estão marcadas para 05/01/2027", 0) == 0);
        QVERIFY(texts[1].rfind("A segunda parcela do décimo terceiro salário de 2026", 0) == 0);
        QCOMPARE(f.messages.Unanswered(), 0);
        // The cancelled booking is gone from the file; the thirteenth's record is as it was.
        Cursor vacations("tblFERIAS");
        vacations.SetFileName(f.paths.DataDir() / "Ferias.xml");
        QVERIFY(vacations.Open());
        QCOMPARE(vacations.RecordCount(), 0);
        Cursor instalments("tblDECTERC");
        instalments.SetFileName(f.paths.DataDir() / "DecimoTerceiro.xml");
        QVERIFY(instalments.Open());
        QCOMPARE(instalments.RecordCount(), 1);
        QCOMPARE(instalments.AsMoney("VALOR_PARC2"), Money::FromCents(81050));
        QCOMPARE(f.Reread()->AsText("CODMOTIVO"), std::string("12"));
    }

    // Every reason walked through its pages with the mouse, to the calculation and back: the window
    // keeps one size that fits a 1280x720 screen with a taskbar, only the page shown is visible and
    // takes the clicks, and nothing on it is cut or drawn over something else.
    void everyReasonWalksThePagesAtOneSize()
    {
        // A woman on an experience contract: every reason is offered.
        Fixture f("Feminino", "90 dias (45 + 45)", EncodeDate(2024, 6, 1));
        constexpr int kTaskbar = 40;
        constexpr int kTitleBar = 30;
        test::WhenShown(QStringLiteral("fDemissao"), [&](QWidget* window) {
            const QSize size = window->size();
            QVERIFY(size.width() <= 1280 && size.height() <= 720 - kTaskbar - kTitleBar);
            auto* stack = f.Find<QStackedWidget>(QStringLiteral("pcPaginas"));
            const auto checkPage = [&](const QString& expected, int reason) {
                const QString where = QStringLiteral("%1, motivo %2").arg(expected).arg(reason);
                QCOMPARE(f.Page(), expected);
                QVERIFY2(window->size() == size, qPrintable(where));
                for (int i = 0; i < stack->count(); ++i)
                    QVERIFY2(stack->widget(i)->isVisible() == (i == stack->currentIndex()),
                             qPrintable(where + QStringLiteral(": página visível ") + stack->widget(i)->objectName()));
                const QSize needed = window->layout()->totalMinimumSize();
                QVERIFY2(needed.width() <= size.width() && needed.height() <= size.height(),
                         qPrintable(where + QStringLiteral(": precisa de %1x%2").arg(needed.width()).arg(needed.height())));
                QCOMPARE(test::ControlsTouchingTheEdges(*window, 8), QStringList());
                QCOMPARE(OverlappingControls(*stack->currentWidget()), QStringList());
                QCOMPARE(ClippedLabels(*window), QStringList());
                f.Picture(window, qPrintable(QStringLiteral("fDemissao-passeio-%1-%2").arg(expected).arg(reason)));
            };
            const auto typeDate = [&](const char* field, const char* text) {
                QLineEdit* edit = f.Date(field);
                if (edit->isReadOnly()) return;
                edit->clear();
                test::TypeText(edit, QString::fromLatin1(text));
            };
            checkPage(QStringLiteral("motiv"), 0);
            for (int reason = 1; reason <= 12; ++reason) {
                QVERIFY2(f.Box(qPrintable(QStringLiteral("cbMotivo%1").arg(reason)))->isEnabled(), qPrintable(QString::number(reason)));
                f.Box(qPrintable(QStringLiteral("cbMotivo%1").arg(reason)))->click();
                QVERIFY(f.ClickedAtCentre("bAvancarMotivo"));
                const char* back = nullptr;
                const char* advance = nullptr;
                if (reason == 1 || reason == 9) {
                    checkPage(QStringLiteral("aviso"), reason);
                    f.Box("cbAvisoIndenizado")->click();
                    typeDate("dtAviso", "15/07/2024");
                    if (reason == 9) typeDate("dtParto", "10/09/2024");
                    back = "bVoltarAviso";
                    advance = "bAvancarAviso";
                } else if (reason == 2) {
                    checkPage(QStringLiteral("APedido"), reason);
                    f.Box("cbPedido1")->click();
                    typeDate("dtPedido", "01/07/2024");
                    back = "bVoltarPedido";
                    advance = "bAvancarPedido";
                } else {
                    checkPage(QStringLiteral("OutrosMot"), reason);
                    typeDate("dtOutros", "15/07/2024");
                    back = "bVoltarOutros";
                    advance = "bAvancarOutros";
                }
                const QString page = f.Page();
                checkPage(page, reason);  // with the boxes checked and the dates shown
                QVERIFY2(f.ClickedAtCentre(advance), advance);
                checkPage(QStringLiteral("calc"), reason);
                QVERIFY2(f.Summary().join('\n').contains(QStringLiteral("Total LÍQUIDO")), qPrintable(QString::number(reason)));
                QCOMPARE(CutCells(*f.Find<QTableWidget>(QStringLiteral("grResumo"))), QStringList());
                QVERIFY(f.ClickedAtCentre("bVoltarCalc"));
                // Retirement and just cause go back to the reasons; the others to their own page.
                if (reason != 7 && reason != 8) {
                    checkPage(page, reason);
                    QVERIFY2(f.ClickedAtCentre(back), back);
                }
                checkPage(QStringLiteral("motiv"), reason);
            }
            QCOMPARE(f.messages.Texts(), std::vector<std::string>{});
            f.messages.QueueAnswer(kAnswerNo);
            QVERIFY(f.ClickedAtCentre("bFechar"));
        });
        f.fDemissao.Execute();
        QVERIFY(!f.fDemissao.isVisible());
    }

    // A stored record opens on page "JaIniciado"; its buttons and the calculation's answer the
    // mouse at their centre, at the same window size.
    void theExistingRecordsPagesAnswerTheMouse()
    {
        Fixture f;
        QVERIFY(f.AddTermination(f.id, EncodeDate(2024, 7, 1), "12"));
        f.SelectEmployee(f.id);
        test::WhenShown(QStringLiteral("fDemissao"), [&](QWidget* window) {
            const QSize size = window->size();
            QCOMPARE(f.Page(), QStringLiteral("JaIniciado"));
            f.Picture(window, "fDemissao-passeio-JaIniciado");
            QVERIFY(f.ClickedAtCentre("bCalculos"));
            QCOMPARE(f.Page(), QStringLiteral("calc"));
            QCOMPARE(window->size(), size);
            QVERIFY(f.ClickedAtCentre("bTRCT"));
            QCOMPARE(f.pages.pages.back(), std::string("modelos\\TRCT_g.html"));
            QVERIFY(f.ClickedAtCentre("bMemoria"));
            QCOMPARE(f.context->documents.DocumentCode(), std::string(kTerminationMemoryCode));
            QVERIFY(f.ClickedAtCentre("bVoltarCalc"));
            QCOMPARE(f.Page(), QStringLiteral("JaIniciado"));
            QVERIFY(f.ClickedAtCentre("bExcluir"));
            QCOMPARE(f.Page(), QStringLiteral("motiv"));
            QCOMPARE(window->size(), size);
            QVERIFY(f.ClickedAtCentre("bFechar"));
        });
        f.fDemissao.Execute();
        QCOMPARE(f.Reread()->RecordCount(), 0);
    }

    // Reopened, a stored record shows page "JaIniciado"; its calculation and the way back.
    void anExistingRecord()
    {
        Fixture f;
        QVERIFY(f.AddTermination(f.id, EncodeDate(2024, 7, 1), "92"));
        // The childbirth of a pregnant employee's dismissal is kept in MOTIVO.
        QVERIFY(f.DM().tblRESCISAO.Edit() && f.DM().tblRESCISAO.SetText("MOTIVO", "10/09/2024")
                && f.DM().tblRESCISAO.Post() && f.DM().SaveTable(f.DM().tblRESCISAO));
        f.SelectEmployee(f.id);
        test::WhenShown(QStringLiteral("fDemissao"), [&](QWidget* window) {
            QCOMPARE(f.Page(), QStringLiteral("JaIniciado"));
            QCOMPARE(f.Text("lbJaMotivo"), QStringLiteral("Dispensa da empregada gestante sem justa causa"));
            QVERIFY(!f.Find<QLabel>(QStringLiteral("lbJaObs"))->isVisible());
            QCOMPARE(f.Text("lbJaData"), QStringLiteral("Data do afastamento: 01/07/2024"));
            f.Picture(window, "fDemissao-JaIniciado");
            f.Button("bCalculos")->click();
            QCOMPARE(f.Page(), QStringLiteral("calc"));
            // The 42 days of notice reach 12/08/2024; the stability, 10/02/2025: 5 months and 29 days.
            QVERIFY2(f.Summary().join('\n').contains(
                         QStringLiteral("Indenização da estabilidade da gestante (até 10/02/2025)|11.933,33")),
                     qPrintable(f.Summary().join('\n')));
            f.Button("bVoltarCalc")->click();
            QCOMPARE(f.Page(), QStringLiteral("JaIniciado"));
            f.Button("bFechar")->click();
        });
        f.fDemissao.Execute();
        QCOMPARE(f.Reread()->RecordCount(), 1);  // kept without a question
        QVERIFY(f.messages.Entries().empty());
    }

    // Deleting the record starts over; closed on the reason page, nothing is kept or asked.
    void deletingAndClosingOnTheReasonPage()
    {
        Fixture f;
        QVERIFY(f.AddTermination(f.id, EncodeDate(2024, 7, 1), "12"));
        f.SelectEmployee(f.id);
        test::WhenShown(QStringLiteral("fDemissao"), [&](QWidget*) {
            f.Button("bExcluir")->click();
            QCOMPARE(f.Page(), QStringLiteral("motiv"));
            QVERIFY(!f.Box("cbMotivo1")->isChecked());
            f.Button("bFechar")->click();
        });
        f.fDemissao.Execute();
        QCOMPARE(f.Reread()->RecordCount(), 0);
        QVERIFY(f.messages.Entries().empty());
    }

    // The other pages: resignation and the experience contract's dates; a man cannot be given
    // reason 9.
    void theResignationAndOtherReasonPages()
    {
        Fixture f("Masculino", "90 dias (45 + 45)", EncodeDate(2024, 6, 1));
        test::WhenShown(QStringLiteral("fDemissao"), [&](QWidget* window) {
            QCOMPARE(f.Text("lbEmpregado"), QStringLiteral("EMPREGADO: MARIA DAS DORES"));
            QVERIFY(!f.Box("cbMotivo9")->isEnabled());
            QVERIFY(f.Box("cbMotivo4")->isEnabled());
            f.Box("cbMotivo2")->click();
            f.Button("bAvancarMotivo")->click();
            QCOMPARE(f.Page(), QStringLiteral("APedido"));
            f.Box("cbPedido1")->click();
            test::TypeText(f.Date("dtPedido"), QStringLiteral("01/07/2024"));
            QCOMPARE(f.Find<QLineEdit>(QStringLiteral("edAfastPedido"))->text(), QStringLiteral("31/07/2024"));
            f.Picture(window, "fDemissao-APedido");
            f.Button("bVoltarPedido")->click();
            QCOMPARE(f.Page(), QStringLiteral("motiv"));

            f.Box("cbMotivo6")->click();
            f.Button("bAvancarMotivo")->click();
            QCOMPARE(f.Page(), QStringLiteral("OutrosMot"));
            QCOMPARE(f.Text("lbDataOutros"), QStringLiteral("Data do afastamento:"));
            QVERIFY(f.Text("lbObs").contains(QStringLiteral("15/07/2024 ou 29/08/2024")));
            QCOMPARE(f.Date("dtOutros")->text(), QStringLiteral("01/07/2024"));  // the record's date stays
            f.Date("dtOutros")->clear();
            test::TypeText(f.Date("dtOutros"), QStringLiteral("30/08/2024"));
            f.Button("bAvancarOutros")->click();
            QCOMPARE(f.messages.Texts(), std::vector<std::string>{"Data inválida"});
            f.Picture(window, "fDemissao-OutrosMot");
            f.Date("dtOutros")->clear();
            test::TypeText(f.Date("dtOutros"), QStringLiteral("05/07/2024"));
            f.Button("bAvancarOutros")->click();
            QCOMPARE(f.Page(), QStringLiteral("calc"));
            QVERIFY(f.Summary().join('\n').contains(QStringLiteral("Indenização por quebra de contrato|333,33")));
            f.Button("bVoltarCalc")->click();
            QCOMPARE(f.Page(), QStringLiteral("OutrosMot"));
            f.messages.QueueAnswer(kAnswerNo);
            f.Button("bFechar")->click();
        });
        f.fDemissao.Execute();
        QCOMPARE(f.Reread()->RecordCount(), 0);
    }
};

QTEST_MAIN(TestDemissao)
#include "TestDemissao.moc"
