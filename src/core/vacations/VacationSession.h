#pragma once

#include <optional>
#include <string>

#include "vacations/AcquisitionPeriods.h"
#include "vacations/VacationCalculation.h"
#include "vacations/VacationGuide.h"
#include "vacations/VacationMemory.h"
#include "vacations/VacationRecord.h"
#include "vacations/VacationSplit.h"

namespace kelvora {

class AppContext;

// Where the record shown stands.
enum class VacationRecordState {
    None,       // an open period: nothing bound, the marking panel covers the form
    Browse,     // a stored vacation shown as saved
    Edit,       // a stored vacation with unsaved changes
    Insert,     // a vacation being marked, not stored yet
};

// What the vacation window shows, by the rules of the window.
struct VacationView {
    std::string header;           // "EMPREGADA: MARIA"
    std::string periodCaption;    // "PERÍODO AQUISITIVO - 1 : "
    std::string periodStart, periodEnd;
    std::string concessionText;   // "As férias deste período devem se estender, no máximo, até o dia 14/03/2012"
    bool periodOpen = true;       // "Férias em aberto" (light yellow) or "Férias registradas" (light green)
    std::string statusText;
    bool coverShown = true;       // the panel "Clique aqui para marcar estas férias"
    // The periods of rest of the acquisition period (up to two from 02/06/2015): one entry per
    // part recorded, "dd/mm/yyyy a dd/mm/yyyy (N dias)", then "Marcar outro período (restam N
    // dias)" while days are left; `partIndex` is the entry shown.
    std::vector<std::string> partChoices;
    int partIndex = 0;
    int daysLeft = 30;            // days of the acquisition period not yet taken (rest and abono)
    std::string daysLeftText;     // "Dias de férias restantes deste período aquisitivo: N"
    int restDays = 0;             // the record's days of rest
    bool restDaysEditable = false;
    bool previousEnabled = false, nextEnabled = false;
    // The record.
    std::string startText;        // "dd/mm/yyyy" or empty
    std::string endText;          // start + DIAS − 1, or empty
    bool abono = false, advance13 = false, semInss = false;
    bool abonoLinkVisible = false, advanceLinkVisible = false;  // "Solicitação" beside each box
    bool salaryLabelVisible = false;
    std::string salaryLabel;      // "Salário de referência em dd/mm/yyyy:"
    std::string salaryText;       // "%.2n"
    // Amounts ("%.2n"; empty until a start is entered).
    std::string ferias, umTerco, abonoValue, adiant13, inss, irrf, liquido;
    std::string doublePayMessage; // hidden when empty
    bool darfVisible = false;     // "IRRF (DARF)" / the guide: only with an IRRF above 0
    // The guide button: until 2015-09 the DARF of the vacation's IRRF, shown with an IRRF; from
    // 2015-10 the statement of the month paid, shown for a saved record (VacationGuideCaption).
    std::string guideCaption = "IRRF (DARF)";
    bool guideVisible = false;
    // Buttons.
    bool deleteShown = false;     // "Excluir o registro destas férias" in place of Salvar/Desfazer
    bool saveEnabled = false, undoEnabled = false;
    bool receiptEnabled = false, ctpsEnabled = false;
};

// The vacation window's rules over tblFERIAS for the current employee: the periods, marking,
// editing, the calculation, the save with its refusals in their order, undo and delete. The
// window shows View() and hands over clicks and typed values. Every message goes through the
// context's message interface.
class VacationSession {
public:
    explicit VacationSession(AppContext& context);

    // Builds the periods and shows the current one. False after "Falta informar data de admissao"
    // (no admission, or one more than 18250 days back): the window closes.
    bool Activate();

    const AcquisitionPeriodList& Periods() const { return periods_; }
    int ShownIndex() const { return shown_; }
    const AcquisitionPeriod* ShownPeriod() const;
    // Shows period `index` (0-based); refused while the record has unsaved changes.
    bool ShowPeriod(int index);
    bool StepPeriod(int delta);

    // Shows entry `index` of partChoices (a recorded part, or the marking of another one);
    // refused while the record has unsaved changes.
    bool ShowPart(int index);
    // The days the acquisition period shown earns: 30, fewer under a part-time contract.
    int DueDays() const;

    // "Clique aqui para marcar estas férias": a new period of rest with the days left.
    bool Mark();
    // The days of rest of the record being marked or edited (a split's part).
    void SetRestDays(int days);
    // The form's fields; each recalculates when the record is being edited and has a start.
    void SetStart(std::optional<DateTime> start);
    void SetAbono(bool on);
    void SetAdvance13(bool on);
    void SetSemInss(bool on);

    // "Salvar": the rules in order; true when stored.
    bool Save();
    // "Desfazer".
    void Undo();
    // "Excluir o registro destas férias"; true when deleted.
    bool Delete();
    // Leaving the record (another period, closing): a new record without start is dropped
    // silently; other unsaved changes refuse with "Existem alterações não salvas.".
    bool LeaveRecord();
    // Closing: writes tblFERIAS, tblDECTERC and tblOCORRENCIAS.
    void CloseTables();

    VacationRecordState State() const { return state_; }
    bool Unsaved() const { return state_ == VacationRecordState::Edit || state_ == VacationRecordState::Insert; }
    const VacationRecord& Record() const { return record_; }
    const std::optional<VacationAmounts>& Amounts() const { return amounts_; }
    VacationView View() const;

    // The period's start and end as shown, joined by " a ".
    std::string PeriodText() const;
    // "MAR/2010 a MAR/2011": the work card's period text.
    std::string WorkCardPeriodText() const;
    // The memory of the record shown: its figures as the receipt prints them, and the calculation
    // of its inputs that explains them.
    VacationMemoryData MemoryData() const;
    // "Solicitação" is refused with "Falta informar o início das férias" without a start.
    bool CheckStartForRequest();
    // The guide button: gathers what the guide of the saved record prints (the month's taxes are
    // computed here, before the request, not while the page is filled). False, with nothing
    // gathered, while the record has unsaved changes or no start.
    bool PrepareGuide();
    const VacationGuide& Guide() const { return guide_; }

private:
    AppContext& context_;
    AcquisitionPeriodList periods_;
    int shown_ = -1;
    VacationRecordState state_ = VacationRecordState::None;
    VacationRecord record_;                  // the form's record (bound or new)
    VacationRecord stored_;                  // the stored row, for Undo
    std::optional<VacationAmounts> amounts_; // the last calculation (or none for a stored record)
    VacationGuide guide_;                    // the last PrepareGuide
    std::vector<VacationPart> parts_;        // the shown period's recorded parts, by start
    int shownPart_ = -1;                     // index into parts_; -1: the marking of another part

    void RefreshPeriods();       // the periods, open while days are left
    void RefreshOpenPeriods();   // after a save or a deletion: the open marks only
    int DaysLeftExcept(int id) const;  // the shown period's days not used by the parts but `id`
    std::vector<VacationPart> OtherParts() const;

    void Bind();                 // the shown period's stored record, if any
    void Recalculate();
    void Touch();                // a change of the form: Browse becomes Edit
    bool SaveChecks();
    bool StoreRecord();
    bool Locate(int id);
};

}  // namespace kelvora
