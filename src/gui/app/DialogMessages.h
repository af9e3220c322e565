#pragma once

#include <QString>

#include "common/Messages.h"

class QWidget;

namespace kelvora::gui {

class TfMyMsg;

// The core's messages answered by the user: ShowMsg and AskMsg through the message window
// fMyMsg, PlainMessage through the platform's message box.
class DialogMessages final : public Messages {
public:
    // `title` is the caption of the plain message box (the application title); `parent` the
    // window it stands over (none before the main window exists).
    DialogMessages(TfMyMsg& fMyMsg, QString title, QWidget* parent = nullptr);

    void ShowMsg(const std::string& text) override;
    int AskMsg(const std::string& text, const std::string& buttons) override;
    void PlainMessage(const std::string& text) override;

private:
    TfMyMsg& fMyMsg_;
    QString title_;
    QWidget* parent_;
};

}  // namespace kelvora::gui
