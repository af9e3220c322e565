#include "app/Capturer.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "app/Screenshots.h"

namespace kelvora::gui {

void Capturer::Save(QWidget& window, const QString& name)
{
    QApplication::processEvents();
    if (SaveWindowPicture(window, folder_, name)) {
        std::fprintf(stderr, "salva: %s.png\n", qPrintable(name));
        saved_ << name;
    } else {
        std::fprintf(stderr, "falhou: %s.png\n", qPrintable(name));
        ++failures_;
    }
}

void Capturer::SaveModal(QDialog& dialog, const QString& name, int result)
{
    QTimer::singleShot(0, &dialog, [this, &dialog, name, result] {
        Save(dialog, name);
        dialog.done(result);
    });
}

void Capturer::WhenShown(const QString& objectName, std::function<void(QDialog&)> action)
{
    constexpr int kPatienceMs = 5000;
    // Owned by the application, so a timer whose window never came is not lost.
    auto* timer = new QTimer(QCoreApplication::instance());
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [this, timer, clock, objectName, action] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (modal && modal->objectName() == objectName && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            action(*modal);
            if (modal->isVisible()) modal->done(QDialog::Rejected);
        } else if (clock->elapsed() > kPatienceMs) {
            timer->stop();
            timer->deleteLater();
            std::fprintf(stderr, "falhou: a janela %s não apareceu\n", qPrintable(objectName));
            ++failures_;
        }
    });
    timer->start(10);
}

}  // namespace kelvora::gui
