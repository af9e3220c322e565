#include "fgts/TfMesGFIP.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ControlColours.h"
#include "common/Messages.h"
#include "common/WindowLook.h"
#include "fgts/GfipMonth.h"

namespace kelvora::gui {

namespace {

// Digits, "/" and the keys that type nothing (Backspace, arrows) pass; anything else is dropped.
class MonthFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent*>(event)->text();
            if (text.size() == 1 && text[0].isPrint() && !IsGfipMonthCharacter(text[0].toLatin1()))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

TfMesGFIP::TfMesGFIP(Messages& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      messages_(messages),
      edMes_(new QLineEdit(this))
{
    setObjectName(QStringLiteral("fMesGFIP"));
    setWindowTitle(QStringLiteral("Mês"));
    setModal(true);
    edMes_->setObjectName(QStringLiteral("edMes"));
    edMes_->setMaxLength(10);
    edMes_->setFixedWidth(110);
    edMes_->installEventFilter(new MonthFilter(edMes_));

    auto* layout = new QVBoxLayout(this);
    ApplyWindowMargins(layout);
    auto* field = new QHBoxLayout;
    field->addWidget(new QLabel(QStringLiteral("Mês de referência:"), this));
    field->addWidget(edMes_);
    layout->addLayout(field);
    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("bCancelar"));
    auto* confirm = new QPushButton(QStringLiteral("Confirmar"), this);
    confirm->setObjectName(QStringLiteral("bConfirmar"));
    for (QPushButton* button : {cancel, confirm}) {
        button->setAutoDefault(false);
        button->setMinimumWidth(90);
    }
    PaintButtonRow({cancel, confirm});
    buttons->addWidget(cancel);
    buttons->addWidget(confirm);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(confirm, &QPushButton::clicked, this, &TfMesGFIP::Confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<std::string> TfMesGFIP::Execute(const std::string& competence)
{
    edMes_->setText(QString::fromStdString(competence));
    edMes_->selectAll();
    edMes_->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return result_;
}

void TfMesGFIP::Confirm()
{
    const std::optional<std::string> month = ReadGfipMonth(edMes_->text().toStdString());
    if (!month) {
        messages_.ShowMsg(kInvalidMonthMessage);
        return;
    }
    result_ = *month;
    accept();
}

void TfMesGFIP::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Confirm();
        return;
    }
    QDialog::keyPressEvent(event);  // Escape rejects
}

}  // namespace kelvora::gui
