#pragma once

#include "common/PageDisplay.h"

namespace kelvora::gui {

class TfHTMLViewer;

// Pages asked for by the record windows, shown in the program's document viewer.
class ViewerPageDisplay final : public PageDisplay {
public:
    explicit ViewerPageDisplay(TfHTMLViewer& viewer) : viewer_(viewer) {}
    void ShowPage(const std::string& relativePath) override;

private:
    TfHTMLViewer& viewer_;
};

}  // namespace kelvora::gui
