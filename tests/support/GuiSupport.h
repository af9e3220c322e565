#pragma once

#include <QApplication>
#include <QComboBox>
#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QtTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/BgrColor.h"
#include "common/ControlColours.h"
#include "common/PageDisplay.h"
#include "common/UrlOpener.h"
#include "occurrences/TfHCal.h"
#include "support/ContextFolder.h"

namespace kelvora::test {

// The page display of the windows, recording the pages asked for.
class RecordingPages final : public gui::PageDisplay {
public:
    void ShowPage(const std::string& relativePath) override { pages.push_back(relativePath); }
    std::vector<std::string> pages;
};

// The web-address opener, recording the addresses instead of starting a browser.
class RecordingUrls final : public gui::UrlOpener {
public:
    void OpenUrl(const std::string& url) override { urls.push_back(url); }
    std::vector<std::string> urls;
};

// A context over a fresh program folder (see ContextFolder) with what the registration windows
// take: the calendar popup, the page display and the URL opener. The work-card pictures the
// build drew are copied into the folder's "imagens".
struct WindowFixture : ContextFolder {
    explicit WindowFixture(DateTime now = EncodeDate(2011, 7, 5) + 0.5)
        : ContextFolder(now), calendar(clock, context->holidays)
    {
        const std::filesystem::path pictures = std::filesystem::path(KELVORA_APPDIR) / "imagens";
        std::filesystem::create_directories(paths.ImagesDir());
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(pictures, error))
            std::filesystem::copy_file(entry.path(), paths.ImagesDir() / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing, error);
    }

    gui::TfHCal calendar;
    RecordingPages pages;
    RecordingUrls urls;
};

// Types `text` into the widget key by key, accented letters included.
inline void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// Clicks the mouse where `control`'s centre lies in its window, as a user does: the click goes to
// the widget found at that point, which is not `control` when something covers it. Returns the
// widget that received the click.
inline QWidget* ClickAtCentre(QWidget* control)
{
    QWidget* window = control->window();
    const QPoint at = control->mapTo(window, control->rect().center());
    QWidget* hit = window->childAt(at);
    if (hit == nullptr) hit = window;
    QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(window, at));
    return hit;
}

// What choosing an item in a drop-down list does.
inline void ChooseItem(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Runs `action` on the window named `objectName` as soon as it is the active modal window
// (checked every 10 ms, for at most 5 seconds), from inside its modal loop.
inline void WhenShown(const QString& objectName, std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer;
    auto started = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, objectName, action, started] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == objectName && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            action(modal);
            // A check that failed inside the action may have left the window open: close it, so
            // the test ends with its failure instead of waiting for the user.
            if (QTest::currentTestFailed() && modal->isVisible())
                if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(QDialog::Rejected);
            return;
        }
        if (++*started > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

// The colour of the control's background, read from its picture away from the border and text.
inline QColor BackgroundOf(QWidget* control)
{
    const QImage picture = control->grab().toImage();
    return picture.pixelColor(picture.width() - 6, picture.height() / 2);
}

// The contrast ratio (1 to 21, as the web's accessibility rules count it) between the most common
// colour of `picture` (the background) and the colour farthest from it (the text's core).
inline double TextContrast(const QImage& picture)
{
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const auto ratio = [&](QColor a, QColor b) {
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y)];
    if (counts.empty()) return 0;
    QRgb background = counts.begin()->first;
    for (const auto& [colour, count] : counts)
        if (count > counts[background]) background = colour;
    double best = 1;
    for (const auto& [colour, count] : counts) best = std::max(best, ratio(QColor(background), QColor(colour)));
    return best;
}

// The visible texts, edits and buttons of `window` that come closer than `margin` pixels to its
// edges, by object name or text: a window whose text touches its frame looks unfinished.
inline QStringList ControlsTouchingTheEdges(QWidget& window, int margin)
{
    QStringList touching;
    const QRect inside = window.rect().adjusted(margin, margin, -margin, -margin);
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible()) continue;
        if (!qobject_cast<QLabel*>(control) && !qobject_cast<QAbstractButton*>(control)
            && !qobject_cast<QLineEdit*>(control) && !qobject_cast<QGroupBox*>(control))
            continue;
        const QRect area(control->mapTo(&window, QPoint(0, 0)), control->size());
        if (!inside.contains(area)) {
            QString name = control->objectName();
            if (name.isEmpty())
                if (auto* label = qobject_cast<QLabel*>(control)) name = label->text();
            if (name.isEmpty())
                if (auto* button = qobject_cast<QAbstractButton*>(control)) name = button->text();
            touching << name;
        }
    }
    return touching;
}

// The enabled buttons among `names` that do not wear the record windows' button colour.
inline QStringList ButtonsWithoutTheRowLook(QWidget& window, const QStringList& names)
{
    QStringList plain;
    for (const QString& name : names) {
        auto* button = window.findChild<QAbstractButton*>(name);
        if (!button || !button->isEnabled()) continue;
        if (!button->styleSheet().contains(gui::ColorFromBgr(gui::colours::kEnabledButton).name()))
            plain << name;
    }
    return plain;
}

}  // namespace kelvora::test
