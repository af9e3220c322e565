#pragma once

#include <QWidget>

#include "payroll/MonthlyPay.h"

class QPushButton;

namespace kelvora::gui {

// The two rows of buttons at the pay window's foot: building, saving and deleting the sheet, its
// documents, and the windows that change the month's data. Each click is told to the flow; a
// document's button tells which document.
class PayButtonBar final : public QWidget {
    Q_OBJECT
public:
    explicit PayButtonBar(QWidget* parent = nullptr);

    void Show(const PaySheetView& view);

signals:
    void buildClicked();
    void saveClicked();
    void deleteClicked();
    // The receipt, the GPS, the DARF, the DAE or the calculation memory: the document's code and
    // its template.
    void documentClicked(const char* code, const char* templatePath);
    void fgtsClicked();
    void occurrencesClicked();
    void salaryChangesClicked();
    void advancesClicked();
    void helpClicked();
    void closeClicked();

private:
    QPushButton* bRec;
    QPushButton* bSave;
    QPushButton* bDel;
    QPushButton* bRecibo;
    QPushButton* bINSS;
    QPushButton* bIRPF;
    QPushButton* bFGTS;
    QPushButton* bDAE;
    QPushButton* bMemoria;
    QPushButton* bOcr;
    QPushButton* bAlt;
    QPushButton* bVale;
    QPushButton* bAjuda;
    QPushButton* bFechar;
};

}  // namespace kelvora::gui
