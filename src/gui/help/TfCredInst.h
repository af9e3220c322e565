#pragma once

#include <QDialog>
#include <string>

#include "app/AppPaths.h"

namespace kelvora {
class Messages;
}

namespace kelvora::gui {

// fCredInst, "CRÉDITOS INSTITUCIONAIS": the program's picture and the five roles of the
// institution, each with the name of who holds it, read from the installed credits file.
// "FECHAR" or Esc closes.
class TfCredInst final : public QDialog {
    Q_OBJECT
public:
    TfCredInst(const AppPaths& paths, Messages& messages, QWidget* parent = nullptr);
    void Execute();

private:
    Messages& messages_;
    std::string error_;
};

}  // namespace kelvora::gui
