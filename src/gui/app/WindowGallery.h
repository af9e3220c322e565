#pragma once

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

class Capturer;
class TfHTMLViewer;
class TfMain;

// The task windows of "kelvora --capturas", opened as a user opens them from the main window
// (the employer selected, the employee with a contract): the employer, the employee and the list,
// the contract with its work card, the FGTS option, the monthly pay built with its FGTS
// breakdown, the occurrence map with the registration of a day, the advances, the history, the vacation,
// the thirteenth salary, the FGTS guide with its month, its list of employees and the guide shown, the
// termination, the forms with their parameters dialog, the tools and the backups.
// Adds a month of occurrences to the employee first. Each window is pictured and closed.
void CaptureTaskWindows(AppContext& context, TfHTMLViewer& viewer, TfMain& fMain, Capturer& capturer);

}  // namespace kelvora::gui
