#include "termination/TerminationFlow.h"

#include "common/Formats.h"

namespace kelvora {

namespace {

using namespace termination_code;

constexpr const char* kInvalidDate = "Data inválida";

bool KnownStoredCode(int code)
{
    return (code >= 10 && code <= 92) || code == kAgreement || code == kIndirect || code == kMutualFault;
}

}  // namespace

void TerminationFlow::Activate(const std::optional<TerminationRecord>& stored, const TerminationPeople& people)
{
    people_ = people;
    letterShown_ = false;
    deleted_ = false;
    reason_ = TerminationReason::None;
    ClearBoxes();
    if (!stored) {
        record_ = {};
        isNew_ = true;
        existedAtOpen_ = false;
        codeChosen_ = false;
        page_ = TerminationPage::Reason;
        return;
    }
    record_ = *stored;
    isNew_ = false;
    existedAtOpen_ = true;
    codeChosen_ = record_.code > 0;
    page_ = KnownStoredCode(record_.code) ? TerminationPage::Existing : TerminationPage::Reason;
}

bool TerminationFlow::ReasonEnabled(TerminationReason reason) const
{
    switch (reason) {
    case TerminationReason::PregnantDismissal:
        return people_.sex.empty() || people_.sex[0] != 'M';
    case TerminationReason::ExperienceEnd:
    case TerminationReason::ExperienceBreakByEmployee:
    case TerminationReason::ExperienceBreakByEmployer:
        return people_.experienceContract;
    case TerminationReason::None:
        return false;
    default:
        return true;
    }
}

void TerminationFlow::CheckReason(TerminationReason reason)
{
    reason_ = ReasonEnabled(reason) ? reason : TerminationReason::None;
}

FlowStep TerminationFlow::AdvanceFromReason()
{
    FlowStep step;
    if (reason_ == TerminationReason::None) return step;
    if (reason_ == TerminationReason::ExperienceEnd && !people_.experienceContract) {
        step.message = "Este empregado não têm contrato por experiência.";
        return step;
    }
    const int r = static_cast<int>(reason_);
    switch (reason_) {
    case TerminationReason::Agreement: record_.code = kAgreement; break;
    case TerminationReason::IndirectTermination: record_.code = kIndirect; break;
    case TerminationReason::MutualFault: record_.code = kMutualFault; break;
    default: record_.code = r * 10; break;
    }
    record_.paidNotice = false;
    codeChosen_ = true;
    step.moved = true;
    switch (reason_) {
    case TerminationReason::DismissalWithoutCause:
    case TerminationReason::PregnantDismissal:
        page_ = TerminationPage::Notice;
        break;
    case TerminationReason::Resignation:
        page_ = TerminationPage::Resignation;
        break;
    default:
        page_ = TerminationPage::OtherReasons;
        // The end of an experience contract happens on the last day of its term.
        if (reason_ == TerminationReason::ExperienceEnd) record_.date = OtherDateLimit();
        break;
    }
    return step;
}

void TerminationFlow::ClearBoxes()
{
    workedBox_ = paidBox_ = false;
    resignationBox_ = 0;
}

void TerminationFlow::CheckWorkedNotice()
{
    workedBox_ = true;
    paidBox_ = false;
}

void TerminationFlow::CheckPaidNotice()
{
    paidBox_ = true;
    workedBox_ = false;
}

void TerminationFlow::CheckResignationBox(int box)
{
    if (box >= 1 && box <= 3) resignationBox_ = box;
}

DateTime TerminationFlow::NoticeSeparationShown() const
{
    return record_.date > 0 ? WorkedNoticeEnd(record_.date) : 0;
}

FlowStep TerminationFlow::DateCheck() const
{
    FlowStep step;
    if (record_.date <= 0) step.message = kInvalidDate;
    else if (record_.date < people_.admission) step.message = AdmissionDateMessage(people_.admission);
    else step.moved = true;
    return step;
}

void TerminationFlow::StoreCode(int code, bool paidNotice)
{
    if (record_.code == code) return;
    record_.code = code;
    record_.paidNotice = paidNotice;
}

FlowStep TerminationFlow::ToCalculation()
{
    page_ = TerminationPage::Calculation;
    return {true, "", true};
}

FlowStep TerminationFlow::AdvanceFromNotice()
{
    if (!workedBox_ && !paidBox_) return {};
    const FlowStep check = DateCheck();
    if (!check.moved) return check;
    const int pregnant = reason_ == TerminationReason::PregnantDismissal ? 80 : 0;
    if (pregnant > 0 && record_.childBirth <= 0) {
        FlowStep step;
        step.message = kChildBirthMissing;
        return step;
    }
    if (pregnant == 0) record_.childBirth = 0;
    StoreCode((paidBox_ ? kPaidNotice : kWorkedNotice) + pregnant, paidBox_);
    return ToCalculation();
}

FlowStep TerminationFlow::AdvanceFromResignation()
{
    if (resignationBox_ == 0) return {};
    const FlowStep check = DateCheck();
    if (!check.moved) return check;
    const int code = resignationBox_ == 3 ? kResignationWaived
                     : resignationBox_ == 2 ? kResignationDiscounted : kResignationWorked;
    StoreCode(code, code == kResignationDiscounted);
    return ToCalculation();
}

std::string TerminationFlow::OtherDateLabel() const
{
    switch (reason_) {
    case TerminationReason::Death: return "Data do falecimento:";
    case TerminationReason::Retirement: return "Data da aposentadoria:";
    case TerminationReason::JustCause: return "Data da demissão:";
    default: return "Data do afastamento:";
    }
}

DateTime TerminationFlow::OtherDateLimit() const
{
    const bool experience = reason_ == TerminationReason::ExperienceEnd
                            || reason_ == TerminationReason::ExperienceBreakByEmployee
                            || reason_ == TerminationReason::ExperienceBreakByEmployer;
    if (!experience) return 0;
    return people_.admission + people_.experience.totalDays - 1;
}

std::string TerminationFlow::ExperienceNotes(const std::string& prazo) const
{
    if (OtherDateLimit() <= 0) return "";
    const ExperienceTerm& term = people_.experience;
    const int first = term.firstPeriod > 0 ? term.firstPeriod : term.totalDays;
    const DateTime firstEnd = people_.admission + first - 1;
    const DateTime fullEnd = people_.admission + term.totalDays - 1;
    std::string dates = DateText(firstEnd);
    if (fullEnd != firstEnd) dates += " ou " + DateText(fullEnd);
    return "Prazo do contrato: " + prazo + ".\n" + "Início: " + DateText(people_.admission) + ".\n"
           + "Caso o afastamento ocorra em data diferente de " + dates + ",\n"
           + "a rescisão será considerada quebra de contrato.";
}

FlowStep TerminationFlow::AdvanceFromOther(const TerminationLaw& lawAtDate)
{
    FlowStep step;
    const DateTime limit = OtherDateLimit();
    if (record_.date <= 0 || (limit > 0 && record_.date > limit) || record_.date < people_.admission) {
        step.message = kInvalidDate;
        return step;
    }
    if (reason_ == TerminationReason::Agreement && !lawAtDate.agreement) {
        step.message = "O acordo entre empregado e empregador só existe nas rescisões a partir de "
                       "11/11/2017.\nEscolha outro motivo ou corrija a data.";
        return step;
    }
    return ToCalculation();
}

void TerminationFlow::DeleteRecord()
{
    record_ = {};
    isNew_ = true;
    existedAtOpen_ = false;
    letterShown_ = false;
    deleted_ = true;
    codeChosen_ = false;
    reason_ = TerminationReason::None;
    ClearBoxes();
    page_ = TerminationPage::Reason;
}

FlowStep TerminationFlow::CalculateExisting()
{
    reason_ = ReasonOfCode(record_.code);
    return ToCalculation();
}

std::string TerminationFlow::ExistingReasonText() const
{
    const TerminationReason reason = ReasonOfCode(record_.code);
    if (reason == TerminationReason::None)
        return "--- INDEFINIDO : [" + TerminationCodeText(record_.code) + "]";
    return ReasonCaption(reason);
}

std::string TerminationFlow::ExistingNoticeText() const
{
    const char* caption = nullptr;
    switch (record_.code) {
    case kWorkedNotice: caption = kWorkedNoticeCaption; break;
    case kPaidNotice: caption = kPaidNoticeCaption; break;
    case kResignationWorked: caption = kResignationWorkedCaption; break;
    case kResignationDiscounted: caption = kResignationDiscountedCaption; break;
    case kResignationWaived: caption = kResignationWaivedCaption; break;
    default: return "";
    }
    return std::string("Obs: ") + caption;
}

void TerminationFlow::Back()
{
    if (page_ == TerminationPage::Calculation && isNew_) {
        switch (reason_) {
        case TerminationReason::DismissalWithoutCause:
        case TerminationReason::PregnantDismissal:
            page_ = TerminationPage::Notice;
            return;
        case TerminationReason::Resignation:
            page_ = TerminationPage::Resignation;
            return;
        case TerminationReason::Retirement:
        case TerminationReason::JustCause:
        case TerminationReason::None:
            page_ = TerminationPage::Reason;
            return;
        default:
            page_ = TerminationPage::OtherReasons;
            return;
        }
    }
    page_ = isNew_ ? TerminationPage::Reason : TerminationPage::Existing;
}

bool TerminationFlow::Close(Messages& messages)
{
    bool keep = existedAtOpen_ || letterShown_;
    const int code = record_.code;
    const bool hasDate = record_.date > 0;
    if (!codeChosen_ || code <= 0) {
        keep = false;
    } else {
        switch (code) {
        case kWorkedNotice: case kResignationWorked:
        case kPaidNotice: case kResignationDiscounted: case kResignationWaived:
        case kDeath: case kExperienceEnd: case kExperienceBreakByEmployee: case kExperienceBreakByEmployer:
        case kAgreement: case kIndirect: case kMutualFault:
            keep = hasDate;
            break;
        default:
            break;  // 10, 20, 70, 80, 90, 91, 92 leave it as it is
        }
        if (page_ == TerminationPage::Calculation) keep = true;
    }
    const bool pastTheReason = page_ == TerminationPage::Notice || page_ == TerminationPage::Calculation
                               || page_ == TerminationPage::Resignation || page_ == TerminationPage::OtherReasons;
    if (isNew_ && pastTheReason && keep)
        keep = messages.AskMsg("Você deseja manter o registro de rescisão?", "SN") == kAnswerYes;
    return keep;
}

}  // namespace kelvora
