#pragma once

#include <QDialog>
#include <functional>

namespace kelvora::gui {

// What the help centre's seven links open; the program wires them to its windows, tests record.
struct HelpCentreLinks {
    std::function<void()> openBooklet;     // "&1": the booklet PDF in the system's viewer
    std::function<void()> showQuestions;   // "&2": "help\NewFAQ1.html" in the document viewer
    std::function<void()> showManual;      // "&3": "help\AjudaInicial2.html" in the document viewer
    std::function<void()> showLinks;       // "&4": the links window
    std::function<void()> showWelcome;     // "&5": the welcome window
    std::function<void()> showCredInst;    // "&6": the institutional credits
    std::function<void()> showAbout;       // "&7": the About window
};

// fCentralAjuda, "Central de Ajuda": the help material in one place. Esc or "Fechar" closes.
class TfCentralAjuda final : public QDialog {
    Q_OBJECT
public:
    explicit TfCentralAjuda(HelpCentreLinks links, QWidget* parent = nullptr);
    void Execute() { exec(); }

private:
    HelpCentreLinks links_;
};

}  // namespace kelvora::gui
