#pragma once

#include <QDialog>
#include <functional>
#include <vector>

class QPushButton;
class QTableWidget;

namespace kelvora {
class Cursor;
}

namespace kelvora::gui {

// "SELECIONAR": the list of employees (name and CPF) over the cursor the caller hands in. Choosing
// a row moves the cursor there; "Selecionar" (Enter, double click) keeps it, "Cancelar" (Escape)
// brings it back to the row it stood on when the list opened. "Novo" runs the handler the caller
// set (the employee record inserting) and shows the list again with the new row.
class TfSel_Emp final : public QDialog {
    Q_OBJECT
public:
    explicit TfSel_Emp(QWidget* parent = nullptr);

    void SetDataSource(Cursor& cursor) { cursor_ = &cursor; }
    void SetNewVisible(bool visible);
    void SetNewHandler(std::function<void()> handler) { newHandler_ = std::move(handler); }

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Fill();
    void RowChosen();
    void New();

    Cursor* cursor_ = nullptr;
    std::function<void()> newHandler_;
    std::vector<int> ids_;  // the ID of each grid row
    int openedOnId_ = 0;
    bool filling_ = false;

    QTableWidget* grid_;
    QPushButton* bNovo_;
    QPushButton* bCancelar_;
    QPushButton* bSelecionar_;
};

}  // namespace kelvora::gui
