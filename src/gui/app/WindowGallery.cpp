#include "app/WindowGallery.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <cstdio>

#include "app/AppContext.h"
#include "app/Capturer.h"
#include "app/MainTasks.h"
#include "app/ProgramWindows.h"
#include "app/TfMain.h"
#include "common/DateFieldEdit.h"
#include "fgts/TfOpcFGTS.h"
#include "occurrences/OccurrenceTypes.h"
#include "registration/RegistrationWindows.h"

namespace kelvora::gui {

namespace {

// May and June 2011 of the demo employee: the place of work and FGTS from the admission (what
// the work card's annotations need), an absence, a medical
// certificate, an advance and a raise, so the windows have something to show.
bool AddDemoOccurrences(AppContext& context)
{
    TDM& dm = context.DM;
    const int id = context.selection.CurrentEmployee;
    Cursor& contract = dm.tblCONTRATO;
    bool ok = contract.Locate("ID_DOM", {Value::Int(id)}) && contract.Edit()
              && contract.SetText("TIPOESTAB", "RESIDÊNCIA") && contract.SetText("COM_FGTS", "S") && contract.SetDate("DATA_FGTS", EncodeDate(2011, 3, 1))
              && contract.Post() && dm.SaveTable(contract);
    Cursor& rows = dm.tblOCORRENCIAS;
    const auto add = [&](DateTime start, int type, DateTime end, Money value) {
        ok = ok && rows.Insert() && rows.SetInteger("ID_DOM", id) && rows.SetDate("DATA", start)
             && rows.SetInteger("TIPO", type) && (end == 0 || rows.SetDate("DATA_FIM", end))
             && (value.IsZero() || rows.SetMoney("VALOR", value)) && rows.Post();
    };
    add(EncodeDate(2011, 5, 12), kUnjustifiedAbsence, EncodeDate(2011, 5, 12), Money());
    add(EncodeDate(2011, 5, 23), kMedicalCertificate, EncodeDate(2011, 5, 25), Money());
    add(EncodeDate(2011, 6, 15), kSalaryAdvance, 0, Money::FromReais(200));
    add(EncodeDate(2011, 6, 1), kSalaryChange, 0, Money::FromReais(600));
    ok = ok && dm.SaveTable(rows);
    if (!ok) std::fprintf(stderr, "falhou: ocorrências de demonstração\n");
    return ok;
}

void Click(QWidget& window, const char* name)
{
    if (auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name))) button->click();
}

// A letter key of the main window, as the user presses it.
void Task(TfMain& fMain, char letter)
{
    const auto key = static_cast<Qt::Key>(Qt::Key_A + (letter - 'A'));
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QLatin1Char(letter)));
    QApplication::sendEvent(&fMain, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(QLatin1Char(letter)));
    QApplication::sendEvent(&fMain, &release);
}

