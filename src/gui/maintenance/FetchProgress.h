#pragma once

#include <QString>

#include <atomic>
#include <functional>

#include "maintenance/TableUpdate.h"
#include "maintenance/VersionCheck.h"

class QWidget;

namespace kelvora::gui {

// Runs `work` on a thread of its own while the window shows a progress bar ("pdObter", `label`,
// from 0 to `maximum`) with "Cancelar", which sets the flag `work` watches. `work` moves the bar
// by setting `reached`. The window stays responsive meanwhile; returns when `work` ends.
void RunWithProgress(QWidget* parent, const QString& label, int maximum,
                     const std::function<void(const std::atomic<bool>& cancel, std::atomic<int>& reached)>& work);

// FetchTableFiles behind such a progress bar.
FetchedTables FetchWithProgress(QWidget* parent, const UpdateSettings& settings);

// FetchVersionText behind such a progress bar.
HttpTextResult FetchVersionWithProgress(QWidget* parent, const UpdateSettings& settings);

}  // namespace kelvora::gui
