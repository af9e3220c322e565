#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <random>

#include "app/MainActivation.h"

class QAbstractButton;
class QLabel;
class QPushButton;
class QTimer;

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

class AgendaPanel;
class TfHTMLViewer;

// fMain, the main window: the current employer and employee, the fourteen task buttons with
// their letter keys, the help and close buttons. Every activation (at start, and after each
// modal task window or message of the main window closes) re-reads the configuration and the
// selection. Two timers: the
// welcome check and the occasional offer of the version check.
class TfMain : public QMainWindow {
    Q_OBJECT
public:
    TfMain(AppContext& context, TfHTMLViewer& fHTMLViewer, QWidget* parent = nullptr);

    // The activation steps; main runs it once the window is shown, and it runs again after each
    // task window or message of the main window closes (an access refusal, the update prompt).
    // The messages the activation shows itself (the experience reminder, a failed write) do not
    // run it again, or it would show them without end. It arms the welcome timer.
    void FormActivate();

    // What decides the update prompt; tests put their own. `online`: whether the computer is
    // online; `draw`: a whole number from 0 to 99.
    void SetOnlineCheck(std::function<bool()> online) { online_ = std::move(online); }
    void SetDraw(std::function<int()> draw) { draw_ = std::move(draw); }

    // The window a task button opens, run after the task's access check passed; the activation
    // follows when it closes. A task without one says it is not in this version. Tag 15 is
    // "[O] OUTRO".
    void SetTaskAction(int tag, std::function<void()> action);
    // The help centre (" Ajuda" and F1) and the welcome window (the welcome check, while
    // "MostraBoasVindas" asks for it); empty until the help windows are made.
    void SetHelpAction(std::function<void()> action) { helpAction_ = std::move(action); }
    void SetWelcomeAction(std::function<void()> action) { welcomeAction_ = std::move(action); }

    // Ends the program after a restore of the data: the main window closes and is not activated
    // again, so nothing reads the tables that were replaced.
    void EndProgram();

    // The configuration values of the last activation (the update client reads URL0, URL1 and
    // the install key from here).
    const MainSettings& Settings() const { return settings_; }
    // "O que vence", beside the buttons; refreshed at each activation.
    AgendaPanel* Agenda() const { return agendaPanel_; }
    // Selects employee `employeeId` (when another) and opens the window of task `tag`.
    void OpenTaskFor(int tag, int employeeId);
    QTimer* Timer1;  // welcome check, 100 ms, armed by each activation
    QTimer* Timer2;  // update prompt, 50 ms, armed by the welcome check

public slots:
    void Timer1Timer();
    void Timer2Timer();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildHeader(QWidget* panel);
    void BuildTaskButtons(QWidget* panel);
    void BuildFooter(QWidget* panel);
    void AddAgendaPanel();
    void ApplyHeader(const HeaderCaptions& header);
    void TaskClick(int tag);
    void LetterClick(QAbstractButton* letter);
    void bSelClick();
    void ShowHelpCentre();
    void ShowQuestionsAndAnswers();
    void NotAvailable();

    AppContext& context_;
    TfHTMLViewer& fHTMLViewer_;
    std::mt19937 random_;
    std::function<bool()> online_;
    std::function<int()> draw_;
    std::array<std::function<void()>, 16> taskActions_{};  // by Tag; empty = not in this version
    std::function<void()> helpAction_;
    std::function<void()> welcomeAction_;
    MainSettings settings_;
    bool placed_ = false;
    bool ending_ = false;  // EndProgram was called

    QWidget* Panel1;
    AgendaPanel* agendaPanel_;
    QPushButton* lbEmp;
    QPushButton* lbDom;
    QPushButton* bSel;
    QLabel* pRescind;
    QLabel* Image1;  // the banner: a click toggles whether bSel is enabled
    QLabel* lbVers;
    QPushButton* bAjuda;
    QPushButton* bFechar;
    std::array<QPushButton*, 15> TaskButtons{};  // index 1..14 by Tag; 0 unused
};

}  // namespace kelvora::gui
