#include "occurrences/TfDetalheOcorr.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "common/CalendarPick.h"
#include "common/CursorLink.h"
#include "common/DateFieldEdit.h"
#include "common/Formats.h"
#include "common/InputFilter.h"
#include "common/WindowInputFilter.h"
#include "occurrences/ValueOccurrence.h"

namespace kelvora::gui {

TfDetalheOcorr::TfDetalheOcorr(AppContext& context, TfHCal& calendar, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context),
      calendar_(calendar),
      link_(new CursorLink(context.DM.tblOCORRENCIAS, context.messages, this)),
      keys_(new WindowInputFilter(this))
{
    setObjectName(QStringLiteral("fDetalheOcorr"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    pBarraNome = new QLabel(this);
    pBarraNome->setObjectName(QStringLiteral("pBarraNome"));
    pBarraNome->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    lbTitulo = new QLabel(this);
    lbTitulo->setObjectName(QStringLiteral("lbTitulo"));
    layout->addWidget(pBarraNome);
    layout->addWidget(lbTitulo);

    auto* grid = new QGridLayout;
    edData = new DateFieldEdit(this);
    edData->setObjectName(QStringLiteral("edData"));
    edData->setFixedWidth(130);
    link_->BindDate(edData, "DATA", context_.clock);
    edValor = new QLineEdit(this);
    edValor->setObjectName(QStringLiteral("edValor"));
    edValor->setFixedWidth(130);
    link_->BindEdit(edValor, "VALOR", {false, kMoneyCharacters, {}, {}});
    lbCap = new QLabel(this);
    lbCap->setObjectName(QStringLiteral("lbCap"));
    grid->addWidget(new QLabel(QStringLiteral("Data:"), this), 0, 0);
    grid->addWidget(edData, 0, 1);
    grid->addWidget(lbCap, 1, 0);
    grid->addWidget(edValor, 1, 1);
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    btConcluir = new QPushButton(QStringLiteral("Concluir"), this);
    btConcluir->setObjectName(QStringLiteral("btConcluir"));
    btCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btCancelar->setObjectName(QStringLiteral("btCancelar"));
    for (QPushButton* button : {btConcluir, btCancelar}) button->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(btConcluir);
    buttons->addWidget(btCancelar);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(edData, &DateFieldEdit::calendarRequested, this, &TfDetalheOcorr::PickDate);
    connect(btConcluir, &QPushButton::clicked, this, &TfDetalheOcorr::Conclude);
    connect(btCancelar, &QPushButton::clicked, this, &TfDetalheOcorr::reject);
    keys_->SetKeyHandler([this](QKeyEvent& event) {
        if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
            if (edData->lineEdit()->hasFocus()) {
                edValor->setFocus();
            } else {
                Conclude();
            }
            return true;
        }
        if (event.key() == Qt::Key_Escape) {
            Conclude();
            return true;
        }
        return false;
    });
}

void TfDetalheOcorr::SetTexts(const QString& title, const QString& valueCaption)
{
    lbTitulo->setText(title);
    lbCap->setText(valueCaption);
}

bool TfDetalheOcorr::Execute()
{
    pBarraNome->setText(QString::fromStdString(context_.DM.tblDOM.AsText("NOME")));
    link_->Refresh();
    keys_->Install();
    edData->lineEdit()->setFocus();
    return exec() == QDialog::Accepted;
}

void TfDetalheOcorr::Conclude()
{
    // The focused field's text goes to its field first, as leaving it would do.
    if (!link_->CommitPending()) return;
    if (ConcludeValueOccurrence(context_) == ValueConclusion::KeepOpen) return;
    keys_->Remove();
    accept();
}

void TfDetalheOcorr::reject()
{
    CancelValueOccurrence(context_);
    link_->Refresh();
    keys_->Remove();
    QDialog::reject();
}

void TfDetalheOcorr::PickDate()
{
    const Cursor& rows = context_.DM.tblOCORRENCIAS;
    // The typed text is validated first; a refused date keeps the popup closed.
    if (!link_->CommitPending()) return;
    const DateTime shown = rows.IsNull("DATA") ? context_.clock.Today() : rows.AsDate("DATA");
    const DateTime chosen = PickDateBelow(calendar_, edData, 0, shown);
    if (chosen != 0) link_->PutText(edData, QString::fromStdString(DateText(chosen)));
}

}  // namespace kelvora::gui
