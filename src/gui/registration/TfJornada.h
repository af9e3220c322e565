#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "worktime/ContractSchedule.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

// "Jornada de trabalho": the contract's agreed schedule, from the contract window. The kind
// (semanal, tempo parcial, 12×36), the times of each weekday or the shift's times and a day of
// shift, the monthly hours agreed and the hour bank. "Confirmar" reads it and refuses, with the
// reason, a schedule the law does not allow; the contract window stores it.
class TfJornada final : public QDialog {
    Q_OBJECT
public:
    explicit TfJornada(AppContext& context, QWidget* parent = nullptr);

    // Shows `schedule` modally; the schedule confirmed, or none when cancelled.
    std::optional<ContractSchedule> Execute(const ContractSchedule& schedule);

public slots:
    void Confirm();  // "Confirmar"

private:
    void KindChosen();

    AppContext& context_;
    std::optional<ContractSchedule> confirmed_;

    QComboBox* cbTipo;
    QWidget* pSemana;
    std::array<QLineEdit*, 7> eDias{};
    QWidget* pEscala;
    QLineEdit* eTurno;
    QLineEdit* ePrimeiroTurno;
    QLineEdit* eHorasMes;
    QCheckBox* cbBanco;
    QPushButton* bConfirmar;
    QPushButton* bCancelar;
};

}  // namespace kelvora::gui
