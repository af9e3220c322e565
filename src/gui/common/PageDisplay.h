#pragma once

#include <string>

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

}  // namespace kelvora::gui
