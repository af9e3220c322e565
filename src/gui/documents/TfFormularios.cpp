#include "documents/TfFormularios.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "common/ControlColours.h"
#include "common/PageDisplay.h"
#include "common/WindowLook.h"
#include "documents/Forms.h"
#include "documents/TfParam.h"
#include "termination/TerminationIncome.h"

namespace kelvora::gui {

TfFormularios::TfFormularios(AppContext& context, TfParam& fParam, PageDisplay& pages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      context_(context),
      fParam_(fParam),
      pages_(pages)
{
    setObjectName(QStringLiteral("fFormularios"));
    setWindowTitle(QStringLiteral("FORMULÁRIOS E RECIBOS"));
    setModal(true);
    RegisterFormFillers(context.documents, fParam.Parameters(), context.clock);

    auto* layout = new QVBoxLayout(this);
    ApplyWindowMargins(layout);
    layout->addWidget(WindowHeading(QStringLiteral("FORMULÁRIOS E RECIBOS"), this));
    for (const FormButton& button : kFormButtons) {
        auto* form = new QPushButton(QString::fromUtf8(button.caption), this);
        form->setObjectName(QLatin1String(button.name));
        form->setAutoDefault(false);
        form->setMinimumWidth(340);
        form->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 5px 10px; }"));
        layout->addWidget(form);
        connect(form, &QPushButton::clicked, this, [this, &button] { FormClick(button); });
    }
    bInforme = new QPushButton(QStringLiteral("Comprovante de rendimentos do ano (Imposto de Renda)"), this);
    bInforme->setObjectName(QStringLiteral("bInforme"));
    bInforme->setAutoDefault(false);
    bInforme->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 5px 10px; }"));
    layout->addWidget(bInforme);
    connect(bInforme, &QPushButton::clicked, this, &TfFormularios::IncomeStatementClick);
    auto* buttons = new QHBoxLayout;
    bFechar = new QPushButton(QStringLiteral("Fechar"), this);
    bFechar->setObjectName(QStringLiteral("bFechar"));
    bFechar->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(bFechar);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    PaintButtonRow({bFechar});
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(bFechar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfFormularios::Execute()
{
    exec();
}

int TfFormularios::ProposedIncomeStatementYear() const
{
    const Selection& selection = context_.selection;
    if (selection.ContractTerminated && selection.TerminationDate > 0) return YearOf(selection.TerminationDate);
    return YearOf(context_.clock.Today()) - 1;
}

void TfFormularios::IncomeStatementClick()
{
    QInputDialog ask(this);
    ask.setObjectName(QStringLiteral("fAnoInforme"));
    ask.setWindowTitle(QStringLiteral("Comprovante de rendimentos"));
    ask.setLabelText(QStringLiteral("Ano-calendário do comprovante:"));
    ask.setInputMode(QInputDialog::IntInput);
    ask.setIntRange(2000, YearOf(context_.clock.Today()));
    ask.setIntValue(ProposedIncomeStatementYear());
    ask.setOkButtonText(QStringLiteral("Visualizar"));
    ask.setCancelButtonText(QStringLiteral("Cancelar"));
    if (ask.exec() != QDialog::Accepted) return;
    const IncomeStatement statement = CurrentEmployeeIncomeStatement(context_, ask.intValue());
    if (const std::string warning = MissingSheetsWarning(statement); !warning.empty())
        context_.messages.ShowMsg(warning);
    RegisterIncomeStatementFiller(context_.documents, statement, context_.clock.Today());
    context_.documents.SetDocumentCode(kIncomeStatementCode);
    pages_.ShowPage(kIncomeStatementTemplate);
}

void TfFormularios::FormClick(const FormButton& button)
{
    if (!fParam_.Execute(QString::fromUtf8(button.caption), button.mode)) return;
    context_.documents.SetDocumentCode(button.code);
    pages_.ShowPage(FormTemplate(button, fParam_.Parameters()));
}

}  // namespace kelvora::gui
