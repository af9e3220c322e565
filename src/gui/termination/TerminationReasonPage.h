#pragma once

#include <QWidget>
#include <array>

class QCheckBox;
class QPushButton;

namespace kelvora::gui {

// Page "motiv": the reason of the termination, one box a reason (the flow keeps them exclusive),
// and "Avançar".
class TerminationReasonPage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kReasons = 12;  // the boxes cbMotivo1 to cbMotivo12, by reason number

    explicit TerminationReasonPage(QWidget* parent = nullptr);

    void EnableReason(int reason, bool enabled);
    // Checks `chosen` alone (0: none) and enables "Avançar" as told.
    void ShowChoice(int chosen, bool canAdvance);

signals:
    // A box was clicked; `checked` is its state after the click.
    void reasonClicked(int reason, bool checked);
    void advanceClicked();

private:
    std::array<QCheckBox*, kReasons + 1> boxes_{};  // 0 unused
    QPushButton* advance_;
};

}  // namespace kelvora::gui
