#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "common/Money.h"
#include "documents/FormParameters.h"
#include "termination/TerminationDocumentState.h"
#include "termination/TerminationFlow.h"

class QLabel;
class QPushButton;
class QStackedWidget;

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

class DateFieldEdit;
class PageDisplay;
class TfCTPS1;
class TfHCal;
class TerminationCalculationPage;
class TerminationExistingPage;
class TerminationNoticePage;
class TerminationOtherPage;
class TerminationReasonPage;
class TerminationResignationPage;

// "AVISO PRÉVIO E RESCISÃO DE CONTRATO": leads the user through ending the current employee's
// contract (reason, notice, date) to the calculation page with its summary, payment deadline and
// documents. The pages follow TerminationFlow; the record is written to tblRESCISAO at each step.
// Each page is its own widget; the window holds the flow and joins the pages' clicks to it.
class TfDemissao final : public QDialog {
    Q_OBJECT
public:
    TfDemissao(AppContext& context, TfHCal& calendar, PageDisplay& pages, TfCTPS1& workCard,
               QWidget* parent = nullptr);
    ~TfDemissao() override;

    // Prepares the window from the stored record and shows it modally.
    void Execute();

    // The questions two documents ask before they are made: the FGTS balance for the termination
    // guide, and the reason, place and date of the just-cause letter. No answer: no document.
    using BalanceQuestion = std::function<std::optional<Money>()>;
    using JustCauseQuestion = std::function<std::optional<FormParameters>()>;
    void SetDocumentQuestions(BalanceQuestion balance, JustCauseQuestion justCause);

    // What the termination documents read (the record, the last calculation, the boxes).
    TerminationDocumentState& DocumentState() { return state_; }
    const TerminationFlow& Flow() const { return flow_; }

public slots:
    // Closing ("Fechar", Esc or the frame): keeps or deletes the record as the flow decides.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    AppContext& context_;
    TfHCal& calendar_;
    PageDisplay& pages_;
    TfCTPS1& workCard_;
    TerminationFlow flow_;
    TerminationDocumentState state_;
    BalanceQuestion askBalance_;
    JustCauseQuestion askJustCause_;

    QLabel* lbEmpregado;
    QLabel* lbMotivo;
    QStackedWidget* pcPaginas;
    TerminationReasonPage* reasonPage_;
    TerminationNoticePage* noticePage_;
    TerminationResignationPage* resignationPage_;
    TerminationOtherPage* otherPage_;
    TerminationExistingPage* existingPage_;
    TerminationCalculationPage* calculationPage_;

    void ConnectReasonAndNoticePages();
    void ConnectOtherPages();
    void ClearPages();
    // Lays the page out at once: its texts changed before it shows, so nothing is drawn squeezed.
    void LayOutNow();
    void Prepare();
    void ShowFlowPage();
    void ReasonClicked(int reason, bool checked);
    void NoticeBoxClicked(bool worked);
    void ResignationBoxClicked(int box);
    void ChildBirthTyped();
    void PickChildBirth();
    void DateTyped(DateFieldEdit* field);
    void PickDate(DateFieldEdit* field);
    void RefreshNoticeDates();
    void Advance(const FlowStep& step);
    void AdvanceFromReason();
    void AdvanceFromOther();
    void DeleteRecord();
    void ShowCalculation();
    void Back();
    void ShowLetter();
    void ShowDocument(const char* code, const char* templatePath);
    void ShowFgtsGuide();
    void ShowWorkCard();
    bool WriteRecord();
    // Reads the date typed in `field` into the flow; false (with the message shown) when the
    // text is not a date.
    bool TakeDate(DateFieldEdit* field);
};

}  // namespace kelvora::gui
