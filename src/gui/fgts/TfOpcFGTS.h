#pragma once

#include <QDialog>
#include <optional>

#include "common/DateTime.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

class CursorLink;
class DateFieldEdit;
class PageDisplay;
class TfHCal;
class WindowInputFilter;

// "OPÇÃO PELO FGTS": whether the current employee's contract collects FGTS (COM_FGTS) and from
// which date (DATA_FGTS). Opened with the employee's contract as the current row of tblCONTRATO.
// Unchecking keeps the stored date. "Confirmar" (Enter) checks the date, posts and writes the
// contract table; "Cancelar" (Escape) drops the changes. For a contract in force from 10/2015 FGTS
// is mandatory: the box is ticked and fixed, the date is the first day it is due, and a line says why.
class TfOpcFGTS final : public QDialog {
    Q_OBJECT
public:
    TfOpcFGTS(AppContext& context, TfHCal& calendar, PageDisplay& pages, QWidget* parent = nullptr);

    // Shows the window modally; true when it closed with "Confirmar".
    bool Execute();

public slots:
    void Confirm();
    void reject() override;  // "Cancelar", Escape, title bar
    void PickOptionDate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ApplyOptionState(bool checked);
    bool Editing() const;
    std::optional<DateTime> MandatorySince() const;

    AppContext& context_;
    TfHCal& calendar_;
    PageDisplay& pages_;
    CursorLink* link_;
    WindowInputFilter* keys_;

    QLabel* lbEmpregado;
    QLabel* lbAdmissao;
    QLabel* lbTexto;
    QLabel* lbObrigatorio;
    QCheckBox* cbFGTS;
    DateFieldEdit* dtOpcao;
    QToolButton* bAjuda;
    QPushButton* bConfirmar;
    QPushButton* bCancelar;
};

}  // namespace kelvora::gui
