#include "documents/ViewerPageDisplay.h"

#include "documents/TfHTMLViewer.h"

namespace kelvora::gui {

void ViewerPageDisplay::ShowPage(const std::string& relativePath)
{
    viewer_.ShowDocumentModal(relativePath);
}

}  // namespace kelvora::gui
