#pragma once

#include <QDialog>

#include "thirteenth/ThirteenthDocuments.h"
#include "thirteenth/ThirteenthSalary.h"

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

class DateFieldEdit;
class PageDisplay;
class TfHCal;

// "DÉCIMO TERCEIRO SALÁRIO": the summary of the years and the two instalments of the selected
// year, with their receipts and guides. Every rule is the core's ThirteenthSalary; this shows its
// view and hands it the user's clicks, keys and typed dates.
class TfDecimoTerceiroNew final : public QDialog {
    Q_OBJECT
public:
    TfDecimoTerceiroNew(AppContext& context, TfHCal& calendar, PageDisplay& pages, QWidget* parent = nullptr);

    // Shows the window modally on the summary of the current year.
    void Execute();
    // What Execute does before showing (tests and the window gallery show it themselves).
    void Activate();
    ThirteenthSalary& Thirteenth() { return thirteenth_; }

public slots:
    void reject() override;
    void bSalvarClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    AppContext& context_;
    TfHCal& calendar_;
    PageDisplay& pages_;
    ThirteenthSalary thirteenth_;
    ThirteenthDocumentInputs documentInputs_;  // gathered before each document; its fillers read it
    int shownPage_ = 0;
    bool rendering_ = false;

    QLabel* lbBanda;
    QTabWidget* pcPaginas;
    QTableWidget* gResumo;
    QLabel* lbBanda1;
    QLabel* lbBanda2;
    DateFieldEdit* edDataParc1;
    DateFieldEdit* edDataParc2;
    QLabel* lbNota1;
    QLabel* lbNota2;
    QLabel* pFerias;
    QLineEdit* edValorParc1;
    QLineEdit* edValorParc1b;
    QLineEdit* edBruto;
    QLineEdit* edValorParc2;
    QLineEdit* edINSS;
    QLineEdit* edINSSPat;
    QLineEdit* edIRRF;
    QLineEdit* edLiquido;
    QCheckBox* cbSemINSS;
    QLabel* lbGuias;
    QLabel* lbAjuste;
    QPushButton* bSalvar;
    QPushButton* bRecibo1;
    QPushButton* bRecibo2;
    QPushButton* bMemoria;
    QPushButton* bGPS;
    QPushButton* bDARF;
    QPushButton* bFechar;

    QWidget* BuildSummaryPage();
    QWidget* BuildFirstPage();
    QWidget* BuildSecondPage();
    void PageChanged(int index);
    void SummaryRowChanged();
    // The typed dates that differ from the record are left (their exit logic runs).
    bool CommitDates();
    void PickDate(int instalment);
    void ShowDocument(const char* code, const char* templatePath);
    void Render();
    void RenderSummary();
};

}  // namespace kelvora::gui
