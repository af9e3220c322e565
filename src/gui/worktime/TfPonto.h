#pragma once

#include <QDialog>
#include <memory>

#include "worktime/TimeRecordMonth.h"
#include "worktime/TimeSheet.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

class PageDisplay;

// "Controle de ponto": one month of the current employee's time record. A day per row with the
// clock times (the contract's schedule until the month is recorded), travel and compensated
// rest, the hours each day comes to and what the calendar and the occurrences make of it; the
// occurrences' days are shown and not typed. Below, the month's totals (and the hour bank when
// the contract has one). "Gravar" stores the month, "Imprimir" shows the "Folha de ponto",
// "Restaurar jornada" puts the contract's schedule back. Every figure comes from the core.
class TfPonto final : public QDialog {
    Q_OBJECT
public:
    TfPonto(AppContext& context, PageDisplay& pages, QWidget* parent = nullptr);

    // The current employee's month of today, modally.
    void Execute();
    // The current employee's `month` of `year`, modally.
    void ExecuteOn(int year, int month);

    const TimeRecordMonth& Record() const { return record_; }

public slots:
    void Save();             // "Gravar"
    void PrintSheet();       // "Imprimir"
    void RestoreSchedule();  // "Restaurar jornada"

protected:
    void reject() override;  // "Fechar", Esc: asks before dropping changes

private:
    void Load(int year, int month);
    void MonthChosen();
    void FillGrid();
    void ShowComputed();
    void ShowFigures();
    void CellChanged(QTableWidgetItem* item);
    bool DropChanges();

    AppContext& context_;
    PageDisplay& pages_;
    int employeeId_ = 0;
    TimeRecordMonth record_;
    std::shared_ptr<TimeSheetInputs> sheet_;
    bool changed_ = false;

    QLabel* lbEmpregado;
    QComboBox* cbMes;
    QSpinBox* seAno;
    QLabel* lbSituacao;
    QLabel* lbLei;          // the month is before the law that made its hours due
    QLabel* lbJornada;
    QTableWidget* gPonto;
    QLabel* lbErro;
    QWidget* pTotais;       // the month's figures, a label and a value each
    QGridLayout* totalsGrid_;
    QPushButton* bGravar;
    QPushButton* bImprimir;
    QPushButton* bRestaurar;
    QPushButton* bFechar;
};

}  // namespace kelvora::gui
