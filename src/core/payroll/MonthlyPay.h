#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "payroll/ExtraPayLines.h"
#include "payroll/MonthStrip.h"
#include "payroll/PayLines.h"
#include "payroll/PayMonth.h"
#include "payroll/PayTaxes.h"
#include "payroll/TransportVoucher.h"

namespace kelvora {

class AppContext;

// What the pay window shows, by the display rules of the sheet.
struct PayLineView {
    std::string legend;          // the legend field (with the day count on lines 1, 5, 8)
    std::string value;           // the value field
    bool legendEnabled = false;
    bool valueEnabled = false;
    bool legendEditable = false; // only the free lines' legends are typed
    bool valueEditable = false;  // lines 3, 4, 10, 11, 12, 13
    bool legendHighlighted = false;  // yellow: a free line with a value and no legend at the save
};

struct PaySheetView {
    std::array<PayLineView, kPayLineCount + 1> lines;  // [1..13]
    std::string somaCre, somaDeb, total;  // edSomaCre, edSomaDeb, edTotal
    struct ExtraLine {
        std::string legend;  // "Horas extras 50% (12:30)"
        std::string value;   // "62,18"
    };
    std::vector<ExtraLine> workTimeCredits;  // the time record's credits, counted in somaCre and total
    std::vector<ExtraLine> workTimeDebits;   // its debits, counted in somaDeb and total
    std::string familyAllowanceLegend;  // "Salário-família  (2 cotas)"; empty without quotas
    std::string familyAllowance;        // its value, counted in somaCre and total; empty without quotas
    std::string cashFares;              // the month's fares paid in cash; empty without
    std::string cashFaresEmployer;      // the employer's part of them; empty without
    bool sheetStored = false;     // false: the covers hide the lines and the tax panel
    std::string buildCaption;     // bRec: "Elaborar" or "Refazer"
    bool deductINSS = true;       // lbst1 checked; the INSS line's fields white, else grey
    bool irpfEnabled = false;     // bIRPF: a sheet and an IRPF of at least one cent
    bool fgtsEnabled = false;     // bFGTS: a sheet and the month covered by the FGTS option
    bool occurrencesMarked = false;  // bOcr yellow: the marker has two or three letters
    bool vacationShown = false;   // the vacation section uncovered
    bool singleGuide = false;     // from competence 2015-10: "DAE" instead of the GPS and DARF
    std::string monthPanel;       // pMes
    std::string salaryLabel;      // Label7
    PayTaxPanel taxes;
};

// How a save ended.
enum class PaySaveStatus {
    Saved,
    Locked,         // the contract accepts no change (the guard's message was shown)
    InvalidValue,   // "Valor inválido" was shown; `line` names the field
    MissingLegend,  // a free line with a value and no legend; `line` names it
};
struct PaySaveOutcome {
    PaySaveStatus status = PaySaveStatus::Saved;
    int line = 0;
};

// The monthly pay of the current employee as the pay window works it: the month strip, the
// prepared month, the thirteen lines with the field texts, the last tax calculation, the stored
// sheet and the unsaved changes. Every rule of the window lives here; the window shows View()
// and hands over clicks, keys and typed texts. Until Activate selects a month the actions do
// nothing.
class MonthlyPay {
public:
    explicit MonthlyPay(AppContext& context);

    // ---- activation and months ----
    // "EMPREGADA: MARIA" (the role inflected for the employee's sex).
    std::string HeaderText() const;
    // Positions the strip (the current month the first time, else the last selection) and
    // selects its month. Says nothing of a stale sheet: the window is not up yet, and it calls
    // CheckStaleness once it is.
    void Activate();
    const MonthStrip& Strip() const { return strip_; }
    // A month button, an arrow, a double arrow. Each asks to save the changes of the month being
    // left ("Sim" saves first and stays when the save fails, "Cancelar" stays); false when the
    // selection did not move.
    bool PressMonthButton(int button);
    bool StepMonth(int delta);
    bool ShiftStrip(int direction);
    // Any month from the admission to the current one, as if its button had been pressed (the
    // strip moves to show it when it is outside).
    bool GoToMonth(int year, int month);
    // Closing the window: with unsaved changes asks the same question; false keeps it open.
    bool ConfirmClose();

    // ---- actions ----
    void Build();                   // "Elaborar" / "Refazer"
    // "Salvar". `fieldBeingLeft`: the value field that had the focus, checked first.
    PaySaveOutcome Save(int fieldBeingLeft = 0);
    void Delete();                  // "Excluir"
    void ToggleINSSDeduction();     // lbst1
    void RecalculateTaxes();        // the tax panel's title
    // The stored sheet against a fresh build of lines 1, 2, 5, 8 and 9 (value and days) and the
    // month's working time (the figures shown follow a time record changed meanwhile; a day of
    // it that cannot be read is named again): shows
    // "É necessário refazer o contracheque!" at the first difference and answers true. A month
    // without a stored sheet has nothing to redo.
    bool CheckStaleness();

    // ---- fields ----
    void TypeValue(int line, const std::string& text);   // the field's text changed (a key)
    void TypeLegend(int line, const std::string& text);  // a free line's legend changed
    // Leaving an editable value field: refuses a text that is not money ("Valor inválido") and a
    // voucher above 6 % of the salary (its message), putting the line's value back; otherwise
    // stores the value, recalculates the taxes and refreshes. False when refused.
    bool LeaveValueField(int line);
    // The month's transport fares paid in cash (a money text; empty for none): the "Vale
    // transporte" line becomes the employee's share, the lesser of 6 % of the salary and the
    // fares. Refuses a text that is not money ("Valor inválido"), changing nothing.
    bool TypeCashFares(const std::string& text);
    // The shares of the fares typed for the month (all zero without).
    TransportVoucher CashVoucher() const { return CashTransportVoucher(month_.salary, cashFares_); }

    // ---- state ----
    PaySheetView View() const;
    const PayMonth& Month() const { return month_; }
    const PayLines& Lines() const { return lines_; }
    const PayTaxes& Taxes() const { return taxes_; }
    bool SheetStored() const { return stored_; }
    bool DeductINSS() const { return deductINSS_; }
    bool UnsavedChanges() const { return unsaved_; }
    // The month is covered by the FGTS option: COM_FGTS "S" and DATA_FGTS before the first day of
    // the following month.
    bool MonthHasFgts() const;

private:
    AppContext& context_;
    MonthStrip strip_;
    PayMonth month_;
    PayLines lines_ = EmptyPayLines();
    PayTaxes taxes_;
    bool stored_ = false;
    bool deductINSS_ = true;
    bool unsaved_ = false;
    Money cashFares_;  // reais: the month's fares paid in cash; zero when none
    std::array<bool, kPayLineCount + 1> valueEnabled_{};
    std::array<bool, kPayLineCount + 1> legendEnabled_{};
    int highlightedLegend_ = 0;
    std::array<std::string, 3> sums_;  // credits, debits, net as the last refresh showed them
    std::vector<ExtraPayLine> storedWorkTime_;  // the working-time rows of the stored sheet

    void SelectMonth(MonthIndex month, bool checkStaleness = true);
    bool MoveStrip(const std::optional<StripPosition>& target);
    bool AskToSaveChanges();  // false: stay
    void LoadSheet();
    void CalculateTaxes();
    void Refresh();
    bool DiffersFromFreshBuild(const PayMonth& month) const;
    // A time record with a day that cannot be read: says which day and that the month is
    // computed without it.
    void ShowWorkTimeError();
};

}  // namespace kelvora
