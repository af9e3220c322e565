#pragma once

#include <QDialog>

class QPushButton;

namespace kelvora {
class AppContext;
struct FormButton;
}

namespace kelvora::gui {

class PageDisplay;
class TfParam;

// "FORMULÁRIOS E RECIBOS": six standard documents about the current employee. Each button asks
// its parameters in `fParam` (titled with the button's caption) and, on "Visualizar", shows the
// filled template in the viewer.
class TfFormularios final : public QDialog {
    Q_OBJECT
public:
    TfFormularios(AppContext& context, TfParam& fParam, PageDisplay& pages, QWidget* parent = nullptr);

    // Shows the window modally.
    void Execute();

private:
    void FormClick(const FormButton& button);

    AppContext& context_;
    TfParam& fParam_;
    PageDisplay& pages_;
    QPushButton* bFechar;
};

}  // namespace kelvora::gui
