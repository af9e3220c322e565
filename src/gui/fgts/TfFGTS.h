#pragma once

#include <QDialog>
#include <array>

#include "fgts/FgtsBreakdown.h"

class QLabel;

namespace kelvora::gui {

// "FGTS ": how the pay calculation reached the month's FGTS deposit, eight read-only amounts.
// "Fechar", Enter or Escape close it.
class TfFGTS final : public QDialog {
    Q_OBJECT
public:
    explicit TfFGTS(QWidget* parent = nullptr);

    // Fills the amounts ("%.2n").
    void SetBreakdown(const FgtsBreakdown& breakdown);
    // SetBreakdown and show modally.
    void ShowBreakdown(const FgtsBreakdown& breakdown);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::array<QLabel*, 8> amounts_{};
    std::array<QLabel*, 2> extraCaptions_{};  // indemnity fund and total, shown from 2015-10
    std::array<QLabel*, 2> extraAmounts_{};
};

}  // namespace kelvora::gui
