#pragma once

#include <QString>
#include <QWidget>

namespace kelvora::gui {

// A hatched panel with a caption that covers its parent whole (following its size), hiding what
// lies beneath until it is hidden.
class HatchedCover : public QWidget {
public:
    HatchedCover(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString caption_;
};

}  // namespace kelvora::gui
