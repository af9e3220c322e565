#include "app/TfMyMsg.h"

#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

#include "common/BgrColor.h"
#include "common/Messages.h"

namespace kelvora::gui {

namespace {

constexpr int kWindowBgr = 14408667;
constexpr int kTextBoxBgr = 15331573;
constexpr int kNavyBgr = 0x800000;

void Paint(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace

TfMyMsg::TfMyMsg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("fMyMsg"));
    setWindowTitle(QStringLiteral("Mensagem do sistema"));
    setModal(true);
    setFixedSize(420, 246);
    Paint(this, QPalette::Window, ColorFromBgr(kWindowBgr));

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(10, 10, 400, 180);
    Paint(panel, QPalette::Window, ColorFromBgr(kTextBoxBgr));

    Memo1 = new QTextEdit(panel);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 8, 384, 164);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setTextInteractionFlags(Qt::NoTextInteraction);
    // The text box never holds the focus: Enter and Escape always reach the buttons.
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->viewport()->setFocusPolicy(Qt::NoFocus);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, ColorFromBgr(kTextBoxBgr));
    memoPalette.setColor(QPalette::Text, ColorFromBgr(kNavyBgr));
    Memo1->setPalette(memoPalette);
    QFont bold = Memo1->font();
    bold.setBold(true);
    Memo1->setFont(bold);

    const int lefts[3] = {30, 160, 290};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("BTN%1").arg(i + 1));
        button->setGeometry(lefts[i], 206, 100, 28);
        button->setStyleSheet(QStringLiteral(
            "QPushButton { background-color: silver; color: black; font-weight: bold;"
            " border: 1px solid gray; }"
            "QPushButton:pressed { background-color: darkgray; }"
            "QPushButton:focus { border: 2px solid black; }"));
        connect(button, &QPushButton::clicked, this, [this, i] { done(results_[i]); });
        buttons_[i] = button;
    }
}

void TfMyMsg::ShowMsg(const QString& message)
{
    AskMsg(message, QStringLiteral("OK"));
}

int TfMyMsg::AskMsg(const QString& message, const QString& buttonSet)
{
    message_ = message;
    buttonSet_ = buttonSet;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    return exec();
}

QStringList TfMyMsg::CenteredLines(const QString& message)
{
    QStringList lines = message.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    // A final line feed ends the last line; it does not start another one.
    if (!lines.isEmpty() && lines.last().isEmpty()
        && (message.isEmpty() || message.endsWith(QLatin1Char('\n'))))
        lines.removeLast();
    const qsizetype blanks = lines.size() < 9 ? (9 - lines.size()) / 2 : 0;
    for (qsizetype i = 0; i < blanks; ++i) lines.prepend(QString());
    return lines;
}

void TfMyMsg::ApplyButtonSet()
{
    auto set = [this](int index, const QString& caption, int result, bool shown) {
        buttons_[index]->setText(caption);
        results_[index] = result;
        buttons_[index]->setVisible(shown);
    };
    if (buttonSet_ == QLatin1String("SN")) {
        set(0, QStringLiteral("Sim"), kAnswerYes, true);
        buttons_[1]->hide();
        set(2, QStringLiteral("Não"), kAnswerNo, true);
    } else if (buttonSet_ == QLatin1String("SNC")) {
        set(0, QStringLiteral("Sim"), kAnswerYes, true);
        set(1, QStringLiteral("Não"), kAnswerNo, true);
        set(2, QStringLiteral("Cancelar"), kAnswerCancel, true);
    } else {
        buttons_[0]->hide();
        // The OK button closes with whatever result it last had.
        set(1, QStringLiteral("OK"), results_[1], true);
        buttons_[2]->hide();
    }
    for (QPushButton* button : buttons_) {
        if (button->isVisibleTo(this)) {
            button->setFocus();
            break;
        }
    }
}

void TfMyMsg::ApplyMessage()
{
    Memo1->setPlainText(CenteredLines(message_).join(QLatin1Char('\n')));
    QTextCursor cursor(Memo1->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(centred);
}

void TfMyMsg::showEvent(QShowEvent* event)
{
    ApplyButtonSet();
    ApplyMessage();
    QDialog::showEvent(event);
    QApplication::beep();
}

void TfMyMsg::reject()
{
    done(kAnswerCancel);
}

}  // namespace kelvora::gui
