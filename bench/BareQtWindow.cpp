// The references of the start-up bench: a bare Qt window, shown and closed at the first turn of
// the event loop, as "kelvora --sair-ao-mostrar" does with the main window. With "--texto" the
// window holds a line of text, so that the fonts are looked up as in any window that shows words:
// the share of the start that is no choice of this program's.

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(800, 600);
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--texto")) {
        auto* text = new QLabel(QStringLiteral("Kelvora - Orvalen"), &window);
        text->move(20, 20);
    }
    window.show();
    QTimer::singleShot(0, &application, &QApplication::quit);
    return application.exec();
}
