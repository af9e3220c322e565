#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace kelvora {
struct TerminationResult;
}

namespace kelvora::gui {

// Page "calc": the calculation's summary list, the payment deadline, who keeps the 3,2 % fund,
// and the buttons of the termination's documents.
class TerminationCalculationPage final : public QWidget {
    Q_OBJECT
public:
    explicit TerminationCalculationPage(QWidget* parent = nullptr);

    // Shows `result`; the documents are enabled only for a calculation that went through.
    void Show(const TerminationResult& result);

signals:
    void trctClicked();
    void gpsClicked();
    void darfClicked();
    void fgtsClicked();
    void workCardClicked();
    void memoryClicked();
    void backClicked();

private:
    QLabel* salary_;
    QLabel* admission_;
    QLabel* separation_;
    QTableWidget* summary_;
    QLabel* deadline_;
    QLabel* note_;
    QLabel* fund_;
    QPushButton* trct_;
    QPushButton* gps_;
    QPushButton* darf_;
    QPushButton* fgts_;
    QPushButton* workCard_;
    QPushButton* memory_;
    QPushButton* back_;
};

}  // namespace kelvora::gui
