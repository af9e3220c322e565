#include "thirteenth/ThirteenthSalary.h"

#include "app/AppContext.h"
#include "app/MonthLaw.h"
#include "common/DateInput.h"
#include "common/DocumentTexts.h"
#include "common/Formats.h"
#include "thirteenth/ThirteenthAdjustmentText.h"
#include "thirteenth/ThirteenthDates.h"
#include "worktime/VariablePayGathering.h"

namespace kelvora {

namespace {

std::optional<DateTime> DateField(const Cursor& row, const char* field)
{
    if (row.IsNull(field)) return std::nullopt;
    return DateOnly(row.AsDate(field));
}

std::string MoneyField(const Cursor& row, const char* field)
{
    return row.IsNull(field) ? std::string() : MoneyText(row.AsMoney(field));
}

void SetMoneyOrNull(Cursor& row, const char* field, const std::optional<Money>& value)
{
    if (value) row.SetMoney(field, *value);
    else row.SetNull(field);
}

std::string Band(int year, int instalment)
{
    return "ANO " + std::to_string(year) + " - PARCELA " + std::to_string(instalment);
}

}  // namespace

ThirteenthSalary::ThirteenthSalary(AppContext& context, VacationAdvanceLookup vacationAdvance)
    : context_(context), vacationLookup_(std::move(vacationAdvance))
{
    year_ = YearOf(context_.selection.Today);
}

void ThirteenthSalary::Activate()
{
    context_.DM.tblDECTERC.Cancel();
    year_ = YearOf(context_.selection.Today);
    page_ = ThirteenthPage::Summary;
    amounts_ = ThirteenthAmounts();
    RefreshAdjustment();
}

void ThirteenthSalary::SelectYear(int year)
{
    if (page_ != ThirteenthPage::Summary || Editing()) return;
    year_ = year;
    RefreshAdjustment();
}

void ThirteenthSalary::RefreshAdjustment()
{
    adjustment_.reset();
    const int january = year_ * 12;
    if (Editing() || RecordedMonthsBetween(context_.DM, context_.selection.CurrentEmployee, january, january + 11).empty())
        return;
    adjustment_ = SavedFigures().adjustment;
}

bool ThirteenthSalary::LocateYear(int year) const
{
    return context_.DM.tblDECTERC.Locate("ID_DOM;ANO", {Value::Int(context_.selection.CurrentEmployee), Value::Int(year)});
}

std::vector<ThirteenthSummaryRow> ThirteenthSalary::Summary() const
{
    return ThirteenthSummary(context_, vacationLookup_);
}

bool ThirteenthSalary::Editing() const
{
    const CursorState state = context_.DM.tblDECTERC.State();
    return state == CursorState::Edit || state == CursorState::Insert;
}

bool ThirteenthSalary::UnsavedChanges() const
{
    const Cursor& row = context_.DM.tblDECTERC;
    if (row.State() == CursorState::Insert) return !row.IsNull("DATA_PARC1") || !row.IsNull("DATA_PARC2")
                                                   || !row.IsNull("VALOR_PARC1");
    return row.State() == CursorState::Edit && row.Modified();
}

bool ThirteenthSalary::ShowPage(ThirteenthPage page)
{
    if (page == page_) return true;
    Cursor& row = context_.DM.tblDECTERC;
    if (page_ != ThirteenthPage::Summary) {
        if (UnsavedChanges()) {
            context_.messages.ShowMsg("Falta salvar");
            return false;
        }
        row.Cancel();  // a record only looked at is left as it was
    }
    if (page == ThirteenthPage::Second && !AdvanceWithVacation()
        && (!LocateYear(year_) || row.IsNull("DATA_PARC1"))) {
        context_.messages.ShowMsg("Primeira parcela não foi registrada!");
        return false;
    }
    if (page != ThirteenthPage::Summary && !LocateYear(year_)) {
        row.Insert();
        row.SetInteger("ID_DOM", context_.selection.CurrentEmployee);
        row.SetInteger("ANO", year_);
    }
    page_ = page;
    amounts_ = ThirteenthAmounts();
    RefreshAdjustment();
    return true;
}

bool ThirteenthSalary::BeginEdit()
{
    Cursor& row = context_.DM.tblDECTERC;
    if (Editing()) return true;
    if (!LocateYear(year_)) return false;
    return row.Edit().ok();
}

bool ThirteenthSalary::SetDate(const char* field, const char* valueField, std::optional<DateTime> date)
{
    Cursor& row = context_.DM.tblDECTERC;
    if (DateField(row, field) == date) return true;
    if (!BeginEdit()) return false;
    if (date) row.SetDate(field, *date);
    else {
        row.SetNull(field);
        row.SetNull(valueField);
    }
    if (!row.IsNull("DATA_PARC1") || !row.IsNull("DATA_PARC2")) Recalculate();
    return true;
}

bool ThirteenthSalary::LeaveFirstDate(const std::string& text)
{
    std::optional<DateTime> date;
    if (!Trim(text).empty()) {
        const DateReading reading = ReadTypedDate(text, context_.selection.Today);
        if (!reading.ok) {
            context_.messages.ShowMsg(reading.message);
            return false;
        }
        date = reading.date;
    }
    return SetDate("DATA_PARC1", "VALOR_PARC1", date);
}

bool ThirteenthSalary::LeaveSecondDate(const std::string& text)
{
    std::optional<DateTime> date;
    if (!Trim(text).empty()) {
        const DateReading reading = ReadTypedDate(text, context_.selection.Today);
        if (!reading.ok) {
            context_.messages.ShowMsg(reading.message);
            return false;
        }
        date = reading.date;
    }
    return SetDate("DATA_PARC2", "VALOR_PARC2", date);
}

bool ThirteenthSalary::PickFirstDate(DateTime date)
{
    const auto refusals = FirstInstalmentDateRefusals(date, year_, context_.selection.AdmissionDate);
    for (const std::string& refusal : refusals) context_.messages.ShowMsg(refusal);
    return refusals.empty() && SetDate("DATA_PARC1", "VALOR_PARC1", DateOnly(date));
}

bool ThirteenthSalary::PickSecondDate(DateTime date)
{
    const auto refusals = SecondInstalmentDateRefusals(date, year_, context_.selection.AdmissionDate);
    for (const std::string& refusal : refusals) context_.messages.ShowMsg(refusal);
    return refusals.empty() && SetDate("DATA_PARC2", "VALOR_PARC2", DateOnly(date));
}

DateTime ThirteenthSalary::CalendarStart(int instalment) const
{
    const Cursor& row = context_.DM.tblDECTERC;
    if (const auto typed = DateField(row, instalment == 1 ? "DATA_PARC1" : "DATA_PARC2")) return *typed;
    return instalment == 1 ? EncodeDate(year_, 7, 1) : EncodeDate(year_, 12, 1);
}

void ThirteenthSalary::SetWithoutINSS(bool on)
{
    Cursor& row = context_.DM.tblDECTERC;
    if ((row.AsText("SEM_INSS2") == "S") == on) return;
    if (!BeginEdit()) return;
    row.SetText("SEM_INSS2", on ? "S" : "N");
    if (!row.IsNull("DATA_PARC1") || !row.IsNull("DATA_PARC2")) Recalculate();
}

ThirteenthAmounts ThirteenthSalary::Calculate(const std::optional<DateTime>& first,
                                              const std::optional<DateTime>& second, bool withoutINSS)
{
    const ThirteenthInputs in =
        GatherThirteenthInputs(context_, year_, AdvanceWithVacation(), first, second, withoutINSS);
    const MonthLaw law = ReadMonthLaw(context_, year_, 12);
    return CalculateThirteenth(in, law.tables, law.rules);
}

void ThirteenthSalary::Recalculate()
{
    Cursor& row = context_.DM.tblDECTERC;
    if (!Editing()) return;
    amounts_ = Calculate(DateField(row, "DATA_PARC1"), DateField(row, "DATA_PARC2"), row.AsText("SEM_INSS2") == "S");
    adjustment_ = amounts_.adjustment;
    const ThirteenthAmounts& a = amounts_;
    if (a.firstDate) row.SetDate("DATA_PARC1", *a.firstDate);
    else row.SetNull("DATA_PARC1");
    SetMoneyOrNull(row, "VALOR_PARC1", a.firstValue);
    if (!a.secondValue) {
        for (const char* field : {"BRUTO", "INSS", "IRRF", "LIQUIDO", "INSS_PAT"}) row.SetNull(field);
        return;
    }
    SetMoneyOrNull(row, "VALOR_PARC2", a.secondValue);
    SetMoneyOrNull(row, "BRUTO", a.gross);
    SetMoneyOrNull(row, "INSS", a.inss);
    SetMoneyOrNull(row, "IRRF", a.irrf);
    SetMoneyOrNull(row, "LIQUIDO", a.net);
    row.SetMoney("INSS_PAT", a.employerINSS);
    row.SetText("SEM_INSS2", a.withoutINSS ? "S" : "N");
}

bool ThirteenthSalary::DatesValid()
{
    const Cursor& row = context_.DM.tblDECTERC;
    const DateTime admission = context_.selection.AdmissionDate;
    const auto first = DateField(row, "DATA_PARC1");
    const auto second = DateField(row, "DATA_PARC2");
    const auto refuse = [&](const std::vector<std::string>& refusals, const char* message) {
        for (const std::string& refusal : refusals) context_.messages.ShowMsg(refusal);
        context_.messages.ShowMsg(message);
        return false;
    };
    if (first) {
        const auto refusals = FirstInstalmentDateRefusals(*first, year_, admission);
        if (!refusals.empty()) return refuse(refusals, "Data Parcela 1 é inválida");
    }
    if (second) {
        const auto refusals = SecondInstalmentDateRefusals(*second, year_, admission);
        if (!refusals.empty()) return refuse(refusals, "Data Parcela 2 é inválida");
    }
    if (first && second && *second < *first) {
        context_.messages.ShowMsg("Data da segunda parcela é anterior à primeira.");
        return false;
    }
    return true;
}

bool ThirteenthSalary::Save()
{
    Cursor& row = context_.DM.tblDECTERC;
    if (!Editing()) return false;
    if (!context_.selection.ContractEditGuard()) return false;
    if (row.IsNull("DATA_PARC1") && row.IsNull("DATA_PARC2")) {
        row.Cancel();
        return false;
    }
    if (!DatesValid()) return false;
    if (row.IsNull("ID_DOM")) row.SetInteger("ID_DOM", context_.selection.CurrentEmployee);
    if (row.IsNull("ANO")) row.SetInteger("ANO", year_);
    Recalculate();
    if (!row.Post().ok()) return false;
    context_.DM.SaveTable(row);  // a failed write is shown by the data module; the row stays posted
    return true;
}

bool ThirteenthSalary::SaveBeforeDocument()
{
    if (UnsavedChanges()) return Save();
    context_.DM.tblDECTERC.Cancel();
    return LocateYear(year_);
}

bool ThirteenthSalary::ConfirmClose()
{
    Cursor& row = context_.DM.tblDECTERC;
    if (!UnsavedChanges()) {
        row.Cancel();
        return true;
    }
    switch (context_.messages.AskMsg(kThirteenthUnsavedQuestion, "SNC")) {
    case kAnswerYes:
        return Save();
    case kAnswerNo:
        row.Cancel();
        return true;
    default:
        return false;
    }
}

ThirteenthAmounts ThirteenthSalary::SavedFigures()
{
    Cursor& row = context_.DM.tblDECTERC;
    if (!Editing() && !LocateYear(year_)) return ThirteenthAmounts();
    return Calculate(DateField(row, "DATA_PARC1"), DateField(row, "DATA_PARC2"), row.AsText("SEM_INSS2") == "S");
}

const LawRules& ThirteenthSalary::Rules() const
{
    if (rulesYear_ != year_) {
        rules_ = ReadMonthLaw(context_, year_, 12).rules;
        rulesYear_ = year_;
    }
    return rules_;
}

ThirteenthGuideTexts GuideTextsOf(const LawRules& rules, int year)
{
    ThirteenthGuideTexts t;
    const std::string due = DateText(rules.ThirteenthGuideDueDate(year));
    if (!rules.SingleGuide()) {
        t.inssCaption = "INSS (GPS)";
        t.irrfCaption = "IRRF (DARF)";
        t.note = "INSS do 13º salário em GPS própria, com vencimento em " + due + ".";
        return t;
    }
    t.inssCaption = "INSS (DAE 13º)";
    t.irrfCaption = "IRRF (DAE dez.)";
    t.note = "Simples Doméstico: o FGTS de cada parcela vai no DAE mensal do mês em que ela é paga; o INSS do "
             "13º (empregado, empregador e GILRAT) vai num DAE próprio do 13º, com vencimento em " + due
             + "; o IRRF do 13º vai no DAE da folha de dezembro.";
    return t;
}

ThirteenthView ThirteenthSalary::View() const
{
    ThirteenthView v;
    v.year = year_;
    v.page = page_;
    v.firstBand = Band(year_, 1);
    v.secondBand = Band(year_, 2);
    const Cursor& row = context_.DM.tblDECTERC;
    const bool hasRow = Editing() || LocateYear(year_);
    const std::optional<VacationAdvance> advance = AdvanceWithVacation();
    v.editing = Editing();
    if (hasRow) {
        const auto first = DateField(row, "DATA_PARC1");
        const auto second = DateField(row, "DATA_PARC2");
        v.firstDate = first ? DateText(*first) : "";
        v.secondDate = second ? DateText(*second) : "";
        v.firstValue = MoneyField(row, "VALOR_PARC1");
        v.secondValue = MoneyField(row, "VALOR_PARC2");
        v.gross = MoneyField(row, "BRUTO");
        v.inss = MoneyField(row, "INSS");
        v.employerINSS = MoneyField(row, "INSS_PAT");
        v.irrf = MoneyField(row, "IRRF");
        v.net = MoneyField(row, "LIQUIDO");
        v.withoutINSS = row.AsText("SEM_INSS2") == "S";
        v.firstReceiptEnabled = first.has_value() && !advance;
        v.secondReceiptEnabled = second.has_value();
        v.inssGuideEnabled = second && !row.IsNull("INSS") && row.AsMoney("INSS") > Money();
        v.irrfGuideEnabled = second && !row.IsNull("IRRF") && row.AsMoney("IRRF") > Money();
    }
    if (advance) {
        v.firstNote = " (paga junto com as férias) ";
        v.firstNoteWithVacation = true;
        v.vacationPanel = true;
        v.vacationStart = DateText(advance->start);
        v.vacationAdvance = FormatMoneyN(advance->amount) + " ";
    } else if (v.firstDate.empty()) {
        v.firstNote = " (Data limite: " + DateText(FirstInstalmentLimit(year_)) + ") ";
    }
    const ThirteenthGuideTexts guides = GuideTextsOf(Rules(), year_);
    v.inssGuideCaption = guides.inssCaption;
    v.irrfGuideCaption = guides.irrfCaption;
    v.guideNote = guides.note;
    if (v.secondDate.empty()) v.secondNote = " (Data limite: " + DateText(SecondInstalmentPayBy(year_)) + ") ";
    if (adjustment_) v.adjustment = ThirteenthAdjustmentText(*adjustment_, year_);
    return v;
}

}  // namespace kelvora
