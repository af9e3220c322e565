#pragma once

#include <QColor>
#include <QObject>
#include <functional>
#include <set>
#include <vector>

class QWidget;

namespace kelvora::gui {

// The colours of the record windows (the platform's BGR values of the designed windows).
namespace colours {
inline constexpr int kWhite = 16777215;
inline constexpr int kLocked = 14145495;      // locked edits
inline constexpr int kFocused = 65535;        // the edit with the focus, while unlocked (yellow)
inline constexpr int kEnabledButton = 15269864;
inline constexpr int kNavy = 0x800000;
inline constexpr int kMaroon = 0x000080;
inline constexpr int kRed = 0x0000FF;
inline constexpr int kBlack = 0;
inline constexpr int kSilver = 0xC0C0C0;
}  // namespace colours

// Paints the control's background and text (bold unless told otherwise).
void PaintControl(QWidget* control, int backgroundBgr, int textBgr, bool bold = true);

// A required control left empty: red with white text.
void PaintRequiredMark(QWidget* control);

// The bottom-row buttons of a record window: the enabled ones in the button colour, the
// disabled ones in the window's colour.
void PaintButtonRow(const std::vector<QWidget*>& buttons);

// The lock colours of a record window's edits and combo boxes: locked grey with maroon text,
// unlocked white with navy text; while unlocked, the control with the focus turns yellow with
// navy text, and white with black text when it loses the focus. A required control found empty
// stays red through focus changes (with a yellow frame while it has the focus) until it holds a
// text, typed or filled by the program.
class LockColours : public QObject {
    Q_OBJECT
public:
    explicit LockColours(QObject* parent = nullptr);

    void SetControls(std::vector<QWidget*> controls);
    void Apply(bool unlocked);

    // The red mark of a required control left empty, and its removal.
    void MarkRequired(QWidget* control);
    void Unmark(QWidget* control);
    void ClearMarks();
    bool Marked(QWidget* control) const { return marked_.count(control) > 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint(QWidget* control, bool focused);

    std::vector<QWidget*> controls_;
    std::set<QWidget*> marked_;
    std::set<QWidget*> watched_;  // controls whose text changes are followed
    bool unlocked_ = false;
};

}  // namespace kelvora::gui
