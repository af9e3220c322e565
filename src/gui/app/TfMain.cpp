/*
 * The program's main window: a fixed panel of header, task and letter buttons centred in the
 * client area, with the agenda docked on the right. Each click runs the action registered for its
 * tag through SetTaskAction, then calls FormActivate, which rereads the data, rebuilds the header
 * and starts a timer chain. Timer1 waits 100 ms and offers the welcome window, then starts Timer2,
 * which waits 50 ms and may offer an update check. EndProgram sets ending_ and stops both timers,
 * so no later activation or prompt runs after the window closes.
 */
#include "app/TfMain.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <vector>

#include "app/AgendaPanel.h"
#include "app/AppContext.h"
#include "app/ConfigurationFile.h"
#include "app/MainTasks.h"
#include "app/NetworkWatch.h"
#include "app/Version.h"
#include "common/BgrColor.h"
#include "documents/TfHTMLViewer.h"
#include "maintenance/BusyCursor.h"
#include "maintenance/FetchProgress.h"
#include "maintenance/VersionCheck.h"
#include "common/UrlOpener.h"

namespace kelvora::gui {

namespace {

constexpr int kPanelWidth = 740;
constexpr int kPanelHeight = 512;
constexpr int kPanelBgr = 15331573;  // the cream of the message box
constexpr int kRescindBgr = 0x0000FF;  // red

// The task buttons below the header, by Tag: object name and caption.
struct TaskButtonDef {
    int tag;
    const char* name;
    const char* caption;
};
// Twelve rows, tags 3 to 14 in screen order. Tags 1 and 2 are the header buttons made in
// BuildHeader.
constexpr TaskButtonDef kTaskButtons[] = {
    {3, "LbSpeedButton4", "   CONTRATAÇÃO DO EMPREGADO"},
    {4, "LbSpeedButton8", "   AFASTAMENTOS E OUTRAS OCORRÊNCIAS"},
    {5, "LbSpeedButton5", "   PAGAMENTOS MENSAIS"},
    {6, "LbSpeedButton6", "   FÉRIAS"},
    {7, "LbSpeedButton7", "   DÉCIMO-TERCEIRO SALÁRIO"},
    {8, "LbSpeedButton9", "   AVISO PRÉVIO E RESCISÃO DE CONTRATO"},
    {9, "btAltSal", "   ADIANTAMENTOS E ALTERAÇÕES SALARIAIS"},
    {10, "bRecomenda", "   HISTÓRICO DE MOVIMENTAÇÕES"},
    {11, "LbSpeedButton12", "   FGTS - GUIAS E OPÇÃO"},
    {12, "LbSpeedButton1", "   FORMULÁRIOS E RECIBOS"},
    {13, "LbSpeedButton11", "   PERGUNTAS E RESPOSTAS"},
    {14, "LbSpeedButton13", "   FERRAMENTAS E CONFIGURAÇÕES"},
};

const char* const kTaskStyle =
    "QPushButton { text-align: left; font-weight: bold; color: #102A5C; background: #E4ECF7;"
    " border: 1px solid #8FA6C8; border-radius: 3px; padding-left: 4px; }"
    "QPushButton:hover { background: #CADCF3; }"
    "QPushButton:pressed { background: #A9C4EA; }"
    "QPushButton:disabled { color: #7A7A7A; background: #ECECEC; border-color: #BBBBBB; }";
const char* const kHeaderStyle =
    "QPushButton { text-align: left; font-weight: bold; font-size: 11pt; color: #7A1010;"
    " background: white; border: 1px solid #8FA6C8; border-radius: 3px; padding-left: 4px; }"
    "QPushButton:hover { background: #FFF6E0; }"
    "QPushButton:disabled { color: #7A7A7A; background: #F2F2F2; }";
const char* const kLetterStyle =
    "QPushButton { font-weight: bold; color: black; background: silver; border: 1px solid gray;"
    " border-radius: 3px; }"
    "QPushButton:pressed { background: darkgray; }";

// The seed mixes the low and high 32 bits of the system clock with two values from the random
// device when one is available. The generator drives the update-prompt draw and is passed to the
// activation.
std::mt19937 SeededGenerator()
{
    const auto now = static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
    std::vector<std::uint32_t> seed{static_cast<std::uint32_t>(now),
                                    static_cast<std::uint32_t>(now >> 32)};
    try {
        std::random_device device;
        seed.push_back(device());
        seed.push_back(device());
    } catch (...) {
        // No random device: the clock alone seeds the generator.
    }
    std::seed_seq sequence(seed.begin(), seed.end());
    return std::mt19937(sequence);
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const char* style, QRect geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setStyleSheet(QLatin1String(style));
    button->setGeometry(geometry);
    // TabFocus lets a button take focus only by the Tab key, not by a click.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

}  // namespace

TfMain::TfMain(AppContext& context, TfHTMLViewer& fHTMLViewer, QWidget* parent)
    : QMainWindow(parent),
      context_(context),
      fHTMLViewer_(fHTMLViewer),
      random_(SeededGenerator()),
      online_(ComputerIsOnline)
{
    // Each call draws a uniform integer from 0 to 99 inclusive.
    draw_ = [this] { return std::uniform_int_distribution<int>(0, 99)(random_); };
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(QStringLiteral("Kelvora - Orvalen"));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    Panel1 = new QWidget(client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(30, 30, kPanelWidth, kPanelHeight);
    QPalette palette = Panel1->palette();
    palette.setColor(QPalette::Window, ColorFromBgr(kPanelBgr));
    Panel1->setPalette(palette);
    Panel1->setAutoFillBackground(true);

    // BuildHeader must come first, because BuildTaskButtons places the [A] and [B] letters at the
    // y of TaskButtons[1] and [2], which are set there.
    BuildHeader(Panel1);
    BuildTaskButtons(Panel1);
    BuildFooter(Panel1);
    // 60 pixels leave a 30-pixel margin on each side of the 740 × 512 panel, giving 800 × 572.
    setMinimumSize(kPanelWidth + 60, kPanelHeight + 60);
    resize(kPanelWidth + 60, kPanelHeight + 60);
    AddAgendaPanel();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    // Both timers are single-shot. Each FormActivate restarts Timer1, and Timer1 starts Timer2, so
    // the chain runs once per activation.
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TfMain::Timer1Timer);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setSingleShot(true);
    Timer2->setInterval(50);
    connect(Timer2, &QTimer::timeout, this, &TfMain::Timer2Timer);
}

void TfMain::AddAgendaPanel()
{
    agendaPanel_ = new AgendaPanel(context_, fHTMLViewer_, this);
    auto* dock = new QDockWidget(this);
    dock->setObjectName(QStringLiteral("dAgenda"));
    dock->setTitleBarWidget(new QWidget(dock));
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setWidget(agendaPanel_);
    addDockWidget(Qt::RightDockWidgetArea, dock);
    connect(agendaPanel_, &AgendaPanel::taskRequested, this, &TfMain::OpenTaskFor);
    // The buttons keep their room; the panel is beside them.
    const int extra = agendaPanel_->minimumWidth();
    const QSize before = size();  // a larger minimum grows the window by itself
    setMinimumSize(minimumWidth() + extra, minimumHeight());
    resize(before.width() + extra, before.height());
}

void TfMain::OpenTaskFor(int tag, int employeeId)
{
    // The selection changes only when another employee is asked for and is found in tblDOM. If
    // Locate fails, the task still runs on the employee already selected.
    if (employeeId != context_.selection.CurrentEmployee
        && context_.DM.tblDOM.Locate("ID", {Value::Int(employeeId)})) {
        context_.selection.SelectEmployee();
        FormActivate();
    }
    TaskClick(tag);
}

void TfMain::BuildHeader(QWidget* panel)
{
    lbEmp = MakeButton(panel, QStringLiteral("lbEmp"), QStringLiteral("--EMPREGADOR"), kHeaderStyle,
                       QRect(54, 10, 676, 30));
    lbDom = MakeButton(panel, QStringLiteral("lbDom"), QStringLiteral("--EMPREGADO"), kHeaderStyle,
                       QRect(54, 44, 676, 30));
    TaskButtons[1] = lbEmp;
    TaskButtons[2] = lbDom;
    // bSel sits over the right end of the employee row. It stays hidden until ApplyHeader shows
    // it.
    bSel = MakeButton(panel, QStringLiteral("bSel"), QStringLiteral("[O] OUTRO"), kLetterStyle,
                      QRect(630, 44, 100, 30));
    bSel->setProperty("Tag", kOtherEmployeeTag);
    bSel->hide();
    connect(bSel, &QPushButton::clicked, this, &TfMain::bSelClick);

    pRescind = new QLabel(QStringLiteral("CONT. INATIVO"), panel);
    pRescind->setObjectName(QStringLiteral("pRescind"));
    pRescind->setAlignment(Qt::AlignCenter);
    pRescind->setAutoFillBackground(true);
    QPalette red = pRescind->palette();
    red.setColor(QPalette::Window, ColorFromBgr(kRescindBgr));
    red.setColor(QPalette::WindowText, Qt::white);
    pRescind->setPalette(red);
    QFont bold = pRescind->font();
    bold.setBold(true);
    pRescind->setFont(bold);
    // The inactive-contract label is hidden until an activation reports a locked contract;
    // ApplyHeader then moves it to the right end of the employee row.
    pRescind->setGeometry(0, lbDom->y() + 9, 120, 14);
    pRescind->hide();
}

void TfMain::BuildTaskButtons(QWidget* panel)
{
    // The letters of the header rows: "[A]" the employer, "[B]" the employee.
    for (int tag : {1, 2}) {
        // A header row's letter follows its tag: tag 1 gives 'A' and tag 2 gives 'B'.
        const QChar letter(QLatin1Char(char('A' + tag - 1)));
        auto* button = MakeButton(panel, QStringLiteral("bLetra") + letter,
                                  QStringLiteral("[%1]").arg(letter), kLetterStyle,
                                  QRect(10, TaskButtons[tag]->y(), 40, 30));
        connect(button, &QPushButton::clicked, this, [this, button] { LetterClick(button); });
    }
    // Rows start at 88 and step by 30. The twelfth starts at 418 and ends at 444 with its 26-pixel
    // height, the same bottom as the 356-pixel image that starts at 88.
    int top = 88;
    for (const TaskButtonDef& def : kTaskButtons) {
        QPushButton* task = MakeButton(panel, QLatin1String(def.name), QString::fromUtf8(def.caption),
                                       kTaskStyle, QRect(294, top, 436, 26));
        TaskButtons[def.tag] = task;
        // Tag 3 gives "[C]" and tag 14 gives "[N]". LetterClick reads the tag back from this
        // caption.
        const QChar letter(QLatin1Char(char('A' + def.tag - 1)));
        auto* button = MakeButton(panel, QStringLiteral("bLetra") + letter,
                                  QStringLiteral("[%1]").arg(letter), kLetterStyle,
                                  QRect(250, top, 40, 26));
        connect(button, &QPushButton::clicked, this, [this, button] { LetterClick(button); });
        top += 30;
    }
    // Every tag from kFirstTaskTag to kLastTaskTag must already have a button in TaskButtons by
    // this point.
    for (int tag = kFirstTaskTag; tag <= kLastTaskTag; ++tag) {
        TaskButtons[tag]->setProperty("Tag", tag);
        connect(TaskButtons[tag], &QPushButton::clicked, this, [this, tag] { TaskClick(tag); });
    }

    Image1 = new QLabel(panel);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(10, 88, 230, 356);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setWordWrap(true);
    Image1->setStyleSheet(QStringLiteral(
        "QLabel { color: white; border-radius: 6px; background: qlineargradient(x1:0, y1:0, x2:0,"
        " y2:1, stop:0 #1E4F91, stop:1 #0B2547); }"));
    Image1->setText(QStringLiteral(
        "<div style='font-size:30pt; font-weight:bold;'>Kelvora</div>"
        "<div style='font-size:11pt;'>&nbsp;</div>"
        "<div style='font-size:11pt;'>Assistente do<br>empregador doméstico</div>"
        "<div style='font-size:11pt;'>&nbsp;</div>"
        "<div style='font-size:9pt;'>Folha de pagamento, férias,<br>13º salário, rescisão<br>e documentos</div>"));
    // The filter lets a click on the image toggle bSel's enabled state (see eventFilter).
    Image1->installEventFilter(this);
}

void TfMain::BuildFooter(QWidget* panel)
{
    lbVers = new QLabel(QString::fromStdString(VersionCaption()), panel);
    lbVers->setObjectName(QStringLiteral("lbVers"));
    lbVers->setGeometry(10, 472, 300, 28);
    QFont bold = lbVers->font();
    bold.setBold(true);
    lbVers->setFont(bold);

    bAjuda = MakeButton(panel, QStringLiteral("bAjuda"), QStringLiteral(" Ajuda"), kLetterStyle,
                        QRect(500, 468, 110, 32));
    connect(bAjuda, &QPushButton::clicked, this, &TfMain::ShowHelpCentre);
    bFechar = MakeButton(panel, QStringLiteral("bFechar"), QStringLiteral("Fechar"), kLetterStyle,
                         QRect(620, 468, 110, 32));
    connect(bFechar, &QPushButton::clicked, this, &QWidget::close);
}

void TfMain::FormActivate()
{
    // After EndProgram no activation runs, so closing windows cannot restart the timers.
    if (ending_) return;
    // The large tables the start left on disk are read now the window is up (the agenda needs
    // them); a damaged file the user would not have rebuilt ends the program, as at its start.
    if (!context_.DM.ReadDeferredTables()) {
        EndProgram();
        return;
    }
    // The callback lets ActivateMainWindow update the header during activation, before it returns
    // the final captions applied next.
    const ActivationOutcome outcome = ActivateMainWindow(
        context_, random_, [this](const HeaderCaptions& header) { ApplyHeader(header); });
    settings_ = outcome.settings;
    ApplyHeader(outcome.header);
    pRescind->setVisible(outcome.contractLocked);
    agendaPanel_->Refresh();
    // A configuration write failure is reported once here. Timer1Timer then ignores the same
    // error.
    if (!outcome.writeError.empty()) context_.messages.ShowMsg(outcome.writeError);
    Timer1->start();
}

void TfMain::ApplyHeader(const HeaderCaptions& header)
{
    lbEmp->setText(QString::fromStdString(header.employer));
    lbDom->setText(QString::fromStdString(header.employee));
    lbDom->setEnabled(header.employeeEnabled);
    bSel->setVisible(header.otherVisible);
    // With bSel shown, the employee row gives up the button's width plus 4. With the 676-pixel
    // employer row and the 100-pixel button, it becomes 572 pixels.
    lbDom->resize(lbEmp->width() - (header.otherVisible ? bSel->width() + 4 : 0), lbDom->height());
    // The label sits 8 pixels inside the row's right end. With bSel shown its x is 54 + 572 − 120
    // − 8 = 498, otherwise 602.
    pRescind->move(lbDom->x() + lbDom->width() - pRescind->width() - 8, lbDom->y() + 9);
    pRescind->raise();
}

void TfMain::SetTaskAction(int tag, std::function<void()> action)
{
    // Actions for tags outside kFirstTaskTag to kOtherEmployeeTag are dropped without notice.
    if (tag >= kFirstTaskTag && tag <= kOtherEmployeeTag) taskActions_[tag] = std::move(action);
}

void TfMain::TaskClick(int tag)
{
    // Access is checked before any action, including tag 13.
    if (!PassTaskAccess(tag, context_.selection, context_.messages)) {
        // The refusal was a message; as it closes the main window is active again.
        FormActivate();
        return;
    }
    if (tag == 13) {
        ShowQuestionsAndAnswers();
    } else if (taskActions_[tag]) {
        // Task windows are modal, so FormActivate runs after the window closes and shows any
        // changes it made.
        taskActions_[tag]();
        FormActivate();
    } else {
        NotAvailable();  // the task windows come with later versions
    }
}

void TfMain::LetterClick(QAbstractButton* letter)
{
    const int tag = TagForLetterCaption(letter->text().toStdString());
    // Only task tags are accepted here. The "other employee" button has its own handler,
    // bSelClick.
    if (tag >= kFirstTaskTag && tag <= kLastTaskTag) TaskClick(tag);
}

void TfMain::bSelClick()
{
    if (!taskActions_[kOtherEmployeeTag]) {
        NotAvailable();
        return;
    }
    taskActions_[kOtherEmployeeTag]();
    FormActivate();
}

void TfMain::ShowHelpCentre()
{
    bAjuda->setDown(false);
    if (!helpAction_) {
        NotAvailable();
        return;
    }
    helpAction_();
    FormActivate();
}

void TfMain::ShowQuestionsAndAnswers()
{
    // The main window is reactivated only when the document was shown.
    if (fHTMLViewer_.ShowDocumentModal("help\\NewFAQ1.html")) FormActivate();
}

void TfMain::NotAvailable()
{
    context_.messages.ShowMsg(std::string(kNotAvailableMessage));
    FormActivate();
}

void TfMain::Timer1Timer()
{
    Timer1->stop();
    // TakeWelcomeFlag reads the flag from the configuration file; while no welcome action is set,
    // the window is never shown.
    ConfigurationFile configuration(context_.Paths().configurationFile);
    std::string error;
    // A failed write is the same file the activation has just reported.
    if (TakeWelcomeFlag(configuration, error) && welcomeAction_) {
        welcomeAction_();
        // As the welcome window closes the main window is active again.
        FormActivate();
    }
    Timer2->start();
}

void TfMain::Timer2Timer()
{
    Timer2->stop();
    const bool online = online_();
    // Offline, the chain ends without drawing or asking anything, and the window is not
    // reactivated.
    if (!online) return;
    // Nothing is asked while no update site is configured (the tools window sets one). The draw
    // is made only then, once per activation.
    const bool configured = !ReadUpdateSettings(context_.Paths().configurationFile).url1.empty();
    // Because of short-circuit evaluation, draw_() is called only when an update site is
    // configured. UpdatePromptDue decides from the 0–99 draw whether to ask this time.
    if (!configured || !UpdatePromptDue(configured, online, draw_())) return;
    // "SN" gives the question two buttons; only the yes answer starts the check.
    if (context_.messages.AskMsg(std::string(kUpdatePromptQuestion), "SN") == kAnswerYes) {
        BusyMessages messages(context_.messages);
        DesktopUrlOpener browser(context_.messages);
        // The download runs off the window's thread, behind a progress bar with "Cancelar".
        AutomaticVersionCheck(
            ReadUpdateSettings(context_.Paths().configurationFile), messages,
            [&browser](const std::string& page) { browser.OpenUrl(page); },
            [this](const UpdateSettings& settings) { return FetchVersionWithProgress(this, settings); });
    }
    // The prompt was a message: its closing activates the main window again, with a new draw.
    FormActivate();
}

void TfMain::EndProgram()
{
    ending_ = true;
    // Stopping both timers keeps a pending welcome or update prompt from appearing while the
    // window closes.
    Timer1->stop();
    Timer2->stop();
    close();
}

void TfMain::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_F1) {
        ShowHelpCentre();
        return;
    }
    // Every letter key is consumed, even one with no task. Only other keys reach QMainWindow.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Like clicking the button, whether or not it can be seen or used at the moment.
        const int tag = TagForKey(char('A' + (key - Qt::Key_A)));
        if (tag >= kFirstTaskTag && tag <= kLastTaskTag)
            TaskClick(tag);
        else if (tag == kOtherEmployeeTag)
            bSelClick();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool TfMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonPress) {
        bSel->setEnabled(!bSel->isEnabled());
        // Returning true keeps the press from reaching the image label.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    const QWidget* client = centralWidget();
    // The panel is centred in the client area, and std::max keeps it at 0 when the client is
    // smaller. A 1000-pixel-wide client with the 740-pixel panel puts it at x = 130.
    Panel1->move(std::max(0, (client->width() - Panel1->width()) / 2),
                 std::max(0, (client->height() - Panel1->height()) / 2));
}

void TfMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // placed_ makes the window centre itself on the screen only at its first showing, so later
    // showings keep the position the user gave it.
    if (placed_) return;
    placed_ = true;
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        // Centring treats the window as 40 pixels taller than its height, which places it slightly
        // higher than true centre.
        move(area.x() + std::max(0, (area.width() - width()) / 2),
             area.y() + std::max(0, (area.height() - (height() + 40)) / 2));
    }
}

}  // namespace kelvora::gui
