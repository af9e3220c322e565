#pragma once

#include <QWidget>
#include <array>

#include "payroll/MonthlyPay.h"

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QKeyEvent;

namespace kelvora::gui {

class HatchedCover;

// The pay sheet's lines ("pLinhas"): the thirteen legends and values under their headings, the
// salário-família, the box that deducts the INSS, the three sums, and the cover while no sheet is
// stored. It moves through the editable values with Enter and the arrows and refuses keys a sum
// of money cannot take; what a typed text means is the flow's.
class PayLinesPanel final : public QWidget {
    Q_OBJECT
public:
    explicit PayLinesPanel(QWidget* parent = nullptr);

    void Show(const PaySheetView& view);
    QLineEdit* ValueField(int number) const { return edVal[number]; }
    QWidget* InssDeductionBox() const;
    void FocusLegend(int number);
    // The value field's present text counts as the one it was entered with: the arrows move on
    // from it until it is changed again.
    void RememberEnteredText(int number);

signals:
    void legendTyped(int number, const QString& text);
    void valueTyped(int number, const QString& text);
    void valueFieldEntered(int number);
    void valueFieldLeft(int number);
    // Enter or an arrow gave the focus to `field`.
    void focusMoved(QWidget* field);
    void inssDeductionClicked();
    void inssDeductionHovered(bool inside);
    void totalPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddFamilyAllowance(QGridLayout* grid, int row);
    // Rows for the time record's credits or debits, from `row` on; hidden while unused.
    template <std::size_t N>
    void AddWorkTimeRows(QGridLayout* grid, int& row, const QString& name, std::array<QLineEdit*, N>& legends,
                         std::array<QLineEdit*, N>& values);
    template <std::size_t N>
    static void ShowWorkTimeRows(const std::vector<PaySheetView::ExtraLine>& lines,
                                 const std::array<QLineEdit*, N>& legends, const std::array<QLineEdit*, N>& values);
    void ShowLine(int number, const PayLineView& line, bool deductINSS);
    int LineOfValueField(QObject* object) const;
    bool ValueFieldKey(int number, QKeyEvent* event);
    void FocusEditable(int from, int step);

    QString enteredText_;  // the focused value field's text when it got the focus

    std::array<QLineEdit*, kPayLineCount + 1> edLeg{};
    std::array<QLineEdit*, kPayLineCount + 1> edVal{};
    QCheckBox* lbst1;
    QLineEdit* edLegSalFam;  // the salário-família: shown only in a month with quotas
    QLineEdit* edValSalFam;
    // The time record's amounts: overtime, premiums and their DSR; hours missing and rest lost.
    std::array<QLineEdit*, 5> edLegPontoCre{};
    std::array<QLineEdit*, 5> edValPontoCre{};
    std::array<QLineEdit*, 2> edLegPontoDeb{};
    std::array<QLineEdit*, 2> edValPontoDeb{};
    QLineEdit* edSomaCre;
    QLineEdit* edSomaDeb;
    QLineEdit* edTotal;
    HatchedCover* pCapa;  // over the lines while no sheet is stored
};

}  // namespace kelvora::gui
