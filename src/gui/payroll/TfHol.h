#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "payroll/MonthlyPay.h"
#include "payroll/PayTaxes.h"

class QLabel;
class QScrollArea;

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

class PayButtonBar;
class PayLinesPanel;
class PayMonthHeading;
class PayTaxDetailsPanel;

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

// "PAGAMENTOS MENSAIS" (fHol): the pay sheet of a month of the current employee. Its panels are
// widgets of their own: the heading with the month strip (PayMonthHeading), the lines
// (PayLinesPanel) and the taxes (PayTaxDetailsPanel) in a scroll area, the buttons
// (PayButtonBar). Every rule is in MonthlyPay; this window keeps the flow: it shows the session's
// view on every panel and hands the panels' clicks, keys and typed texts over to it.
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
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ConnectHeading();
    void ConnectLines();
    void ConnectTaxes();
    void ConnectButtons();
    // The size that shows the whole sheet, within the screen's free area less a margin.
    void FitToScreen();

    void Activate();
    void Render();

    void BMesClick(int button);
    void MoveMonth(int delta);
    void ShiftStrip(int direction);
    void bRecClick();
    void Salva();
    void bDelClick();
    void lbst1Click();
    void Panel7Click();
    void edTotalClick();
    void CashFaresEdited(const QString& text);
    void ShowPayDocument(const char* code, const char* templatePath);
    void bAjudaClick();
    void bFGTSClick();
    void AfterDataWindow(const std::function<void()>& open);
    void CommitField();  // the field with the focus checked as if it were left

    void ValueFieldEntered(int number);
    void ValueFieldLeft(int number);
    void ShowNote(const QStringList& lines, QWidget* near);
    void HideNote();

    AppContext& context_;
    TfHolLinks links_;
    MonthlyPay pay_;
    int enteredLine_ = 0;  // the value field that has the focus; 0 = none

    PayMonthHeading* heading_;
    QScrollArea* saFolha;  // the lines and the tax panel
    PayLinesPanel* lines_;
    PayTaxDetailsPanel* taxes_;
    PayButtonBar* buttons_;
    QLabel* pNota;  // the yellow note
};

}  // namespace kelvora::gui
