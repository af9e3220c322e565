#pragma once

#include <QMainWindow>

namespace kelvora::gui {

// The program's main window. For now it only carries the title; the task buttons come with the
// application shell.
class TfMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfMain(QWidget* parent = nullptr);
};

}  // namespace kelvora::gui
