#include "fgts/TfSaldoFGTS.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/InputFilter.h"
#include "common/Messages.h"
#include "fgts/FgtsOption.h"

namespace kelvora::gui {

namespace {

// The balance field's input filter.
class BalanceFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress
            && !TypedCharacterAllowed(*static_cast<QKeyEvent*>(event), kMoneyCharacters))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

TfSaldoFGTS::TfSaldoFGTS(Messages& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      messages_(messages),
      edSaldo_(new QLineEdit(this))
{
    setObjectName(QStringLiteral("fSaldoFGTS"));
    setWindowTitle(QStringLiteral("Saldo do FGTS"));
    setModal(true);
    edSaldo_->setObjectName(QStringLiteral("edSaldo"));
    edSaldo_->setAlignment(Qt::AlignRight);
    edSaldo_->installEventFilter(new BalanceFilter(edSaldo_));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Saldo, para fins rescisórios, do FGTS:"), this));
    layout->addWidget(edSaldo_);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("bOK"));
    auto* cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("bCancelar"));
    for (QPushButton* button : {ok, cancel}) button->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(ok, &QPushButton::clicked, this, &TfSaldoFGTS::Confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<Money> TfSaldoFGTS::AskBalance()
{
    edSaldo_->clear();
    edSaldo_->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return balance_;
}

void TfSaldoFGTS::Confirm()
{
    const std::optional<Money> balance = ReadFgtsBalance(edSaldo_->text().toStdString());
    if (!balance) {
        messages_.ShowMsg(kInvalidBalanceMessage);
        return;
    }
    balance_ = *balance;
    accept();
}

void TfSaldoFGTS::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Confirm();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace kelvora::gui
