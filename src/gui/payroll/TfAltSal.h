#pragma once

#include <QDialog>
#include <string>

#include "payroll/AdvancesAndChanges.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableWidget;

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

class PageDisplay;
class TfCTPS1;
class TfDetalheOcorr;

// "ADIANTAMENTOS E ALTERAÇÕES SALARIAIS": the salary changes ("ALT") or the advances ("ADN") of
// the current employee as a list of dates and amounts, with new, edit and delete through the
// value window, the work-card annotation of a change and the receipt of an advance. The mode is
// kept between openings: it starts as "ALT" and stays what the last caller asked for.
class TfAltSal final : public QDialog {
    Q_OBJECT
public:
    TfAltSal(AppContext& context, TfDetalheOcorr& detail, TfCTPS1& workCard, PageDisplay& pages,
             QWidget* parent = nullptr);

    // Shows the window modally in the mode kept.
    void Execute();
    // Keeps `mode` ("ALT" salary changes, anything else advances), then shows the window.
    void ExecuteMode(const std::string& mode);
    const std::string& Mode() const { return mode_; }

private:
    void SwitchMode(AltSalMode mode);
    void FillList();
    void SelectRow(int row);
    void RefreshPanels();
    void RefreshButtons();
    void bNewClick();
    void bEditClick();
    void bDelClick();
    void bCTPSClick();
    void bReciboClick();
    void RunDetail();

    AppContext& context_;
    TfDetalheOcorr& detail_;
    TfCTPS1& workCard_;
    PageDisplay& pages_;
    std::string mode_ = "ALT";
    AltSalMode current_ = AltSalMode::SalaryChanges;

    QLabel* lbNome;
    QLabel* lbAdmissao;
    QLabel* lbSalInicial;
    QLabel* lbSalAtual;
    QHBoxLayout* modeRow_;
    QPushButton* bAlt;
    QPushButton* bVale;
    QTableWidget* gdLista;
    QPushButton* bNew;
    QPushButton* bEdit;
    QPushButton* bDel;
    QPushButton* bCTPS;
    QPushButton* bRecibo;
    QPushButton* bFechar;
};

}  // namespace kelvora::gui
