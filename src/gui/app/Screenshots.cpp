/*
 * Saves PNG pictures of widgets, on request or when an environment variable asks for them.
 */
#include "app/Screenshots.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace kelvora::gui {

bool SaveWindowPicture(QWidget& window, const QString& folder, const QString& name)
{
    // mkpath also succeeds when the folder already exists. Only a failure to create it stops here
    // with false.
    if (!QDir().mkpath(folder)) return false;
    return window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")), "PNG");
}

void SaveWindowPictureIfAsked(QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("KELVORA_SCREENSHOTS");
    // The result is ignored; a picture that cannot be written does not disturb the caller.
    if (!folder.isEmpty()) SaveWindowPicture(window, folder, name);
}

}  // namespace kelvora::gui
