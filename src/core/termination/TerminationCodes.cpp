#include "termination/TerminationCodes.h"

#include <array>

namespace kelvora {

const std::vector<int>& FinalTerminationCodes()
{
    using namespace termination_code;
    static const std::vector<int> codes = {
        kWorkedNotice,  kPaidNotice,    kResignationWorked, kResignationDiscounted, kResignationWaived,
        kDeath,         kExperienceEnd, kExperienceBreakByEmployee, kExperienceBreakByEmployer, kRetirement,
        kJustCause,     kPregnantWorked, kPregnantPaid,     kAgreement,             kIndirect,
        kMutualFault,
    };
    return codes;
}

std::string ReasonCaption(TerminationReason reason)
{
    static const std::array<const char*, 13> captions = {
        "",
        "Demissão sem justa causa",
        "A pedido do empregado",
        "Falecimento do empregado",
        "Término do contrato de experiência ",
        "Quebra de contrato de experiência por iniciativa do empregado",
        "Quebra de contrato de experiência por iniciativa do empregador",
        "Aposentadoria do empregado",
        "Demissão por justa causa",
        "Dispensa da empregada gestante sem justa causa",
        "Acordo entre empregado e empregador",
        "Rescisão indireta (falta grave do empregador)",
        "Culpa recíproca",
    };
    const auto index = static_cast<std::size_t>(reason);
    return index < captions.size() ? captions[index] : "";
}

std::optional<int> ParseTerminationCode(const std::string& codMotivo)
{
    if (codMotivo == kAgreementCodeText) return termination_code::kAgreement;
    if (codMotivo == kIndirectCodeText) return termination_code::kIndirect;
    if (codMotivo == kMutualFaultCodeText) return termination_code::kMutualFault;
    if (codMotivo.empty() || codMotivo.size() > 2) return std::nullopt;
    int value = 0;
    for (char c : codMotivo) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string TerminationCodeText(int code)
{
    if (code == termination_code::kAgreement) return kAgreementCodeText;
    if (code == termination_code::kIndirect) return kIndirectCodeText;
    if (code == termination_code::kMutualFault) return kMutualFaultCodeText;
    return std::to_string(code);
}

TerminationReason ReasonOfCode(int code)
{
    if (code == termination_code::kAgreement) return TerminationReason::Agreement;
    if (code == termination_code::kIndirect) return TerminationReason::IndirectTermination;
    if (code == termination_code::kMutualFault) return TerminationReason::MutualFault;
    const int reason = code / 10;
    if (code < 10 || reason > 9) return TerminationReason::None;
    return static_cast<TerminationReason>(reason);
}

bool IsWorkedNoticeCode(int code)
{
    using namespace termination_code;
    return code == kWorkedNotice || code == kResignationWorked || code == kPregnantWorked;
}

bool IsPaidNoticeCode(int code)
{
    using namespace termination_code;
    return code == kPaidNotice || code == kPregnantPaid || code == kIndirect || IsHalfNoticeCode(code);
}

bool IsHalfNoticeCode(int code)
{
    return code == termination_code::kAgreement || code == termination_code::kMutualFault;
}

bool IsDismissalWithoutCause(int code)
{
    using namespace termination_code;
    return code == kWorkedNotice || code == kPaidNotice || code == kPregnantWorked || code == kPregnantPaid;
}

}  // namespace kelvora
