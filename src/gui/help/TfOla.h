#pragma once

#include <QDialog>
#include <string>

#include "app/AppPaths.h"

class QLabel;
class QTextBrowser;

namespace kelvora {
class Messages;
}

namespace kelvora::gui {

// fOla, the welcome message of Orvalen: the banner above the welcome text ("Boasvindas.html"),
// both read once, when the window is made. "FECHAR" closes. Shown at the first start and from
// the help centre.
class TfOla final : public QDialog {
    Q_OBJECT
public:
    TfOla(const AppPaths& paths, Messages& messages, QWidget* parent = nullptr);

    // Shows the window; when the text or the banner could not be read, says so instead.
    void Execute();
    // Empty when the text and the banner were read.
    const std::string& LoadError() const { return error_; }

private:
    Messages& messages_;
    std::string error_;
    QLabel* Image1;
    QTextBrowser* RichEdit1;
};

}  // namespace kelvora::gui
