#pragma once

#include <QDialog>

#include "payroll/History.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

class PageDisplay;

// "HISTÓRICO FINANCEIRO E TRABALHISTA" (also said inside the window, so it is never cut): two
// options (absences, advances) and "Visualizar", which shows the dated history of the current
// employee's contract in the document viewer.
class TfHistorico final : public QDialog {
    Q_OBJECT
public:
    TfHistorico(AppContext& context, PageDisplay& pages, QWidget* parent = nullptr);

    // Shows the window modally.
    void Execute();

public slots:
    void bPreviewClick();

private:
    AppContext& context_;
    PageDisplay& pages_;
    HistoryReport report_;

    QLabel* lbTitulo;
    QCheckBox* cbFaltas;
    QCheckBox* cbVales;
    QPushButton* bPreview;
    QPushButton* bFechar;
};

}  // namespace kelvora::gui
