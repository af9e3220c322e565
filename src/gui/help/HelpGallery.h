#pragma once

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

class Capturer;
class TfHTMLViewer;
class TfMain;

// The help windows of "kelvora --capturas", opened from the help centre as a user opens them:
// the centre, the links, the welcome message, the institutional credits, and About before and
// after its hidden picture came out. Links are recorded, not opened. Each window is pictured
// and closed.
void CaptureHelpWindows(AppContext& context, TfHTMLViewer& viewer, TfMain& fMain, Capturer& capturer);

}  // namespace kelvora::gui
