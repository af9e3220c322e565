#pragma once

#include <QDialog>

#include "fgts/FgtsGuides.h"

class QPushButton;

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

class PageDisplay;
class TfMesGFIP;
class TfOpcFGTS;
class TfSelDomGfip;

// "FGTS": the window of the main window's task "FGTS - GUIAS E OPÇÃO". Issues the FGTS guide of a
// month for the employees the user selects (the GFIP up to 2015-09; from 2015-10 the FGTS
// statement of the month's single guide), and opens the FGTS option of the current employee.
// Opening it shows every employee's rows (the filters of the contract, pay-sheet, vacation and
// thirteenth-salary tables are removed); the main window puts them back when it is active again.
class TfGuias final : public QDialog {
    Q_OBJECT
public:
    TfGuias(AppContext& context, PageDisplay& pages, TfOpcFGTS& fOpcFGTS, QWidget* parent = nullptr);
    ~TfGuias() override;

    void Execute();

    TfMesGFIP& MonthPrompt() { return *fMesGFIP_; }
    TfSelDomGfip& EmployeeSelection() { return *fSelDomGfip_; }

public slots:
    void IssueGuide();     // LbSpeedButton1
    void OpenFgtsOption(); // LbSpeedButton4

private:
    void RemoveFilters();

    AppContext& context_;
    PageDisplay& pages_;
    TfOpcFGTS& fOpcFGTS_;
    FgtsGuides guides_;
    TfMesGFIP* fMesGFIP_;
    TfSelDomGfip* fSelDomGfip_;
    QPushButton* LbSpeedButton1;
    QPushButton* LbSpeedButton4;
    QPushButton* bFechar;
};

}  // namespace kelvora::gui
