#pragma once

#include <QWidget>

class QLabel;

namespace kelvora::gui {

// Page "JaIniciado": a termination already stored; its reason, notice and date, and the choice
// between deleting it and seeing its calculation.
class TerminationExistingPage final : public QWidget {
    Q_OBJECT
public:
    explicit TerminationExistingPage(QWidget* parent = nullptr);

    // `notice` is hidden when empty.
    void Show(const QString& reason, const QString& notice, const QString& date);

signals:
    void deleteClicked();
    void calculateClicked();

private:
    QLabel* reason_;
    QLabel* notice_;
    QLabel* date_;
};

}  // namespace kelvora::gui
