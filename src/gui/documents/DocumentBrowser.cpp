#include "documents/DocumentBrowser.h"

#include <QFile>
#include <QTextDocument>

#include "common/Encoding.h"

namespace kelvora::gui {

DocumentBrowser::DocumentBrowser(QWidget* parent) : QTextBrowser(parent) {}

QVariant DocumentBrowser::loadResource(int type, const QUrl& name)
{
    if (type != QTextDocument::HtmlResource || !name.isLocalFile())
        return QTextBrowser::loadResource(type, name);
    QFile file(name.toLocalFile());
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    static const QByteArray utf8Mark("\xEF\xBB\xBF");
    if (bytes.startsWith(utf8Mark)) return QString::fromUtf8(bytes.mid(utf8Mark.size()));
    return QString::fromStdString(Cp1252ToUtf8(std::string_view(bytes.constData(), bytes.size())));
}

}  // namespace kelvora::gui
