#include "payroll/MonthlyPay.h"

#include "app/AppContext.h"
#include "common/Formats.h"
#include "common/GenderInflect.h"
#include "common/MoneyInput.h"
#include "fgts/FgtsOption.h"
#include "payroll/ExtraPayLines.h"
#include "payroll/PayFieldChecks.h"
#include "payroll/PaySheetBuild.h"
#include "payroll/PaySheetStore.h"

namespace kelvora {

namespace {

// Lines whose value field is disabled while the value is zero.
bool ValueDisabledAtZero(int line)
{
    return !IsEditableValueLine(line);
}

// Lines whose legend field is disabled while the value is zero (all but the free lines).
bool LegendDisabledAtZero(int line)
{
    return !IsFreeLine(line);
}

std::string ShownValue(Money value)
{
    return value > Money() ? FormatMoneyN(value) : std::string();
}

// The lines the staleness check compares: what a build computes from the month's data.
constexpr int kComputedLines[] = {kLinePSAL, kLinePDFR, kLinePATM, kLineDFLT, kLineDADS};

}  // namespace

MonthlyPay::MonthlyPay(AppContext& context) : context_(context)
{
}

std::string MonthlyPay::HeaderText() const
{
    const Cursor& employee = context_.DM.tblDOM;
    return GenderInflect(employee.AsText("SEXO"), "EMPREGADO") + ": " + employee.AsText("NOME");
}

void MonthlyPay::Activate()
{
    strip_.Activate(context_.clock.Today(), context_.selection.AdmissionDate);
    // The window is not up yet: it runs CheckStaleness once the user sees the month.
    SelectMonth(strip_.Selected(), false);
}

bool MonthlyPay::PressMonthButton(int button)
{
    return MoveStrip(strip_.PressTarget(button));
}

bool MonthlyPay::StepMonth(int delta)
{
    return MoveStrip(strip_.StepTarget(delta));
}

bool MonthlyPay::ShiftStrip(int direction)
{
    return MoveStrip(strip_.ShiftTarget(direction));
}

bool MonthlyPay::GoToMonth(int year, int month)
{
    return MoveStrip(strip_.MonthTarget(MonthIndex::Of(year, month)));
}

bool MonthlyPay::MoveStrip(const std::optional<StripPosition>& target)
{
    if (!target) return false;
    if (target->selected == strip_.Selected()) {
        // The month already shown: pressed again it is read anew, unless that would throw away
        // what the user typed.
        if (unsaved_) return false;
    } else if (unsaved_ && !AskToSaveChanges()) {
        return false;
    }
    strip_.MoveTo(*target);
    SelectMonth(target->selected);
    return true;
}

bool MonthlyPay::AskToSaveChanges()
{
    const std::string question = "Salvar as alterações no mês " + PadNumber(month_.month, 2) + "/"
                                 + PadNumber(month_.year, 4) + " ?";
    const int answer = context_.messages.AskMsg(question, "SNC");
    if (answer == kAnswerYes) return Save().status == PaySaveStatus::Saved;
    return answer == kAnswerNo;
}

bool MonthlyPay::ConfirmClose()
{
    return !unsaved_ || AskToSaveChanges();
}

void MonthlyPay::SelectMonth(MonthIndex month, bool checkStaleness)
{
    month_ = PrepareMonth(context_, month.Year(), month.Month());
    ReadMonthWorkTime(context_, month_);
    LoadSheet();
    // The taxes first: the sums count this month's credits outside the lines, not the last one's.
    CalculateTaxes();
    Refresh();
    unsaved_ = false;
    if (!checkStaleness) return;  // the window is not up yet: CheckStaleness tells it then
    ShowWorkTimeError();
    if (stored_ && DiffersFromFreshBuild(month_))
        context_.messages.ShowMsg(SheetStaleMessage(month_.competenceText));
}

void MonthlyPay::LoadSheet()
{
    StoredPaySheet sheet = LoadPaySheet(context_, month_.key);
    lines_ = std::move(sheet.lines);
    stored_ = sheet.stored;
    deductINSS_ = sheet.deductINSS;
    storedWorkTime_ = std::move(sheet.workTime);
    cashFares_ = LoadCashFares(context_, month_.key);
}

void MonthlyPay::CalculateTaxes()
{
    taxes_ = kelvora::CalculateTaxes(context_, month_, lines_, deductINSS_, stored_);
}

void MonthlyPay::Refresh()
{
    highlightedLegend_ = 0;
    for (int n = 1; n <= kPayLineCount; ++n) {
        PayLine& line = lines_[n];
        const bool positive = line.value > Money();
        line.valueText = ShownValue(line.value);
        valueEnabled_[n] = positive || !ValueDisabledAtZero(n);
        legendEnabled_[n] = positive || !LegendDisabledAtZero(n);
    }
    Money credits;
    Money debits;
    for (int n = 1; n <= kPayLineCount; ++n) {
        (IsCreditLine(n) ? credits : debits) += lines_[n].value;
    }
    const ExtraPayLines extra = ExtraPayLinesOf(month_, taxes_);
    credits += extra.Credits();
    debits += extra.Debits();
    sums_ = {FormatMoneyN(credits), FormatMoneyN(debits), FormatMoneyN(credits - debits)};
}

void MonthlyPay::Build()
{
    if (month_.month == 0 || !context_.selection.ContractEditGuard()) return;
    DeletePaySheetRows(context_, month_.key, false);  // the save below writes the file
    LoadSheet();
    month_ = PrepareMonth(context_, month_.year, month_.month);
    ReadMonthWorkTime(context_, month_);
    lines_ = BuildSheetLines(month_);
    CalculateTaxes();
    ShowWorkTimeError();  // the sheet is about to be stored without the record
    stored_ = true;
    Refresh();
    Save();
}

void MonthlyPay::ShowWorkTimeError()
{
    if (const std::string message = WorkTimeErrorMessage(month_, taxes_); !message.empty())
        context_.messages.ShowMsg(message);
}

PaySaveOutcome MonthlyPay::Save(int fieldBeingLeft)
{
    if (month_.month == 0) return {PaySaveStatus::InvalidValue, 0};  // no month selected yet
    if (!context_.selection.ContractEditGuard()) return {PaySaveStatus::Locked, 0};
    if (fieldBeingLeft >= 1 && fieldBeingLeft <= kPayLineCount) LeaveValueField(fieldBeingLeft);
    PayLines rows = lines_;
    for (int n = 1; n <= kPayLineCount; ++n) {
        PayLine& line = rows[n];
        if (!IsMoneyText(line.valueText)) {
            context_.messages.ShowMsg(kInvalidValue);
            return {PaySaveStatus::InvalidValue, n};
        }
        line.value = MoneyValue(line.valueText);
        if (IsFreeLine(n) && line.value > Money() && Trim(line.legendText).empty()) {
            highlightedLegend_ = n;
            context_.messages.ShowMsg(kMissingLegend);
            return {PaySaveStatus::MissingLegend, n};
        }
    }
    WritePaySheetRows(context_, month_, rows, taxes_, deductINSS_);
    WriteCashFaresRow(context_, month_.key, cashFares_);
    LoadSheet();
    Refresh();
    unsaved_ = false;
    return {PaySaveStatus::Saved, 0};
}

void MonthlyPay::Delete()
{
    if (month_.month == 0 || !context_.selection.ContractEditGuard()) return;
    DeletePaySheetRows(context_, month_.key);
    stored_ = false;
    unsaved_ = false;
    Refresh();
}

void MonthlyPay::ToggleINSSDeduction()
{
    if (month_.month == 0) return;
    deductINSS_ = !deductINSS_;
    CalculateTaxes();
    Refresh();
    unsaved_ = true;
}

void MonthlyPay::RecalculateTaxes()
{
    if (month_.month == 0) return;
    CalculateTaxes();
    Refresh();
}

bool MonthlyPay::CheckStaleness()
{
    if (month_.month == 0) return false;
    const std::vector<ExtraPayLine> workBefore = month_.workTime;
    const std::string errorBefore = month_.workTimeError;
    month_ = PrepareMonth(context_, month_.year, month_.month);  // the data may have changed
    ReadMonthWorkTime(context_, month_);
    // The time record changed meanwhile: the figures shown follow it.
    if (!SameAmounts(workBefore, month_.workTime) || errorBefore != month_.workTimeError) {
        CalculateTaxes();
        Refresh();
    }
    ShowWorkTimeError();
    if (!stored_ || !DiffersFromFreshBuild(month_)) return false;
    context_.messages.ShowMsg(SheetStaleMessage(month_.competenceText));
    return true;
}

bool MonthlyPay::DiffersFromFreshBuild(const PayMonth& month) const
{
    const PayLines fresh = BuildSheetLines(month);
    for (int n : kComputedLines) {
        if (fresh[n].value != lines_[n].value || fresh[n].param1 != lines_[n].param1) return true;
    }
    // The time record changed since the sheet was stored.
    return !SameAmounts(PaidWorkTimeLines(month, taxes_), storedWorkTime_);
}

void MonthlyPay::TypeValue(int line, const std::string& text)
{
    if (line < 1 || line > kPayLineCount || lines_[line].valueText == text) return;
    lines_[line].valueText = text;
    unsaved_ = true;
}

void MonthlyPay::TypeLegend(int line, const std::string& text)
{
    if (!IsFreeLine(line) || lines_[line].legendText == text) return;
    lines_[line].legendText = text;
    unsaved_ = true;
}

bool MonthlyPay::LeaveValueField(int line)
{
    if (!IsEditableValueLine(line)) return true;
    PayLine& field = lines_[line];
    const std::string shown = ShownValue(field.value);
    if (field.valueText == shown) return true;  // unchanged since the last refresh
    if (!IsMoneyText(field.valueText)) {
        context_.messages.ShowMsg(kInvalidValue);
        field.valueText = shown;
        return false;
    }
    const Money value = MoneyValue(field.valueText);
    if (line == kLineDVTR) {
        const Money limit = VoucherLimit(month_.salary);
        if (value > limit) {
            context_.messages.ShowMsg(VoucherLimitMessage(limit));
            field.valueText = shown;
            return false;
        }
    }
    field.value = value;
    CalculateTaxes();
    Refresh();
    return true;
}

bool MonthlyPay::TypeCashFares(const std::string& text)
{
    if (month_.month == 0) return false;
    const std::string typed = Trim(text);
    if (!typed.empty() && !IsMoneyText(typed)) {
        context_.messages.ShowMsg(kInvalidValue);
        return false;
    }
    cashFares_ = typed.empty() ? Money() : MoneyValue(typed);
    lines_[kLineDVTR].value = CashVoucher().employeeShare;
    unsaved_ = true;
    CalculateTaxes();
    Refresh();
    return true;
}

bool MonthlyPay::MonthHasFgts() const
{
    // From 2015-10 FGTS is due for every contract, whatever its option says.
    if (taxes_.rules.fgtsMandatory) return true;
    const Cursor& contract = context_.DM.tblCONTRATO;
    if (contract.IsEmpty()) return false;
    return FgtsCoversMonth(contract.AsText("COM_FGTS"), contract.AsDate("DATA_FGTS"), month_.year, month_.month,
                           false);
}

PaySheetView MonthlyPay::View() const
{
    PaySheetView view;
    for (int n = 1; n <= kPayLineCount; ++n) {
        const PayLine& line = lines_[n];
        PayLineView& shown = view.lines[n];
        shown.legend = ShownLegend(n, line);
        shown.value = line.valueText;
        shown.legendEnabled = legendEnabled_[n];
        shown.valueEnabled = valueEnabled_[n];
        shown.legendEditable = IsFreeLine(n);
        shown.valueEditable = IsEditableValueLine(n);
        shown.legendHighlighted = n == highlightedLegend_;
    }
    view.somaCre = sums_[0];
    view.somaDeb = sums_[1];
    view.total = sums_[2];
    if (cashFares_ > Money()) {
        view.cashFares = FormatMoneyN(cashFares_);
        view.cashFaresEmployer = FormatMoneyN(CashVoucher().employerPart);
    }
    for (const ExtraPayLine& line : PaidWorkTimeLines(month_, taxes_))
        (line.credit ? view.workTimeCredits : view.workTimeDebits).push_back({line.legend, FormatMoneyN(line.value)});
    if (const FamilyAllowance& family = taxes_.familyAllowance; family.total > Money()) {
        view.familyAllowanceLegend = FamilyAllowanceLegend(family);
        view.familyAllowance = FormatMoneyN(family.total);
    }
    view.sheetStored = stored_;
    view.buildCaption = stored_ ? "Refazer" : "Elaborar";
    view.deductINSS = deductINSS_;
    view.irpfEnabled = stored_ && taxes_.IRPFDue();
    view.fgtsEnabled = stored_ && MonthHasFgts();
    view.occurrencesMarked = month_.MarkerDue();
    view.vacationShown = taxes_.vacationInMonth;
    view.singleGuide = taxes_.rules.SingleGuide();
    view.monthPanel = month_.panelText;
    view.salaryLabel = month_.SalaryLabel();
    view.taxes = TaxPanelTexts(taxes_);
    return view;
}

}  // namespace kelvora
