#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/DateTime.h"

namespace kelvora {

// The reasons offered by the termination window; the number is the reason box's tag. A reason is
// stored as CODMOTIVO := reason × 10 until the notice pages refine it (10, 20, 90), and the final
// codes below are stored as their decimal text ("11", "92"). The agreement has no notice page and
// is stored at once as "AC": letters, so no reader that takes the code as a number (code div 10)
// mistakes it for one of the numbered reasons.
enum class TerminationReason {
    None = 0,
    DismissalWithoutCause = 1,   // "Demissão sem justa causa"
    Resignation = 2,             // "A pedido do empregado"
    Death = 3,                   // "Falecimento do empregado"
    ExperienceEnd = 4,           // "Término do contrato de experiência " (trailing blank)
    ExperienceBreakByEmployee = 5,
    ExperienceBreakByEmployer = 6,
    Retirement = 7,              // "Aposentadoria do empregado"
    JustCause = 8,               // "Demissão por justa causa"
    PregnantDismissal = 9,       // "Dispensa da empregada gestante sem justa causa"
    Agreement = 10,              // "Acordo entre empregado e empregador" (from 11/11/2017)
    IndirectTermination = 11,    // "Rescisão indireta (falta grave do empregador)"
    MutualFault = 12,            // "Culpa recíproca"
};

// Final codes (CODMOTIVO) as numbers; the agreement's stored text is kAgreementCodeText.
namespace termination_code {
inline constexpr int kWorkedNotice = 11;          // dismissal, notice worked
inline constexpr int kPaidNotice = 12;            // dismissal, notice paid (COM_AVPREV "S")
inline constexpr int kResignationWorked = 21;     // resignation, notice worked
inline constexpr int kResignationDiscounted = 22; // resignation, notice discounted (COM_AVPREV "S")
inline constexpr int kResignationWaived = 23;     // resignation, neither worked nor discounted
inline constexpr int kDeath = 30;
inline constexpr int kExperienceEnd = 40;
inline constexpr int kExperienceBreakByEmployee = 50;
inline constexpr int kExperienceBreakByEmployer = 60;
inline constexpr int kRetirement = 70;
inline constexpr int kJustCause = 80;
inline constexpr int kPregnantWorked = 91;
inline constexpr int kPregnantPaid = 92;
inline constexpr int kAgreement = 100;            // in memory only; stored as kAgreementCodeText
inline constexpr int kIndirect = 110;             // rescisão indireta; stored as kIndirectCodeText
inline constexpr int kMutualFault = 120;          // culpa recíproca; stored as kMutualFaultCodeText
}  // namespace termination_code

// The kinds without a notice page are stored as two letters, which fit CODMOTIVO and which no
// reader that takes the code as a number mistakes for a numbered reason.
inline constexpr const char* kAgreementCodeText = "AC";
inline constexpr const char* kIndirectCodeText = "RI";
inline constexpr const char* kMutualFaultCodeText = "CR";

// Every final code the termination window can store, by reason (11 and 12 for reason 1...), the
// agreement, the indirect termination and the mutual fault last.
const std::vector<int>& FinalTerminationCodes();

// The check box caption of a reason ("" for None).
std::string ReasonCaption(TerminationReason reason);

// CODMOTIVO read as a code: the decimal number, termination_code::kAgreement for "AC", nothing
// for an empty or unreadable text.
std::optional<int> ParseTerminationCode(const std::string& codMotivo);
// The stored text of a code ("11", "AC").
std::string TerminationCodeText(int code);
// The reason a code belongs to (code div 10; the agreement's own); None when there is none.
TerminationReason ReasonOfCode(int code);

// Codes whose notice is worked: the separation is the notice date + 30 days (11, 21, 91).
bool IsWorkedNoticeCode(int code);
// The last day of a worked notice given on `noticeDate`: the day it is given is left out and the
// 30th day counted (TST Súmula 380), so 30 days from 16/03/2012 end on 15/04/2012.
inline DateTime WorkedNoticeEnd(DateTime noticeDate) { return DateOnly(noticeDate) + 30; }
// Codes whose notice is paid by the employer (12, 92, the indirect termination, and the half
// notice of the agreement and of the mutual fault).
bool IsPaidNoticeCode(int code);
// Codes that pay half the notice (the agreement, the mutual fault).
bool IsHalfNoticeCode(int code);
// The employer dismisses without cause (11, 12, 91, 92): the notice grows with the years served.
bool IsDismissalWithoutCause(int code);

}  // namespace kelvora
