#include "common/BgrColor.h"

namespace kelvora::gui {

QColor ColorFromBgr(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

}  // namespace kelvora::gui
