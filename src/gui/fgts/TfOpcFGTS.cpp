#include "fgts/TfOpcFGTS.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "common/CalendarPick.h"
#include "common/ControlColours.h"
#include "common/CursorLink.h"
#include "common/DateFieldEdit.h"
#include "common/Formats.h"
#include "common/PageDisplay.h"
#include "common/WindowInputFilter.h"
#include "common/WindowLook.h"
#include "common/Legislation.h"
#include "fgts/FgtsOption.h"

namespace kelvora::gui {

TfOpcFGTS::TfOpcFGTS(AppContext& context, TfHCal& calendar, PageDisplay& pages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      context_(context),
      calendar_(calendar),
      pages_(pages),
      link_(new CursorLink(context.DM.tblCONTRATO, context.messages, this)),
      keys_(new WindowInputFilter(this))
{
    setObjectName(QStringLiteral("fOpcFGTS"));
    setWindowTitle(QStringLiteral("OPÇÃO PELO FGTS"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    ApplyWindowMargins(layout);
    layout->addWidget(WindowHeading(QStringLiteral("OPÇÃO PELO FGTS"), this));
    lbTexto = new QLabel(this);
    lbTexto->setObjectName(QStringLiteral("lbTexto"));
    lbTexto->setWordWrap(true);
    lbTexto->setFixedWidth(460);
    layout->addWidget(lbTexto);

    auto* data = new QFrame(this);
    data->setObjectName(QStringLiteral("pDados"));
    data->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(data);
    grid->setContentsMargins(10, 8, 10, 8);
    lbEmpregado = new QLabel(this);
    lbEmpregado->setObjectName(QStringLiteral("lbEmpregado"));
    lbEmpregado->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; color: navy; }"));
    lbAdmissao = new QLabel(this);
    lbAdmissao->setObjectName(QStringLiteral("lbAdmissao"));
    lbAdmissao->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; color: navy; }"));
    link_->BindLabel(lbAdmissao, "ADMISSAO");
    cbFGTS = new QCheckBox(QStringLiteral("Haverá recolhimento de FGTS"), this);
    cbFGTS->setObjectName(QStringLiteral("cbFGTS"));
    link_->BindCheck(cbFGTS, "COM_FGTS");
    dtOpcao = new DateFieldEdit(this);
    dtOpcao->setObjectName(QStringLiteral("dtOpcao"));
    dtOpcao->setFixedWidth(130);
    grid->addWidget(new QLabel(QStringLiteral("Empregado: "), this), 0, 0);
    grid->addWidget(lbEmpregado, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Admitido em:"), this), 1, 0);
    grid->addWidget(lbAdmissao, 1, 1, 1, 2);
    grid->addWidget(cbFGTS, 2, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Data da opção: "), this), 3, 0);
    grid->addWidget(dtOpcao, 3, 1);
    grid->setColumnStretch(2, 1);
    layout->addWidget(data);
    lbObrigatorio = new QLabel(this);
    lbObrigatorio->setObjectName(QStringLiteral("lbObrigatorio"));
    lbObrigatorio->setWordWrap(true);
    lbObrigatorio->setFixedWidth(460);
    lbObrigatorio->setStyleSheet(QStringLiteral("QLabel { color: navy; font-weight: bold; }"));
    layout->addWidget(lbObrigatorio);

    auto* buttons = new QHBoxLayout;
    bAjuda = new QToolButton(this);
    bAjuda->setObjectName(QStringLiteral("bAjuda"));
    bAjuda->setText(QStringLiteral("?"));
    bAjuda->setToolTip(QStringLiteral("O que é o FGTS do empregado doméstico"));
    bConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    bConfirmar->setObjectName(QStringLiteral("bConfirmar"));
    bCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    bCancelar->setObjectName(QStringLiteral("bCancelar"));
    for (QPushButton* button : {bConfirmar, bCancelar}) {
        button->setAutoDefault(false);
        button->setMinimumWidth(96);
    }
    PaintButtonRow({bConfirmar, bCancelar});
    buttons->addWidget(bAjuda);
    buttons->addStretch();
    buttons->addWidget(bConfirmar);
    buttons->addWidget(bCancelar);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cbFGTS, &QCheckBox::clicked, this, [this](bool checked) { ApplyOptionState(checked); });
    connect(dtOpcao, &DateFieldEdit::calendarRequested, this, &TfOpcFGTS::PickOptionDate);
    connect(bAjuda, &QToolButton::clicked, this, [this] { pages_.ShowPage("help/TextoFGTS.html"); });
    connect(bConfirmar, &QPushButton::clicked, this, &TfOpcFGTS::Confirm);
    connect(bCancelar, &QPushButton::clicked, this, &TfOpcFGTS::reject);
    keys_->SetKeyHandler([this](QKeyEvent& event) {
        if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
            Confirm();
            return true;
        }
        if (event.key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        return false;
    });
}

bool TfOpcFGTS::Execute()
{
    return exec() == QDialog::Accepted;
}

bool TfOpcFGTS::Editing() const
{
    const CursorState state = context_.DM.tblCONTRATO.State();
    return state == CursorState::Edit || state == CursorState::Insert;
}

void TfOpcFGTS::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    keys_->Install();
    const Cursor& contract = context_.DM.tblCONTRATO;
    lbEmpregado->setText(QString::fromStdString(context_.DM.tblDOM.AsText("NOME")));
    const std::optional<DateTime> since = MandatorySince();
    if (since && !context_.selection.ContractTerminated) {
        // Ticked and dated for the user: the first day FGTS is due (an earlier option stays).
        Cursor& writable = context_.DM.tblCONTRATO;
        const bool dated = !writable.IsNull("DATA_FGTS") && DateOnly(writable.AsDate("DATA_FGTS")) <= *since;
        if ((writable.AsText("COM_FGTS") != "S" || !dated) && (Editing() || writable.Edit())) {
            writable.SetText("COM_FGTS", "S");
            if (!dated) writable.SetDate("DATA_FGTS", *since);
        }
    }
    lbTexto->setText(since ? QStringLiteral("O Fundo de Garantia do Tempo de Serviço (FGTS) é um direito do "
                                            "empregado doméstico. Confira a data e confirme.\n"
                                            "Caso você tenha dúvidas sobre o tema, clique no ícone com a "
                                            "interrogação para obter informações.")
                           : QStringLiteral("O Fundo de Garantia do Tempo de Serviço  (FGTS) é uma conquista dos "
                                            "trabalhadores brasileiros.  \n"
                                            "Você pode assegurar essa conquista ao empregado abaixo especificado, "
                                            "marcando a caixa indicada.\n"
                                            "Caso você tenha dúvidas sobre o tema, clique no ícone com a "
                                            "interrogação para obter informações."));
    lbObrigatorio->setText(since ? QString::fromStdString(MandatoryFgtsText(*since)) : QString());
    lbObrigatorio->setVisible(since.has_value());
    link_->Refresh();
    ApplyOptionState(contract.AsText("COM_FGTS") == "S");
    cbFGTS->setEnabled(!since);
    if (since) {
        dtOpcao->lineEdit()->setReadOnly(true);
        dtOpcao->calendarButton()->setVisible(false);
    }
}

std::optional<DateTime> TfOpcFGTS::MandatorySince() const
{
    const Cursor& contract = context_.DM.tblCONTRATO;
    if (contract.IsEmpty() || contract.IsNull("ADMISSAO")) return std::nullopt;
    std::vector<TaxTableProblem> problems;  // shown by the calculations that read the same file
    const Legislation law = Legislation::LoadFile(context_.Paths().ConfFile(kLegislationFile), problems);
    std::optional<DateTime> end;
    if (context_.selection.ContractTerminated) end = context_.selection.LockDate;
    return MandatoryFgtsSince(contract.AsDate("ADMISSAO"), end, context_.clock.Today(), [&](int year, int month) {
        return law.ForMonth(year, month, context_.rates).fgtsMandatory;
    });
}

void TfOpcFGTS::ApplyOptionState(bool checked)
{
    if (checked) {
        link_->BindDate(dtOpcao, "DATA_FGTS", context_.clock);
        PaintControl(dtOpcao->lineEdit(), colours::kWhite, colours::kBlack, false);
    } else {
        // The stored date stays in the contract; only the field stops showing it.
        link_->Unbind(dtOpcao);
        PaintControl(dtOpcao->lineEdit(), colours::kSilver, colours::kBlack, false);
    }
    dtOpcao->lineEdit()->setReadOnly(!checked);
    dtOpcao->calendarButton()->setVisible(checked);
}

void TfOpcFGTS::PickOptionDate()
{
    if (!cbFGTS->isChecked() || !cbFGTS->isEnabled()) return;
    const Cursor& contract = context_.DM.tblCONTRATO;
    const DateTime shown = contract.IsNull("DATA_FGTS") ? context_.clock.Today()
                                                        : contract.AsDate("DATA_FGTS");
    const DateTime chosen = PickDateBelow(calendar_, dtOpcao, 0, shown);
    if (chosen != 0) link_->PutText(dtOpcao, QString::fromStdString(DateText(chosen)));
}

void TfOpcFGTS::Confirm()
{
    Cursor& contract = context_.DM.tblCONTRATO;
    if (Editing() && !link_->CommitPending()) return;
    if (cbFGTS->isChecked()) {
        std::optional<DateTime> option;
        std::optional<DateTime> admission;
        if (!contract.IsNull("DATA_FGTS")) option = contract.AsDate("DATA_FGTS");
        if (!contract.IsNull("ADMISSAO")) admission = contract.AsDate("ADMISSAO");
        if (const auto refusal = FgtsOptionDateRefusal(option, admission)) {
            context_.messages.ShowMsg(*refusal);
            return;
        }
    }
    if (Editing()) {
        if (const CursorResult posted = contract.Post(); !posted) {
            if (!posted.message.empty()) context_.messages.ShowMsg(posted.message);
            return;
        }
        context_.DM.SaveTable(contract);
    }
    keys_->Remove();
    accept();
}

void TfOpcFGTS::reject()
{
    context_.DM.tblCONTRATO.Cancel();
    keys_->Remove();
    QDialog::reject();
}

}  // namespace kelvora::gui
