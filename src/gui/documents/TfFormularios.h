#pragma once

#include <QDialog>

class QPushButton;

namespace kelvora {
class AppContext;
struct FormButton;
}

namespace kelvora::gui {

class PageDisplay;
class TfParam;

// "FORMULÁRIOS E RECIBOS": six standard documents about the current employee. Each button asks
// its parameters in `fParam` (titled with the button's caption) and, on "Visualizar", shows the
// filled template in the viewer. A seventh asks a calendar year and shows the employee's yearly
// income statement of it.
class TfFormularios final : public QDialog {
    Q_OBJECT
public:
    TfFormularios(AppContext& context, TfParam& fParam, PageDisplay& pages, QWidget* parent = nullptr);

    // Shows the window modally.
    void Execute();

    // The year "Comprovante de rendimentos" proposes: the termination's year for a contract
    // that ended, else the year before today's (the statement is due in February).
    int ProposedIncomeStatementYear() const;

private:
    void FormClick(const FormButton& button);
    void IncomeStatementClick();

    AppContext& context_;
    TfParam& fParam_;
    PageDisplay& pages_;
    QPushButton* bFechar;
    QPushButton* bInforme;
};

}  // namespace kelvora::gui
