#pragma once

#include <QTextBrowser>

namespace kelvora::gui {

// The viewer's browser. Pages on disk are Windows-1252, as the templates are, whatever their
// meta tag says (a file that starts with a UTF-8 byte-order mark is read as UTF-8); the text is
// converted by the core's one converter. Other resources (pictures) load as usual.
class DocumentBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit DocumentBrowser(QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;
};

}  // namespace kelvora::gui