// A click on the day's cell of the occurrence map's drawing.
void ClickMapDay(QDialog& map, int month, int day)
{
    QWidget* drawing = map.findChild<QWidget*>(QStringLiteral("pbMapa"));
    if (!drawing) return;
    const QPointF point((day - 1) * 18 + 9, (month - 1) * 18 + 9);
    QMouseEvent press(QEvent::MouseButtonPress, point, drawing->mapToGlobal(point), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(drawing, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, point, drawing->mapToGlobal(point), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(drawing, &release);
}

void ClickMonth(QDialog& pay, const QString& month)
{
    for (QAbstractButton* button : pay.findChildren<QAbstractButton*>())
        if (button->objectName().startsWith(QStringLiteral("sbMes")) && button->text() == month) {
            button->click();
            return;
        }
}

}  // namespace

void CaptureTaskWindows(AppContext& context, TfHTMLViewer& viewer, TfMain& fMain, Capturer& capturer)
{
    ProgramWindows windows(context, viewer, fMain);
    fMain.FormActivate();
    if (!AddDemoOccurrences(context)) ++capturer.failures_;
    fMain.FormActivate();

    const auto picture = [&capturer](const QString& name) {
        return [&capturer, name](QDialog& window) { capturer.Save(window, name); };
    };
    capturer.WhenShown(QStringLiteral("fCadEmp"), picture(QStringLiteral("fCadEmp")));
    Task(fMain, 'A');
    capturer.WhenShown(QStringLiteral("fCadDom"), picture(QStringLiteral("fCadDom")));
    Task(fMain, 'B');
    capturer.WhenShown(QStringLiteral("fSel_Emp"), picture(QStringLiteral("fSel_Emp")));
    Task(fMain, 'O');

    capturer.WhenShown(QStringLiteral("fContrato1"), [&capturer](QDialog& contract) {
        capturer.Save(contract, QStringLiteral("fContrato1"));
        capturer.WhenShown(QStringLiteral("fCTPS1"), [&capturer](QDialog& card) {
            capturer.Save(card, QStringLiteral("fCTPS1"));
        });
        Click(contract, "bCTPS");
    });
    Task(fMain, 'C');
    capturer.WhenShown(QStringLiteral("fOpcFGTS"), picture(QStringLiteral("fOpcFGTS")));
    windows.Registration().fOpcFGTS->Execute();
    fMain.FormActivate();

    capturer.WhenShown(QStringLiteral("fHol"), [&capturer](QDialog& pay) {
        ClickMonth(pay, QStringLiteral("06/2011"));
        Click(pay, "bRec");
        capturer.Save(pay, QStringLiteral("fHol-elaborado"));
        capturer.WhenShown(QStringLiteral("fFGTS"), [&capturer](QDialog& fgts) {
            capturer.Save(fgts, QStringLiteral("fFGTS"));
        });
        Click(pay, "bFGTS");
    });
    Task(fMain, 'E');

    capturer.WhenShown(QStringLiteral("fMapa"), [&capturer](QDialog& map) {
        capturer.Save(map, QStringLiteral("fMapa"));
        capturer.WhenShown(QStringLiteral("fAuxOcorr"), [&capturer](QDialog& registration) {
            capturer.Save(registration, QStringLiteral("fAuxOcorr"));
        });
        ClickMapDay(map, 6, 20);
        capturer.WhenShown(QStringLiteral("fPonto"), [&capturer](QDialog& record) {
            capturer.Save(record, QStringLiteral("fPonto"));
        });
        Click(map, "btPonto");
    });
    Task(fMain, 'D');

    capturer.WhenShown(QStringLiteral("fAltSal"), picture(QStringLiteral("fAltSal")));
    Task(fMain, 'I');
    capturer.WhenShown(QStringLiteral("fHistorico"), picture(QStringLiteral("fHistorico")));
    Task(fMain, 'J');
    // Vacations: the first period marked from 05/03/2012, its amounts shown, then undone.
    capturer.WhenShown(QStringLiteral("fRecFerias"), [&capturer](QDialog& vacation) {
        Click(vacation, "bMarcar");
        if (auto* start = vacation.findChild<DateFieldEdit*>(QStringLiteral("dtInicio"))) {
            start->lineEdit()->setText(QStringLiteral("05/03/2012"));
            emit start->lineEdit()->editingFinished();
        }
        capturer.Save(vacation, QStringLiteral("fRecFerias"));
        Click(vacation, "bDesfazer");
    });
    Task(fMain, 'F');
    capturer.WhenShown(QStringLiteral("fDecimoTerceiroNew"), [&capturer](QDialog& thirteenth) {
        capturer.Save(thirteenth, QStringLiteral("fDecimoTerceiroNew"));
        // The second instalment's page with its figures: the advance typed and saved first.
        auto* pages = thirteenth.findChild<QTabWidget*>(QStringLiteral("pcPaginas"));
        const auto typeDate = [&thirteenth](const char* field, const char* text) {
            QWidget* date = thirteenth.findChild<QWidget*>(QString::fromLatin1(field));
            QLineEdit* edit = date ? date->findChild<QLineEdit*>() : nullptr;
            if (!edit) return;
            edit->setText(QString::fromLatin1(text));
            emit edit->editingFinished();
        };
        if (!pages) return;
        pages->setCurrentIndex(1);
        typeDate("edDataParc1", "30/11/2011");
        Click(thirteenth, "bSalvar");
        pages->setCurrentIndex(2);
        typeDate("edDataParc2", "20/12/2011");
        capturer.Save(thirteenth, QStringLiteral("fDecimoTerceiroNew-parcela2"));
    });
    Task(fMain, 'G');

    // The FGTS guide of the month the pay window built: the window, the month, the list, the guide.
    capturer.WhenShown(QStringLiteral("fGuias"), [&capturer](QDialog& guides) {
        capturer.Save(guides, QStringLiteral("fGuias"));
        capturer.WhenShown(QStringLiteral("fMesGFIP"), [&capturer](QDialog& month) {
            capturer.Save(month, QStringLiteral("fMesGFIP"));
            capturer.WhenShown(QStringLiteral("fSelDomGfip"), [&capturer](QDialog& list) {
                capturer.Save(list, QStringLiteral("fSelDomGfip"));
                capturer.WhenShown(QStringLiteral("fHTMLViewer"), [&capturer](QDialog& viewer) {
                    capturer.Save(viewer, QStringLiteral("fHTMLViewer-gfip"));
                });
                Click(list, "bConfirmar");
            });
            Click(month, "bConfirmar");
        });
        Click(guides, "LbSpeedButton1");
    });
    Task(fMain, 'K');

    // The termination: the reason, the paid notice and the calculation. Closing answers "Não" to
    // keeping the record, so the demo contract stays active.
    capturer.WhenShown(QStringLiteral("fDemissao"), [&capturer](QDialog& termination) {
        capturer.Save(termination, QStringLiteral("fDemissao-motiv"));
        Click(termination, "cbMotivo1");
        Click(termination, "bAvancarMotivo");
        Click(termination, "cbAvisoIndenizado");
        if (auto* date = termination.findChild<DateFieldEdit*>(QStringLiteral("dtAviso")))
            date->lineEdit()->setText(QStringLiteral("30/06/2011"));
        capturer.Save(termination, QStringLiteral("fDemissao-aviso"));
        Click(termination, "bAvancarAviso");
        capturer.Save(termination, QStringLiteral("fDemissao-calc"));
    });
    Task(fMain, 'H');

    // The forms, and the parameters dialog of the warning letter (its largest mode).
    capturer.WhenShown(QStringLiteral("fFormularios"), [&capturer](QDialog& forms) {
        capturer.Save(forms, QStringLiteral("fFormularios"));
        capturer.WhenShown(QStringLiteral("fParam"), [&capturer](QDialog& parameters) {
            capturer.Save(parameters, QStringLiteral("fParam"));
        });
        Click(forms, "btAdvertencia");
    });
    Task(fMain, 'L');

    // The tools, and the backup window over the program's backup folder, listed.
    capturer.WhenShown(QStringLiteral("fTools"), [&capturer](QDialog& tools) {
        capturer.Save(tools, QStringLiteral("fTools"));
        capturer.WhenShown(QStringLiteral("fBackup"), [&capturer](QDialog& backup) {
            Click(backup, "LbSpeedButton1");
            capturer.Save(backup, QStringLiteral("fBackup"));
        });
        Click(tools, "LbSpeedButton3");
    });
    Task(fMain, 'N');

    // The windows go with this function: the main window's tasks must not reach them after.
    for (int tag = kFirstTaskTag; tag <= kOtherEmployeeTag; ++tag) fMain.SetTaskAction(tag, {});
    fMain.FormActivate();

    for (const char* name : {"fCadEmp", "fCadDom", "fSel_Emp", "fContrato1", "fCTPS1", "fOpcFGTS",
                             "fHol-elaborado", "fFGTS", "fMapa", "fAuxOcorr", "fPonto", "fAltSal", "fHistorico", "fRecFerias",
                             "fDecimoTerceiroNew",
                             "fGuias", "fMesGFIP", "fSelDomGfip", "fHTMLViewer-gfip",
                             "fDemissao-motiv", "fDemissao-aviso", "fDemissao-calc",
                             "fFormularios", "fParam",
                             "fTools", "fBackup",
                             "fDecimoTerceiroNew-parcela2"}) {
        if (capturer.Saved().contains(QLatin1String(name))) continue;
        std::fprintf(stderr, "falhou: %s.png não foi salva\n", name);
        ++capturer.failures_;
    }
}

}  // namespace kelvora::gui
