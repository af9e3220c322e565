#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/DateTime.h"
#include "common/Money.h"
#include "thirteenth/ThirteenthCalculation.h"
#include "thirteenth/ThirteenthGathering.h"
#include "thirteenth/ThirteenthSummary.h"
#include "thirteenth/VacationAdvance.h"

namespace kelvora {

class AppContext;

// The pages of the thirteenth-salary window.
enum class ThirteenthPage { Summary = 0, First = 1, Second = 2 };

// What the window shows of the selected year's record and of its state.
struct ThirteenthView {
    int year = 0;
    ThirteenthPage page = ThirteenthPage::Summary;
    std::string firstBand, secondBand;     // "ANO 2025 - PARCELA 1"
    std::string firstDate, firstValue;     // "dd/mm/yyyy", "%.2n"; empty when cleared
    std::string secondDate, secondValue, gross, inss, employerINSS, irrf, net;
    bool withoutINSS = false;              // "Não descontar INSS do empregado"
    std::string firstNote, secondNote;     // " (Data limite: 30/11/2025) "
    bool firstNoteWithVacation = false;    // the first note on light yellow: paid with a vacation
    bool vacationPanel = false;            // the panel over the first date and value
    std::string vacationStart, vacationAdvance;
    bool editing = false;                  // "Salvar" enabled
    bool firstReceiptEnabled = false, secondReceiptEnabled = false;
    bool inssGuideEnabled = false, irrfGuideEnabled = false;
    std::string inssGuideCaption, irrfGuideCaption;  // "INSS (GPS)", "IRRF (DARF)"; DAE years differ
    std::string guideNote;                 // where each contribution of the thirteenth is paid
    // With December's time record: the revision of the variable part due by 10 January (empty
    // without one, or without variable pay).
    std::string adjustment;
};

// The guide buttons of the thirteenth and where each contribution goes, by the law of December of
// `year`: before the single guide "INSS (GPS)" and "IRRF (DARF)"; under it the statements of the
// thirteenth's own DAE and of December's DAE.
struct ThirteenthGuideTexts {
    std::string inssCaption, irrfCaption;
    std::string note;
};
ThirteenthGuideTexts GuideTextsOf(const LawRules& rules, int year);

// The thirteenth salary of the current employee as its window works it: the selected year, the
// pages, the record of the year being edited in tblDECTERC, the checks, the calculation and the
// save. The window shows View() and hands over clicks, keys and typed texts; every rule is here.
class ThirteenthSalary {
public:
    ThirteenthSalary(AppContext& context, VacationAdvanceLookup vacationAdvance);

    // The window activates: the current year, the summary page, nothing pending.
    void Activate();
    int Year() const { return year_; }
    ThirteenthPage Page() const { return page_; }
    // The summary's row of `year` was selected (only while the summary is shown).
    void SelectYear(int year);
    std::vector<ThirteenthSummaryRow> Summary() const;

    // Changing page; false when refused (its message shown). A detail page of a year without
    // record inserts one.
    bool ShowPage(ThirteenthPage page);

    // Leaving a date field with `text` typed: empty clears the date and its amount; a text that
    // is not a date is refused with its message. The amounts are recalculated.
    bool LeaveFirstDate(const std::string& text);
    bool LeaveSecondDate(const std::string& text);
    // A date picked on the calendar: taken only when it passes its date check.
    bool PickFirstDate(DateTime date);
    bool PickSecondDate(DateTime date);
    // Where the calendar opens: the typed date, or 1 July (first) / 1 December (second) of the year.
    DateTime CalendarStart(int instalment) const;
    // "Não descontar INSS do empregado".
    void SetWithoutINSS(bool on);

    // "Salvar"; false when refused or when there was nothing to keep (both dates empty).
    bool Save();
    // Before a receipt: the pending edits are saved. False when the save was refused.
    bool SaveBeforeDocument();
    // Closing (also Esc); false keeps the window open.
    bool ConfirmClose();

    bool Editing() const;
    bool UnsavedChanges() const;
    ThirteenthView View() const;
    // The year's advance paid with a vacation, if any.
    std::optional<VacationAdvance> AdvanceWithVacation() const { return vacationLookup_(year_); }
    // The last calculation's figures of the record (guides use the parts not stored).
    const ThirteenthAmounts& Amounts() const { return amounts_; }
    // Recomputes the figures of the saved record of the year without changing it (for documents).
    ThirteenthAmounts SavedFigures();
    // The law of December of the selected year.
    const LawRules& Rules() const;

private:
    AppContext& context_;
    VacationAdvanceLookup vacationLookup_;
    int year_ = 0;
    mutable int rulesYear_ = 0;
    mutable LawRules rules_;  // the law of December of rulesYear_
    ThirteenthPage page_ = ThirteenthPage::Summary;
    ThirteenthAmounts amounts_;
    std::optional<ThirteenthAdjustment> adjustment_;  // of the record shown (saved or being edited)

    bool LocateYear(int year) const;
    bool BeginEdit();
    bool SetDate(const char* field, const char* valueField, std::optional<DateTime> date);
    void Recalculate();
    void RefreshAdjustment();  // the saved record's revision, when the employee has a time record
    ThirteenthAmounts Calculate(const std::optional<DateTime>& first, const std::optional<DateTime>& second,
                                bool withoutINSS);
    bool DatesValid();
};

inline constexpr const char* kThirteenthUnsavedQuestion = "Existem alterações não salvas. Deseja salvá-las ?";

}  // namespace kelvora
