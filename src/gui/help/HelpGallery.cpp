#include "help/HelpGallery.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <cstdio>

#include "app/Capturer.h"
#include "app/TfMain.h"
#include "common/UrlOpener.h"
#include "help/HelpWindows.h"

namespace kelvora::gui {

namespace {

// Links are not opened while capturing.
class NoBrowser final : public UrlOpener {
public:
    void OpenUrl(const std::string& url) override { std::fprintf(stderr, "[link] %s\n", url.c_str()); }
};

void Click(QWidget& window, const char* name)
{
    if (auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name))) button->click();
}

void Press(QWidget& window, const char* name)
{
    QWidget* target = window.findChild<QWidget*>(QString::fromLatin1(name));
    if (!target) return;
    const QPointF point(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, point, target->mapToGlobal(point), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

}  // namespace

void CaptureHelpWindows(AppContext& context, TfHTMLViewer& viewer, TfMain& fMain, Capturer& capturer)
{
    NoBrowser browser;
    HelpWindows help(context, viewer, browser, fMain, [](const QString&) { return true; });
    // The welcome window is pictured from the centre; the main window's first-start check must
    // not bring it up in between.
    fMain.SetWelcomeAction({});

    capturer.WhenShown(QStringLiteral("fCentralAjuda"), [&capturer](QDialog& centre) {
        capturer.Save(centre, QStringLiteral("fCentralAjuda"));
        const auto picture = [&capturer](const char* name) {
            capturer.WhenShown(QLatin1String(name), [&capturer, name](QDialog& window) {
                capturer.Save(window, QLatin1String(name));
            });
        };
        picture("fLinks");
        Click(centre, "bLinks");
        picture("fOla");
        Click(centre, "bMensagem");
        picture("fCredInst");
        Click(centre, "bCredInst");
        capturer.WhenShown(QStringLiteral("fCreditos"), [&capturer](QDialog& about) {
            capturer.Save(about, QStringLiteral("fCreditos"));
            Press(about, "lbAutoria");
            Press(about, "lbAutor");
            capturer.Save(about, QStringLiteral("fCreditos-figura"));
        });
        Click(centre, "bSobre");
    });
    help.ShowHelpCentre();

    for (const char* name : {"fCentralAjuda", "fLinks", "fOla", "fCredInst", "fCreditos", "fCreditos-figura"}) {
        if (capturer.Saved().contains(QLatin1String(name))) continue;
        std::fprintf(stderr, "falhou: %s.png não foi salva\n", name);
        ++capturer.failures_;
    }
}

}  // namespace kelvora::gui
