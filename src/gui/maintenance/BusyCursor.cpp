#include "maintenance/BusyCursor.h"

#include <QApplication>
#include <QCursor>

namespace kelvora::gui {

namespace {

// While alive, the cursor is the normal one; the busy one returns after.
class NormalCursor {
public:
    NormalCursor() : busy_(QApplication::overrideCursor() != nullptr)
    {
        if (busy_) QApplication::restoreOverrideCursor();
    }
    ~NormalCursor()
    {
        if (busy_) QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }

private:
    bool busy_;
};

}  // namespace

BusyCursor::BusyCursor()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor()
{
    QApplication::restoreOverrideCursor();
}

void BusyMessages::ShowMsg(const std::string& text)
{
    NormalCursor normal;
    messages_.ShowMsg(text);
}

int BusyMessages::AskMsg(const std::string& text, const std::string& buttons)
{
    NormalCursor normal;
    return messages_.AskMsg(text, buttons);
}

void BusyMessages::PlainMessage(const std::string& text)
{
    NormalCursor normal;
    messages_.PlainMessage(text);
}

}  // namespace kelvora::gui
