#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "common/Money.h"
#include "documents/FormParameters.h"
#include "termination/TerminationDocumentState.h"
#include "termination/TerminationFlow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

class DateFieldEdit;
class PageDisplay;
class TfCTPS1;
class TfHCal;

// "AVISO PRÉVIO E RESCISÃO DE CONTRATO": leads the user through ending the current employee's
// contract (reason, notice, date) to the calculation page with its summary, payment deadline and
// documents. The pages follow TerminationFlow; the record is written to tblRESCISAO at each step.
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
    QPushButton* bFechar;
    QPushButton* bAjuda;

    // page "motiv"
    std::array<QCheckBox*, 13> cbMotivo{};  // by reason number 1..12; 0 unused
    QPushButton* bAvancarMotivo;
    // page "aviso"
    QCheckBox* cbAvisoTrabalhado;
    QCheckBox* cbAvisoIndenizado;
    QLabel* lbGestante;
    QLabel* lbParto;
    DateFieldEdit* dtParto;
    QLabel* lbDataAviso;
    DateFieldEdit* dtAviso;
    QLabel* lbAfastAviso;
    QLineEdit* edAfastAviso;
    QPushButton* bDocAviso;
    QPushButton* bAvancarAviso;
    QPushButton* bVoltarAviso;
    QPushButton* bAjudaAviso;
    // page "APedido"
    std::array<QCheckBox*, 4> cbPedido{};  // 1 worked, 2 discounted, 3 neither; 0 unused
    QLabel* lbDataPedido;
    DateFieldEdit* dtPedido;
    QLabel* lbAfastPedido;
    QLineEdit* edAfastPedido;
    QPushButton* bDocPedido;
    QPushButton* bAvancarPedido;
    QPushButton* bVoltarPedido;
    QPushButton* bAjudaPedido;
    // page "OutrosMot"
    QLabel* lbDataOutros;
    DateFieldEdit* dtOutros;
    QLabel* lbObs;
    QLabel* lbCausa;
    QComboBox* cbCausa;
    QPushButton* bDocJustaCausa;
    QPushButton* bAvancarOutros;
    QPushButton* bVoltarOutros;
    QPushButton* bAjudaOutros;
    // page "JaIniciado"
    QLabel* lbJaMotivo;
    QLabel* lbJaObs;
    QLabel* lbJaData;
    QPushButton* bExcluir;
    QPushButton* bCalculos;
    // page "calc"
    QLabel* lbSalario;
    QLabel* lbAdmissao;
    QLabel* lbAfastamento;
    QTableWidget* grResumo;
    QLabel* lbPrazo;
    QLabel* lbNota;
    QLabel* lbFundo;
    QPushButton* bTRCT;
    QPushButton* bGPS;
    QPushButton* bDARF;
    QPushButton* bGRFC;
    QPushButton* bCTPS;
    QPushButton* bMemoria;
    QPushButton* bVoltarCalc;

    QWidget* BuildReasonPage();
    QWidget* BuildNoticePage();
    QWidget* BuildResignationPage();
    QWidget* BuildOtherPage();
    QWidget* BuildExistingPage();
    QWidget* BuildCalculationPage();
    QPushButton* Button(const char* name, const QString& caption, QWidget* parent);

    void Prepare();
    void ShowFlowPage();
    void ReasonClicked(int reason);
    void NoticeBoxClicked(bool worked);
    void ResignationBoxClicked(int box);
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
    void ShowHelp();
    bool WriteRecord();
    // Reads the date typed in `field` into the flow; false (with the message shown) when the
    // text is not a date.
    bool TakeDate(DateFieldEdit* field);
};

}  // namespace kelvora::gui
