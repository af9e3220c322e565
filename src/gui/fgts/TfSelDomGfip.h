#pragma once

#include <QDialog>
#include <vector>

#include "fgts/GfipSelection.h"

class QListWidget;

namespace kelvora::gui {

// "RELAÇÃO DE EMPREGADOS": the employees of the FGTS guide, in the order the core sorted them,
// with check boxes; the entries that cannot be checked are greyed. "Confirmar" (Enter) keeps the
// marks, "Cancelar" (Esc) gives up.
class TfSelDomGfip final : public QDialog {
    Q_OBJECT
public:
    explicit TfSelDomGfip(QWidget* parent = nullptr);

    // Shows `entries`; on "Confirmar" their `checked` are the marks left by the user. False when
    // cancelled (the entries are then unchanged).
    bool Execute(std::vector<GfipEntry>& entries);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QListWidget* lbEmpregados_;
};

}  // namespace kelvora::gui
