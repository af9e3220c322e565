#pragma once

#include <QDialog>
#include <optional>

#include "common/Money.h"

class QLineEdit;

namespace kelvora {
class Messages;
}

namespace kelvora::gui {

// "Saldo do FGTS": asks for the employee's FGTS balance for the termination documents. The field
// takes digits and a decimal comma; Enter confirms. An empty or unreadable value is refused with
// "Valor inválido" and the prompt stays open.
class TfSaldoFGTS final : public QDialog {
    Q_OBJECT
public:
    explicit TfSaldoFGTS(Messages& messages, QWidget* parent = nullptr);

    // Shows the prompt modally (empty); the balance confirmed, or none when cancelled.
    std::optional<Money> AskBalance();
    // The balance of the last confirmation.
    Money Balance() const { return balance_; }

public slots:
    void Confirm();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Messages& messages_;
    QLineEdit* edSaldo_;
    Money balance_;
};

}  // namespace kelvora::gui
