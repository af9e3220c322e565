#pragma once

#include <QDialog>
#include <optional>
#include <string>

class QLineEdit;

namespace kelvora {
class Messages;
}

namespace kelvora::gui {

// "Mês": the competence month of the FGTS guide. The field takes digits, "/" and backspace;
// Enter ("Confirmar") reads it as the month prompt does (ReadGfipMonth) and refuses a month that
// is none with "Mês inválido", staying open; Esc ("Cancelar") gives up.
class TfMesGFIP final : public QDialog {
    Q_OBJECT
public:
    explicit TfMesGFIP(Messages& messages, QWidget* parent = nullptr);

    // Shows the prompt with `competence` in the field; the month confirmed ("03/2011"), or none.
    std::optional<std::string> Execute(const std::string& competence);

public slots:
    void Confirm();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Messages& messages_;
    QLineEdit* edMes_;
    std::string result_;
};

}  // namespace kelvora::gui
