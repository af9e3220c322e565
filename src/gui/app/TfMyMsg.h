#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>

class QPushButton;
class QTextEdit;

namespace kelvora::gui {

// "Mensagem do sistema": the program's own message and question window, created once and reused.
// The buttons depend on the button set: "SN" gives Sim (6) and Não (7), "SNC" Sim, Não and
// Cancelar (2), anything else a single OK that keeps the result it last had (2 at first, 7 after
// an "SNC" question). Escape and closing the window give 2.
class TfMyMsg : public QDialog {
    Q_OBJECT
public:
    explicit TfMyMsg(QWidget* parent = nullptr);

    // A message with the OK button.
    void ShowMsg(const QString& message);
    // A question; returns the result of the button pressed (6, 7 or 2).
    int AskMsg(const QString& message, const QString& buttonSet);

    // The lines of the text box: the message split at its line feeds, with (9 - n) div 2 empty
    // lines above the n lines so that short messages stand in the middle of the box.
    static QStringList CenteredLines(const QString& message);

public slots:
    // Escape and the window's close button: result 2.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ApplyButtonSet();
    void ApplyMessage();

    QTextEdit* Memo1;
    std::array<QPushButton*, 3> buttons_{};  // BTN1, BTN2, BTN3
    std::array<int, 3> results_{2, 2, 2};    // the result each button closes with (6, 7 or 2)
    QString message_;
    QString buttonSet_;
};

}  // namespace kelvora::gui
