#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "payroll/MonthlyPay.h"
#include "payroll/PayTaxes.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

class HatchedCover;

// The windows the pay window opens, connected by whoever creates it (the main window). Each may
// be empty, and the button then does nothing.
struct TfHolLinks {
    // The document viewer, after the window set the document code (empty for the help page):
    // prepares `relativePath` (kPayReceiptTemplate) and shows the viewer modally.
    std::function<void(const std::string& relativePath)> showDocument;
    // The occurrence map of the year, opened on the month.
    std::function<void(int year, int month)> showOccurrenceMap;
    // Salary changes (mode "ALT") and salary advances (mode "ADN").
    std::function<void()> showSalaryChanges;
    std::function<void()> showAdvances;
    // The FGTS breakdown window (TfFGTS) with the eight amounts of the last calculation.
    std::function<void(const FgtsBreakdown& amounts)> showFgtsBreakdown;
};

// "PAGAMENTOS MENSAIS" (fHol): the pay sheet of a month of the current employee. The month
// strip, the thirteen lines with their legends and values, the covers while no sheet is stored,
// the tax panel with its vacation section, the buttons of the documents and of the windows that
// change the month's data. Every rule is in MonthlyPay; this window shows its view and hands
// over clicks, keys and typed texts.
class TfHol : public QDialog {
    Q_OBJECT
public:
    TfHol(AppContext& context, TfHolLinks links, QWidget* parent = nullptr);

    // The main window's button E: activates the window on the selected month and shows it
    // modally.
    void Execute();

    MonthlyPay& Pay() { return pay_; }

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildStrip(QWidget* parent);
    QWidget* BuildLines();
    QWidget* BuildTaxPanel();
    QWidget* BuildButtons();
    // The size that shows the whole sheet, within the screen's free area less a margin.
    void FitToScreen();

    void Activate();
    void Render();
    void RenderLine(int number, const PayLineView& line, bool deductINSS);
    void RenderTaxes(const PaySheetView& view);

    void BMesClick(int button);
    void MoveMonth(int delta);
    void ShiftStrip(int direction);
    void bRecClick();
    void Salva();
    void bDelClick();
    void lbst1Click();
    void Panel7Click();
    void edTotalClick();
    void ShowPayDocument(const char* code, const char* templatePath);
    void bAjudaClick();
    void bFGTSClick();
    void AfterDataWindow(const std::function<void()>& open);
    void CommitField();  // the field with the focus checked as if it were left

    void ValueFieldEntered(int number);
    void ValueFieldLeft(int number);
    bool ValueFieldKey(int number, QKeyEvent* event);
    void FocusEditable(int from, int step);
    void ShowNote(const QStringList& lines, QWidget* near);
    void HideNote();
    int LineOfValueField(QObject* object) const;

    AppContext& context_;
    TfHolLinks links_;
    MonthlyPay pay_;
    int enteredLine_ = 0;      // the value field that has the focus; 0 = none
    QString enteredText_;      // its text when it got the focus
    bool rendering_ = false;   // texts being set by Render, not typed

    QLabel* lbHeader;
    QScrollArea* saFolha;  // the lines and the tax panel
    std::array<QToolButton*, MonthStrip::kButtons> sbMes{};
    QToolButton* LbSpeedButton14;  // twelve months back
    QToolButton* LbSpeedButton15;  // one month back
    QToolButton* LbSpeedButton8;   // one month forward
    QToolButton* LbSpeedButton7;   // twelve months forward
    QLabel* pMes;
    QLabel* Label7;
    std::array<QLineEdit*, kPayLineCount + 1> edLeg{};
    std::array<QLineEdit*, kPayLineCount + 1> edVal{};
    QCheckBox* lbst1;
    QLineEdit* edPassagens;      // the month's transport fares paid in cash
    QLabel* lbPassagensEmpregador;  // the employer's part of them
    QPushButton* bReciboVT;      // "Recibo VT": the cash voucher's receipt
    QLineEdit* edLegSalFam;  // the salário-família: shown only in a month with quotas
    QLineEdit* edValSalFam;
    QLineEdit* edSomaCre;
    QLineEdit* edSomaDeb;
    QLineEdit* edTotal;
    HatchedCover* pCapa;       // over the lines while no sheet is stored
    HatchedCover* pCapaImp;    // over the tax panel while no sheet is stored
    HatchedCover* pHideFer;    // over the vacation section without a vacation in the month
    QPushButton* Panel7;
    QLabel* lbDomINSSBase; QLabel* lbDomINSSAliq; QLabel* lbDomINSS;
    QLabel* lbEmpINSSBase; QLabel* lbEmpINSSAliq; QLabel* lbEmpINSS;
    QLabel* lbGilratCaption; QLabel* lbGilratBase; QLabel* lbGilratAliq; QLabel* lbGilrat;
    QLabel* lbDomFerBase; QLabel* lbDomFerAliq; QLabel* lbDomFer;
    QLabel* lbEmpFerBase; QLabel* lbEmpFerAliq; QLabel* lbEmpFer;
    QLabel* lbTotINSS;
    QLabel* lbIRPFBase; QLabel* lbIRPFAliq; QLabel* lbIRPFDed; QLabel* lbIRPF; QLabel* lbTotIRPF;
    QLabel* pNota;             // the yellow note
    QPushButton* bRec;
    QPushButton* bSave;
    QPushButton* bDel;
    QPushButton* bRecibo;
    QPushButton* bINSS;
    QPushButton* bIRPF;
    QPushButton* bFGTS;
    QPushButton* bDAE;
    QPushButton* bMemoria;
    QPushButton* bOcr;
    QPushButton* bAlt;
    QPushButton* bVale;
    QPushButton* bAjuda;
    QPushButton* bFechar;
};

}  // namespace kelvora::gui
