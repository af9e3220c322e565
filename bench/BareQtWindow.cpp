// The reference of the start-up bench: a bare Qt window, shown and closed at the first turn of
// the event loop, as "kelvora --sair-ao-mostrar" does with the main window.

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(800, 600);
    window.show();
    QTimer::singleShot(0, &application, &QApplication::quit);
    return application.exec();
}
