#include "vacations/VacationSession.h"

#include <algorithm>

#include "app/AppContext.h"
#include "common/Calendar.h"
#include "common/Formats.h"
#include "common/GenderInflect.h"
#include "occurrences/OccurrenceOverlap.h"
#include "occurrences/OccurrenceTypes.h"
#include "vacations/ThirteenthAdvanceQueries.h"
#include "vacations/VacationDaysDue.h"
#include "vacations/VacationDaysLeft.h"
#include "vacations/VacationFlow.h"
#include "vacations/VacationStore.h"

namespace kelvora {

namespace {

// An admission further back than this (as a missing one is) cannot be a real contract.
constexpr double kMaxContractDays = 18250;

std::string Amount(Money value)
{
    return FormatMoneyN(value);
}

std::string ShortMonth(DateTime day)
{
    return MonthNames[static_cast<std::size_t>(MonthOf(day))].substr(0, 3);
}

}  // namespace

VacationSession::VacationSession(AppContext& context) : context_(context) {}

bool VacationSession::Activate()
{
    const DateTime admission = context_.selection.AdmissionDate;
    if (admission <= 0 || context_.clock.Today() - admission > kMaxContractDays) {
        context_.messages.ShowMsg("Falta informar data de admissao");
        return false;
    }
    RefreshPeriods();
    shown_ = periods_.current;
    shownPart_ = 0;
    state_ = VacationRecordState::None;
    Bind();
    return true;
}

void VacationSession::RefreshPeriods()
{
    periods_ = AcquisitionPeriods(context_);
    const auto parts = RecordedVacationParts(context_);
    periods_.current = periods_.entries.empty() ? -1 : static_cast<int>(periods_.entries.size()) - 1;
    for (std::size_t i = 0; i < periods_.entries.size(); ++i) {
        AcquisitionPeriod& period = periods_.entries[i];
        const auto found = parts.find(period.number);
        // Open while days are left: a split's first part leaves it open.
        const int due = PeriodDaysDue(context_.selection.WeeklyHours, period.end);
        period.open = due - (found == parts.end() ? 0 : DaysUsed(found->second)) > 0;
    }
    for (std::size_t i = 0; i < periods_.entries.size(); ++i) {
        if (periods_.entries[i].open) {
            periods_.current = static_cast<int>(i);
            break;
        }
    }
}

void VacationSession::RefreshOpenPeriods()
{
    const int current = periods_.current;  // the period the window opened on stays the current one
    RefreshPeriods();
    periods_.current = current;
}

std::vector<VacationPart> VacationSession::OtherParts() const
{
    std::vector<VacationPart> others;
    for (const VacationPart& part : parts_) {
        if (state_ == VacationRecordState::Insert || part.id != record_.id) others.push_back(part);
    }
    return others;
}

int VacationSession::DaysLeftExcept(int id) const
{
    int used = 0;
    for (const VacationPart& part : parts_) {
        if (part.id != id) used += part.restDays + part.soldDays;
    }
    return DueDays() - used;
}

int VacationSession::DueDays() const
{
    const AcquisitionPeriod* period = ShownPeriod();
    return period == nullptr ? 30 : PeriodDaysDue(context_.selection.WeeklyHours, period->end);
}

const AcquisitionPeriod* VacationSession::ShownPeriod() const
{
    if (shown_ < 0 || shown_ >= static_cast<int>(periods_.entries.size())) return nullptr;
    return &periods_.entries[static_cast<std::size_t>(shown_)];
}

bool VacationSession::ShowPeriod(int index)
{
    if (index < 0 || index >= static_cast<int>(periods_.entries.size())) return false;
    if (!LeaveRecord()) return false;
    shown_ = index;
    shownPart_ = 0;
    Bind();
    return true;
}

bool VacationSession::ShowPart(int index)
{
    if (index < 0 || index > static_cast<int>(parts_.size())) return false;
    if (!LeaveRecord()) return false;
    shownPart_ = index < static_cast<int>(parts_.size()) ? index : -1;
    Bind();
    return true;
}

bool VacationSession::StepPeriod(int delta)
{
    return ShowPeriod(shown_ + delta);
}

bool VacationSession::Locate(int id)
{
    return context_.DM.tblFERIAS.Locate("ID", {Value::Int(id)});
}

void VacationSession::Bind()
{
    record_ = VacationRecord{};
    stored_ = VacationRecord{};
    amounts_.reset();
    state_ = VacationRecordState::None;
    parts_.clear();
    const AcquisitionPeriod* period = ShownPeriod();
    if (period == nullptr) return;
    const auto parts = RecordedVacationParts(context_);
    if (const auto found = parts.find(period->number); found != parts.end()) parts_ = found->second;
    std::sort(parts_.begin(), parts_.end(),
              [](const VacationPart& a, const VacationPart& b) { return a.start < b.start; });
    if (shownPart_ >= static_cast<int>(parts_.size())) shownPart_ = parts_.empty() ? -1 : 0;
    if (shownPart_ < 0 && !period->open && !parts_.empty()) shownPart_ = 0;
    if (shownPart_ < 0) return;
    if (!Locate(parts_[static_cast<std::size_t>(shownPart_)].id)) return;
    record_ = ReadVacationRecord(context_.DM.tblFERIAS);
    stored_ = record_;
    state_ = VacationRecordState::Browse;
}

bool VacationSession::Mark()
{
    const AcquisitionPeriod* period = ShownPeriod();
    if (period == nullptr || !period->open || state_ != VacationRecordState::None) return false;
    if (periods_.OpenBefore(shown_)) {
        context_.messages.ShowMsg("ERRO:\nExistem períodos anteriores com férias em aberto");
        return false;
    }
    record_ = VacationRecord{};
    record_.idDom = context_.selection.CurrentEmployee;
    record_.period = period->number;
    record_.dias = DaysLeftExcept(0);
    record_.salario = context_.selection.SalaryAtDate(period->concessionStart);
    state_ = VacationRecordState::Insert;
    return true;
}

void VacationSession::Touch()
{
    if (state_ == VacationRecordState::Browse) state_ = VacationRecordState::Edit;
}

void VacationSession::Recalculate()
{
    if (!Unsaved()) return;
    const AcquisitionPeriod* period = ShownPeriod();
    if (record_.start <= 0 || period == nullptr) {
        amounts_.reset();
        VacationAmounts none;
        none.dias = record_.dias;
        none.soldDays = record_.soldDays;
        record_.Take(none);
        return;
    }
    amounts_ = CalculateVacation(context_, record_, period->concessionEnd);
}

void VacationSession::SetStart(std::optional<DateTime> start)
{
    if (state_ == VacationRecordState::None) return;
    Touch();
    record_.start = start ? DateOnly(*start) : 0;
    Recalculate();
}

void VacationSession::SetAbono(bool on)
{
    if (state_ == VacationRecordState::None) return;
    Touch();
    // The abono sells a third of the days due; a record that took every day left keeps doing so.
    const int left = DaysLeftExcept(state_ == VacationRecordState::Insert ? 0 : record_.id);
    const bool everyDayLeft = record_.dias + record_.soldDays >= left;
    record_.abono = on;
    record_.soldDays = on ? DueDays() / 3 : 0;
    if (everyDayLeft || record_.dias + record_.soldDays > left) record_.dias = std::max(1, left - record_.soldDays);
    Recalculate();
}

void VacationSession::SetRestDays(int days)
{
    if (state_ == VacationRecordState::None || days == record_.dias) return;
    Touch();
    record_.dias = std::max(0, days);
    Recalculate();
}

void VacationSession::SetAdvance13(bool on)
{
    if (state_ == VacationRecordState::None) return;
    Touch();
    record_.advance13 = on;
    Recalculate();
}

void VacationSession::SetSemInss(bool on)
{
    if (state_ == VacationRecordState::None) return;
    Touch();
    record_.semInss = on;
    Recalculate();
}

bool VacationSession::SaveChecks()
{
    Messages& messages = context_.messages;
    const AcquisitionPeriod& period = *ShownPeriod();
    if (record_.start <= 0) {
        messages.ShowMsg("Data inválida!");
        return false;
    }
    const DateTime start = record_.start;
    const DateTime end = record_.LastDay();
    const bool isNew = state_ == VacationRecordState::Insert;
    const std::optional<int> id = isNew ? std::nullopt : std::optional<int>(record_.id);

    if (record_.advance13) {
        std::string paidText;
        if (const auto withVacation = VacationWithThirteenthAdvance(context_, YearOf(start), id)) {
            paidText = withVacation->text;
        } else if (const auto paid = ThirteenthAdvancePaid(context_, YearOf(start))) {
            paidText = paid->text;
        }
        if (!paidText.empty()) {
            messages.ShowMsg("Existe registro de pagamento da primeira parcela do décimo terceiro:\n" + paidText);
            return false;
        }
    }
    if (!IsBusinessDay(start)) {
        messages.ShowMsg("A data inicial das férias não corresponde a um dia útil");
        return false;
    }
    if (const auto refusal =
            VacationPartRefusal(OtherParts(), DueDays(), start, record_.dias, record_.abono ? record_.soldDays : 0)) {
        messages.ShowMsg(*refusal);
        return false;
    }
    const OccurrenceOverlap overlap =
        FindOccurrenceOverlap(context_, start, end, id);
    if (overlap.found) {
        messages.ShowMsg("O período de férias parece ser inconsistente: já existe uma ocorrência do tipo\n"
                         + UpperCaseText(OccurrenceTypeName(overlap.type)) + "\nno dia "
                         + DateText(overlap.firstSharedDay));
        return false;
    }
    const int late = DaysBeyondConcession(record_.dias, period.concessionEnd, start);
    if (late > 0) {
        const std::string text = late >= record_.dias
            ? "As férias serão pagos em dobro porque estão além do final do período concessivo legal, "
              "que neste caso vai até " + DateText(period.concessionEnd)
            : "Um total de " + std::to_string(late)
                  + " dia(s) serão pagos em dobro porque estão além do final do período concessivo legal, "
                    "que neste caso vai até " + DateText(period.concessionEnd);
        if (messages.AskMsg("ATENÇÃO:\n" + text + "\n\nConfirma as férias para a data informada?", "SN") != kAnswerYes)
            return false;
    }
    if (start < period.start) {
        messages.ShowMsg("ERRO:\nInício das férias é anterior ao período aquisitivo");
        return false;
    }
    if (record_.advance13 && (MonthOf(start) < 2 || MonthOf(start) > 11)) {
        messages.ShowMsg("ERRO:\nPrimeira parcela do décimo terceiro só pode ser solicitada a entre fevereiro e novembro");
        return false;
    }
    return true;
}

bool VacationSession::StoreRecord()
{
    return StoreVacationWithOccurrence(context_, record_, state_ == VacationRecordState::Insert);
}

bool VacationSession::Save()
{
    if (!context_.selection.ContractEditGuard()) return false;
    if (!Unsaved() || ShownPeriod() == nullptr) return false;
    if (!SaveChecks()) return false;
    const AcquisitionPeriod& period = *ShownPeriod();
    amounts_ = CalculateVacation(context_, record_, period.concessionEnd);
    if (!StoreRecord()) return false;
    const int saved = record_.id;
    RefreshOpenPeriods();
    shownPart_ = 0;
    Bind();  // reads the period's parts, by start
    const auto at = std::find_if(parts_.begin(), parts_.end(), [saved](const VacationPart& p) { return p.id == saved; });
    if (at != parts_.end() && at != parts_.begin()) {
        shownPart_ = static_cast<int>(at - parts_.begin());
        Bind();
    }
    return true;
}

void VacationSession::Undo()
{
    if (state_ == VacationRecordState::Insert) {
        record_ = VacationRecord{};
        amounts_.reset();
        state_ = VacationRecordState::None;
    } else if (state_ == VacationRecordState::Edit) {
        record_ = stored_;
        amounts_.reset();
        state_ = VacationRecordState::Browse;
    }
}

bool VacationSession::Delete()
{
    if (state_ != VacationRecordState::Browse) return false;
    if (!context_.selection.ContractEditGuard()) return false;
    const auto recorded = RecordedVacationParts(context_);
    for (std::size_t i = static_cast<std::size_t>(shown_) + 1; i < periods_.entries.size(); ++i) {
        if (recorded.contains(periods_.entries[i].number)) {
            context_.messages.ShowMsg("ERRO:\nExistem férias marcadas em outros períodos futuros.");
            return false;
        }
    }
    Cursor& rows = context_.DM.tblFERIAS;
    if (!Locate(record_.id)) return false;
    const int id = record_.id;
    // The data module asks "DESEJA REALMENTE EXCLUIR ESTE REGISTRO?"; "Não" stops everything.
    if (!rows.Delete()) return false;
    DeleteVacationOccurrences(context_, id);
    RefreshOpenPeriods();
    shownPart_ = 0;
    Bind();
    context_.DM.SaveTable(rows);
    return true;
}

bool VacationSession::LeaveRecord()
{
    if (state_ == VacationRecordState::Insert && record_.start <= 0) {
        Undo();
        return true;
    }
    if (Unsaved()) {
        context_.messages.ShowMsg("Existem alterações não salvas.");
        return false;
    }
    return true;
}

void VacationSession::CloseTables()
{
    TDM& dm = context_.DM;
    for (Cursor* table : {&dm.tblFERIAS, &dm.tblDECTERC, &dm.tblOCORRENCIAS}) {
        if (table->Active()) dm.SaveTable(*table);
    }
}

std::string VacationSession::PeriodText() const
{
    const AcquisitionPeriod* period = ShownPeriod();
    if (period == nullptr) return {};
    return DateText(period->start) + " a " + DateText(period->end);
}

std::string VacationSession::WorkCardPeriodText() const
{
    const AcquisitionPeriod* period = ShownPeriod();
    if (period == nullptr) return {};
    return ShortMonth(period->start) + "/" + std::to_string(YearOf(period->start)) + " a " + ShortMonth(period->end)
           + "/" + std::to_string(YearOf(period->end));
}

VacationMemoryData VacationSession::MemoryData() const
{
    VacationMemoryData d;
    d.record = record_;
    d.periodText = PeriodText();
    const AcquisitionPeriod* period = ShownPeriod();
    if (period == nullptr || record_.start <= 0) return d;
    d.concessionEnd = period->concessionEnd;
    const VacationInputs in = GatherVacationInputs(context_, record_, period->concessionEnd);
    d.amounts = CalculateVacationAmounts(in);
    d.thirteenthMonths = in.thirteenthMonths;
    return d;
}

bool VacationSession::PrepareGuide()
{
    if (Unsaved() || record_.start <= 0) return false;
    guide_ = GatherVacationGuide(context_, record_);
    return true;
}

bool VacationSession::CheckStartForRequest()
{
    if (record_.start >= 100) return true;
    context_.messages.ShowMsg("Falta informar o início das férias");
    return false;
}

VacationView VacationSession::View() const
{
    VacationView v;
    const Cursor& employee = context_.DM.tblDOM;
    v.header = GenderInflect(employee.AsText("SEXO"), "EMPREGADO") + ": " + employee.AsText("NOME");
    const AcquisitionPeriod* period = ShownPeriod();
    if (period == nullptr) {
        v.statusText = "Ainda não há período aquisitivo";
        return v;
    }
    v.periodCaption = "PERÍODO AQUISITIVO - " + std::to_string(period->number) + " : ";
    v.periodStart = DateText(period->start);
    v.periodEnd = DateText(period->end);
    v.concessionText = "As férias deste período devem se estender, no máximo, até o dia " + DateText(period->concessionEnd);
    v.periodOpen = period->open;
    v.statusText = period->open ? "Férias em aberto" : "Férias registradas";
    v.previousEnabled = shown_ > 0;
    v.nextEnabled = shown_ + 1 < static_cast<int>(periods_.entries.size());
    v.coverShown = state_ == VacationRecordState::None;
    v.daysLeft = DaysLeftExcept(-1);
    v.daysLeftText = "Dias de férias restantes deste período aquisitivo: " + std::to_string(v.daysLeft);
    for (const VacationPart& part : parts_) {
        v.partChoices.push_back(DateText(part.start) + " a " + DateText(part.start + part.restDays - 1) + " ("
                                + std::to_string(part.restDays) + " dias"
                                + (part.soldDays > 0 ? " e " + std::to_string(part.soldDays) + " de abono" : "") + ")");
    }
    if (!parts_.empty() && v.daysLeft > 0)
        v.partChoices.push_back("Marcar outro período (restam " + std::to_string(v.daysLeft) + " dias)");
    v.partIndex = shownPart_ < 0 ? static_cast<int>(parts_.size()) : shownPart_;
    if (v.coverShown) return v;
    v.restDays = record_.dias;
    v.restDaysEditable = Unsaved();

    v.abono = record_.abono;
    v.advance13 = record_.advance13;
    v.semInss = record_.semInss;
    v.abonoLinkVisible = record_.abono;
    v.advanceLinkVisible = record_.advance13;
    if (record_.start > 0) {
        v.startText = DateText(record_.start);
        v.endText = DateText(record_.LastDay());
        v.salaryLabelVisible = true;
        v.salaryLabel = "Salário de referência em " + v.startText + ":";
        v.salaryText = Amount(record_.salario);
        v.ferias = Amount(record_.ferias);
        v.umTerco = Amount(record_.umTerco);
        v.abonoValue = Amount(record_.abonoValue);
        v.adiant13 = Amount(record_.adiant13);
        v.inss = Amount(record_.inss);
        v.irrf = Amount(record_.irpf);
        v.liquido = Amount(record_.liquido);
        v.darfVisible = record_.irpf > Money();
        v.doublePayMessage =
            DoublePayMessage(VacationDays(record_.start, period->concessionEnd, record_.dias,
                                          record_.abono ? record_.soldDays : 0).doubleDays);
    }
    v.deleteShown = state_ == VacationRecordState::Browse;
    v.saveEnabled = Unsaved();
    v.undoEnabled = Unsaved();
    v.receiptEnabled = state_ == VacationRecordState::Browse;
    v.ctpsEnabled = v.receiptEnabled;
    const bool statement = v.receiptEnabled && VacationGuideIsMonthlyStatement(context_, record_);
    v.guideCaption = VacationGuideCaption(statement);
    v.guideVisible = statement || v.darfVisible;
    return v;
}

}  // namespace kelvora
