#pragma once

#include <QWidget>

#include "payroll/MonthlyPay.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace kelvora::gui {

class HatchedCover;

// The panel beside the lines ("pImpostos"): the month's INSS with the GILRAT, the INSS on the
// vacation (covered without a vacation in the month), the income tax, and the transport voucher
// paid in cash with its receipt. Its heading recalculates; the covers hide it while no sheet is
// stored.
class PayTaxDetailsPanel final : public QWidget {
    Q_OBJECT
public:
    explicit PayTaxDetailsPanel(QWidget* parent = nullptr);

    void Show(const PaySheetView& view);
    // The fares field shows `text` again (a refused typing is undone).
    void ResetCashFares(const QString& text);

signals:
    void recalculateClicked();
    void cashFaresEdited(const QString& text);
    void voucherReceiptClicked();

private:
    void AddInssTables(QVBoxLayout* column);
    void AddIncomeTax(QVBoxLayout* column);
    void AddCashVoucher(QVBoxLayout* column);

    QPushButton* Panel7;
    QLabel* lbDomINSSBase; QLabel* lbDomINSSAliq; QLabel* lbDomINSS;
    QLabel* lbEmpINSSBase; QLabel* lbEmpINSSAliq; QLabel* lbEmpINSS;
    QLabel* lbGilratCaption; QLabel* lbGilratBase; QLabel* lbGilratAliq; QLabel* lbGilrat;
    QLabel* lbDomFerBase; QLabel* lbDomFerAliq; QLabel* lbDomFer;
    QLabel* lbEmpFerBase; QLabel* lbEmpFerAliq; QLabel* lbEmpFer;
    QLabel* lbTotINSS;
    QLabel* lbIRPFBase; QLabel* lbIRPFAliq; QLabel* lbIRPFDed; QLabel* lbIRPF; QLabel* lbTotIRPF;
    QLineEdit* edPassagens;         // the month's transport fares paid in cash
    QLabel* lbPassagensEmpregador;  // the employer's part of them
    QPushButton* bReciboVT;         // "Recibo VT": the cash voucher's receipt
    HatchedCover* pCapaImp;         // over the panel while no sheet is stored
    HatchedCover* pHideFer;         // over the vacation section without a vacation in the month
};

}  // namespace kelvora::gui
