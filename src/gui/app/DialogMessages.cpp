/*
 * Adapts the core's message calls to the GUI. Text arrives as std::string and is turned into
 * QString by UTF-8 conversion. ShowMsg and AskMsg pass it to the message window given at
 * construction; PlainMessage builds a modal platform box each time.
 */
#include "app/DialogMessages.h"

#include <QMessageBox>

#include "app/TfMyMsg.h"

namespace kelvora::gui {

DialogMessages::DialogMessages(TfMyMsg& fMyMsg, QString title, QWidget* parent)
    : fMyMsg_(fMyMsg), title_(std::move(title)), parent_(parent)
{
}

void DialogMessages::ShowMsg(const std::string& text)
{
    fMyMsg_.ShowMsg(QString::fromStdString(text));
}

// The answer is whatever the message window returns for the chosen button among `buttons`; this
// class does not interpret it.
int DialogMessages::AskMsg(const std::string& text, const std::string& buttons)
{
    return fMyMsg_.AskMsg(QString::fromStdString(text), QString::fromStdString(buttons));
}

void DialogMessages::PlainMessage(const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, title_, QString::fromStdString(text), QMessageBox::Ok,
                    parent_);
    // The object name lets a test find the box among the top-level widgets while exec() blocks.
    box.setObjectName(QStringLiteral("PlainMessage"));
    box.exec();
}

}  // namespace kelvora::gui
