#pragma once

#include <QColor>

namespace kelvora::gui {

// The windows' colours are given as the platform's BGR integers (0x00BBGGRR).
QColor ColorFromBgr(int bgr);

}  // namespace kelvora::gui
