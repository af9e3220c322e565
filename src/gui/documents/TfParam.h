#pragma once

#include <QDialog>

#include "documents/FormParameters.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

// "Parâmetros para emissão de documentos": what a form or the just-cause letter needs before it
// is made (place, date and, by mode, the irregularity date, a text, the transport-voucher option,
// a value and a month). Each opening proposes the place, the dates and the month again; the
// value, the option and the text stay from the last use.
class TfParam final : public QDialog {
    Q_OBJECT
public:
    explicit TfParam(AppContext& context, QWidget* parent = nullptr);

    // Shows the dialog modally with `title` in `mode` (FormMode); true when closed with
    // "Visualizar", and then Parameters() holds the answers.
    bool Execute(const QString& title, int mode);

    // The answers of the last "Visualizar"; the fillers read them.
    const FormParameters& Parameters() const { return parameters_; }

public slots:
    void bVisualizarClick();

private:
    void ShowGroups(int mode);

    AppContext& context_;
    FormParameters parameters_;

    QLabel* lbTitulo;
    QWidget* gbIrregularidade;
    QLineEdit* edDataIrr;
    QWidget* gbOpcao;
    QRadioButton* rbOpcao;
    QRadioButton* rbNaoOpcao;
    QWidget* gbTexto;
    QLabel* lbTexto;
    QPlainTextEdit* Memo1;
    QWidget* gbValor;
    QLineEdit* Edit3;
    QLineEdit* Edit5;
    QLineEdit* edLocal;
    QLineEdit* edData;
    QPushButton* bVisualizar;
    QPushButton* bFechar;
};

}  // namespace kelvora::gui
