#include "vacations/VacationSession.h"

#include "app/AppContext.h"
#include "common/Calendar.h"
#include "common/Formats.h"
#include "common/GenderInflect.h"
#include "occurrences/OccurrenceOverlap.h"
#include "occurrences/OccurrenceTypes.h"
#include "vacations/ThirteenthAdvanceQueries.h"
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
    periods_ = AcquisitionPeriods(context_);
    shown_ = periods_.current;
    state_ = VacationRecordState::None;
    Bind();
    return true;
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
    const AcquisitionPeriod* period = ShownPeriod();
    if (period == nullptr || period->open) return;
    Cursor& rows = context_.DM.tblFERIAS;
    if (!rows.Locate("ID_DOM;PER_AQUIS", {Value::Int(context_.selection.CurrentEmployee), Value::Int(period->number)}))
        return;
    record_ = ReadVacationRecord(rows);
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
    record_.dias = 30;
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
    record_.dias = record_.abono ? 20 : 30;
    if (!Unsaved()) return;
    const AcquisitionPeriod* period = ShownPeriod();
    if (record_.start <= 0 || period == nullptr) {
        amounts_.reset();
        record_.Take(VacationAmounts{.dias = record_.dias});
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
    record_.abono = on;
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
    periods_.entries[static_cast<std::size_t>(shown_)].open = false;
    Bind();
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
    for (std::size_t i = static_cast<std::size_t>(shown_) + 1; i < periods_.entries.size(); ++i) {
        if (!periods_.entries[i].open) {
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
    periods_.entries[static_cast<std::size_t>(shown_)].open = true;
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
    if (v.coverShown) return v;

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
            DoublePayMessage(VacationDays(record_.start, period->concessionEnd, record_.abono).doubleDays);
    }
    v.deleteShown = state_ == VacationRecordState::Browse;
    v.saveEnabled = Unsaved();
    v.undoEnabled = Unsaved();
    v.receiptEnabled = state_ == VacationRecordState::Browse;
    v.ctpsEnabled = v.receiptEnabled;
    return v;
}

}  // namespace kelvora
