#include <QApplication>

#include "app/TfMain.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    kelvora::gui::TfMain fMain;
    fMain.show();
    return application.exec();
}
