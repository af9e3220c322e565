#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

class CursorLink;
class DateFieldEdit;
class TfHCal;
class WindowInputFilter;

// The small value window of a salary change or an advance: the date and the amount of the
// current row of tblOCORRENCIAS, inserted or positioned by the caller. "Concluir" (and Esc)
// stores it unless the amount is zero (then the row is dropped silently); "Cancelar" drops it.
class TfDetalheOcorr final : public QDialog {
    Q_OBJECT
public:
    TfDetalheOcorr(AppContext& context, TfHCal& calendar, QWidget* parent = nullptr);

    // The caller's title (lbTitulo) and value caption (lbCap) for the next showing.
    void SetTexts(const QString& title, const QString& valueCaption);
    // Shows the window modally; true when it closed with "Concluir".
    bool Execute();

public slots:
    void Conclude();
    void reject() override;  // "Cancelar", title bar

private:
    void PickDate();

    AppContext& context_;
    TfHCal& calendar_;
    CursorLink* link_;
    WindowInputFilter* keys_;

    QLabel* pBarraNome;
    QLabel* lbTitulo;
    QLabel* lbCap;
    DateFieldEdit* edData;
    QLineEdit* edValor;
    QPushButton* btConcluir;
    QPushButton* btCancelar;
};

}  // namespace kelvora::gui
