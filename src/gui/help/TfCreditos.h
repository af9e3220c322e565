#pragma once

#include <QDialog>
#include <functional>
#include <random>
#include <string>

#include "app/AppPaths.h"
#include "help/HiddenPicture.h"

class QLabel;
class QTimer;

namespace kelvora {
class Messages;
}

namespace kelvora::gui {

// fCreditos, "Sobre o Aplicativo": the program's picture, the version line, the authorship,
// contact and rights lines and a short text on how the program came to be, read from the
// installed credits file. "FECHAR", Esc and Enter close. "Autoria:" and then the author's name,
// as the first two clicks, bring out a small picture that drifts over the window.
class TfCreditos final : public QDialog {
    Q_OBJECT
public:
    TfCreditos(const AppPaths& paths, Messages& messages, QWidget* parent = nullptr);

    void Execute();
    // Tests put their own draws: `random(n)` gives 0..n-1.
    void SetRandom(std::function<int(int)> random) { random_ = std::move(random); }

public slots:
    void done(int result) override;
    void Timer1Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // What each showing starts with: the panel hidden and still, the sequence at 0.
    void Activate();

    Messages& messages_;
    std::string error_;
    HiddenPictureSequence sequence_;
    PanelDrift drift_;
    std::mt19937 generator_;
    std::function<int(int)> random_;

    QLabel* lbAutoria;
    QLabel* lbAutor;
    QLabel* pnlFigura;  // the hidden picture
    QTimer* Timer1;     // its drift, 100 ms
};

}  // namespace kelvora::gui
