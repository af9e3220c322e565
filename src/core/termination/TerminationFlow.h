#pragma once

#include <optional>
#include <string>

#include "app/ContractRules.h"
#include "common/DateTime.h"
#include "common/Messages.h"
#include "termination/TerminationCodes.h"
#include "termination/TerminationPages.h"
#include "termination/TerminationResult.h"

namespace kelvora {

// The facts of the employee and contract the termination window's pages depend on.
struct TerminationPeople {
    std::string sex;                // the employee's SEXO
    bool experienceContract = false;  // the contract's EXPERIENCIA is "S"
    ExperienceTerm experience;      // P and Q of PRAZO
    DateTime admission = 0;         // date part of ADMISSAO
};

// What a step of the flow answers: the page to show next, or a message and the same page.
struct FlowStep {
    bool moved = false;             // false: the page stays (the message says why, if any)
    std::string message;            // for ShowMsg; empty when there is nothing to say
    bool calculate = false;         // run CalculateTermination before showing the page
};

// The page flow of the termination window, without a window: which page follows which, what
// "Avançar" and "Voltar" do, the record each step stores, and what closing keeps. The window
// shows `Page()`, mirrors the boxes, writes `Record()` to tblRESCISAO after every step that
// changes it, and deletes the record when Close answers false.
class TerminationFlow {
public:
    // Starts over from the stored record: none (`stored` empty) opens a new record on the reason
    // page; a record with a known code opens on page "JaIniciado"; one with an unknown code on
    // the reason page, still counted as existing.
    void Activate(const std::optional<TerminationRecord>& stored, const TerminationPeople& people);

    TerminationPage Page() const { return page_; }
    bool IsNew() const { return isNew_; }
    const TerminationRecord& Record() const { return record_; }
    TerminationReason Reason() const { return reason_; }

    // Reason 9 only for an employee whose SEXO does not begin with "M"; 4, 5, 6 only with an
    // experience contract.
    bool ReasonEnabled(TerminationReason reason) const;

    // ---- page "motiv" ----
    void CheckReason(TerminationReason reason);   // unchecks the others; None unchecks all
    bool CanAdvanceFromReason() const { return reason_ != TerminationReason::None; }
    FlowStep AdvanceFromReason();

    // ---- pages "aviso" and "APedido": the notice boxes (mutually exclusive) and the date ----
    void CheckWorkedNotice();                    // "aviso": notice worked
    void CheckPaidNotice();                      // "aviso": notice paid
    void CheckResignationBox(int box);           // "APedido": 1 worked, 2 discounted, 3 neither
    bool WorkedNoticeChecked() const { return workedBox_; }
    bool PaidNoticeChecked() const { return paidBox_; }
    int ResignationBox() const { return resignationBox_; }
    // The date typed: the notice date when the worked box is checked, else the separation.
    void SetDate(DateTime date) { record_.date = DateOnly(date); }
    // Reason 9: the childbirth, expected or real (0 when not typed); the notice page asks it.
    void SetChildBirth(DateTime date) { record_.childBirth = date > 0 ? DateOnly(date) : 0; }
    // Shown beside a worked notice's date: its last day, as the calculation counts it (0 without a date).
    DateTime NoticeSeparationShown() const;
    FlowStep AdvanceFromNotice();
    FlowStep AdvanceFromResignation();

    // ---- page "OutrosMot" ----
    // The label of the date ("Data do falecimento:"...).
    std::string OtherDateLabel() const;
    // The latest date allowed (0: no limit): the end of the experience term for reasons 4 to 6.
    DateTime OtherDateLimit() const;
    bool OtherDateEditable() const { return reason_ != TerminationReason::ExperienceEnd; }
    // The notes of an experience contract ("Prazo do contrato: ...", ...), one per line; empty otherwise.
    std::string ExperienceNotes(const std::string& prazo) const;
    FlowStep AdvanceFromOther(const TerminationLaw& lawAtDate);

    // ---- page "JaIniciado" ----
    // "Excluir o registro de rescisão": the record is deleted and a fresh one inserted.
    void DeleteRecord();
    FlowStep CalculateExisting();
    // The reason line and the "Obs: " line of the page.
    std::string ExistingReasonText() const;
    std::string ExistingNoticeText() const;  // empty when there is no notice box for the code

    // "Voltar" from any page.
    void Back();

    // After a notice, resignation or just-cause letter was shown.
    void LetterShown() { letterShown_ = true; }

    // Closing: whether the record is kept; asks "Você deseja manter o registro de rescisão?"
    // when a new record on a page past the reason would be kept.
    bool Close(Messages& messages);

private:
    TerminationPeople people_;
    TerminationPage page_ = TerminationPage::Reason;
    TerminationRecord record_;
    TerminationReason reason_ = TerminationReason::None;
    bool isNew_ = true;
    bool existedAtOpen_ = false;
    bool letterShown_ = false;
    bool deleted_ = false;
    bool codeChosen_ = false;  // CODMOTIVO holds something (r × 10 or a final code)
    bool workedBox_ = false;
    bool paidBox_ = false;
    int resignationBox_ = 0;

    void ClearBoxes();
    FlowStep DateCheck() const;
    FlowStep ToCalculation();
    // The final code of the notice pages, stored with COM_AVPREV when it changed.
    void StoreCode(int code, bool paidNotice);
};

// Reason 9 without the childbirth's date.
inline constexpr const char* kChildBirthMissing =
    "Informe a data do parto (prevista ou real): a estabilidade da gestante vai até cinco meses depois dele.";
// The warning of page "aviso" for reason 9 (the help page says the same).
inline constexpr const char* kPregnantWarning =
    "[ATENÇÃO: a empregada gestante tem estabilidade desde a confirmação da gravidez até cinco meses após o "
    "parto. A dispensa sem justa causa indeniza os salários até o fim da estabilidade, com o 13º salário e as "
    "férias (com 1/3) desse período.]";

// The notice box captions of pages "aviso" and "APedido".
inline constexpr const char* kWorkedNoticeCaption = "O empregado vai cumprir 30 dias de aviso prévio";
inline constexpr const char* kPaidNoticeCaption = "O empregado será indenizado pelo período de aviso prévio";
inline constexpr const char* kResignationWorkedCaption = "O empregado vai cumprir 30 dias de aviso prévio.";
inline constexpr const char* kResignationDiscountedCaption =
    "O empregado não cumprirá o aviso prévio e o mesmo será descontado.";
inline constexpr const char* kResignationWaivedCaption =
    "Nem o empregado cumprirá o aviso prévio, nem o valor do aviso será descontado.";

}  // namespace kelvora
