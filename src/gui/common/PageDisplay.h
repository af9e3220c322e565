#pragma once

#include <string>

class QWidget;

namespace kelvora {
class DocumentService;
class Messages;
}

namespace kelvora::gui {

// Shows a help page or a document of the installation ("help/TextoCEI.html",
// "modelos/ContratoTrab.html") to the user; the caller has set the document code, if any.
// The windows ask through this, so the program can show pages in its document viewer and tests
// can record what was asked.
class PageDisplay {
public:
    virtual ~PageDisplay() = default;
    virtual void ShowPage(const std::string& relativePath) = 0;
};

// A plain viewer: prepares the page with the document service, shows it read-only in a modal
// window with "Fechar", and clears the document code afterwards. A page that cannot be prepared
// is reported through the messages and nothing is shown.
class TextBrowserPageDisplay final : public PageDisplay {
public:
    TextBrowserPageDisplay(DocumentService& documents, Messages& messages, QWidget* parent);
    void ShowPage(const std::string& relativePath) override;

private:
    DocumentService& documents_;
    Messages& messages_;
    QWidget* parent_;
};

}  // namespace kelvora::gui
