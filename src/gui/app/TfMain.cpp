#include "app/TfMain.h"

namespace kelvora::gui {

TfMain::TfMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("fMain");
    setWindowTitle(QStringLiteral("Kelvora - Orvalen"));
    resize(800, 600);
}

}  // namespace kelvora::gui
