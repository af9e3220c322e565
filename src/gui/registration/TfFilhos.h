#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

// "FILHOS - SALÁRIO-FAMÍLIA": the children of one employee (name, birth date, the day the birth
// certificate was handed over) in a small grid, from the employee record. "Salvar" checks the
// rows and replaces the employee's children in tblFILHOS; nothing is stored otherwise.
class TfFilhos final : public QDialog {
    Q_OBJECT
public:
    explicit TfFilhos(AppContext& context, QWidget* parent = nullptr);

    // Shows the children of employee `employeeId` (named `employeeName`) modally; true when saved.
    bool Execute(int employeeId, const QString& employeeName);

public slots:
    void AddRow();     // "Incluir"
    void DeleteRow();  // "Excluir"
    void Save();       // "Salvar"

protected:
    void reject() override;  // "Fechar", Esc: asks before dropping changes

private:
    AppContext& context_;
    int employeeId_ = 0;
    bool changed_ = false;

    QLabel* lbEmpregado;
    QTableWidget* gFilhos;
    QPushButton* bIncluir;
    QPushButton* bExcluir;
    QPushButton* bSalvar;
    QPushButton* bFechar;
};

}  // namespace kelvora::gui
