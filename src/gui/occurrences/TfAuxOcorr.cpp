#include "occurrences/TfAuxOcorr.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "common/WindowInputFilter.h"
#include "occurrences/OccurrenceTypes.h"

namespace kelvora::gui {

namespace {

QPushButton* MakeButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TfAuxOcorr::TfAuxOcorr(AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context),
      keys_(new WindowInputFilter(this))
{
    setObjectName(QStringLiteral("fAuxOcorr"));
    setWindowTitle(QStringLiteral("OCORRÊNCIAS"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    lbData = new QLabel(this);
    lbData->setObjectName(QStringLiteral("lbData"));
    lbData->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; font-size: 14px; }"));
    lbRegistro = new QLabel(this);
    lbRegistro->setObjectName(QStringLiteral("lbRegistro"));
    layout->addWidget(lbData);
    layout->addWidget(lbRegistro);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* deleteRow = new QHBoxLayout(Panel1);
    deleteRow->setContentsMargins(0, 0, 0, 0);
    btDel = MakeButton(QStringLiteral(" Eliminar esta ocorrência"), QStringLiteral("btDel"), Panel1);
    deleteRow->addWidget(btDel);
    layout->addWidget(Panel1);

    bFalta = MakeButton(QStringLiteral(" Falta não justificada"), QStringLiteral("bFalta"), this);
    bAfMat = MakeButton(QStringLiteral(" Licença maternidade"), QStringLiteral("bAfMat"), this);
    bAuxDoenca = MakeButton(QStringLiteral(" Auxílio doença"), QStringLiteral("bAuxDoenca"), this);
    bAtestado = MakeButton(QStringLiteral(" Atestado médico"), QStringLiteral("bAtestado"), this);
    for (QPushButton* button : {bFalta, bAfMat, bAuxDoenca, bAtestado}) layout->addWidget(button);

    pDias = new QWidget(this);
    pDias->setObjectName(QStringLiteral("pDias"));
    auto* days = new QHBoxLayout(pDias);
    days->setContentsMargins(0, 0, 0, 0);
    lbOcor = new QLabel(pDias);
    lbOcor->setObjectName(QStringLiteral("lbOcor"));
    edDias = new QSpinBox(pDias);
    edDias->setObjectName(QStringLiteral("edDias"));
    edDias->setMinimum(1);
    // Typed digits or the arrows; the box keeps the count between 1 and the type's maximum.
    days->addWidget(lbOcor);
    days->addWidget(new QLabel(QStringLiteral("Dias:"), pDias));
    days->addWidget(edDias);
    layout->addWidget(pDias);

    auto* bottom = new QHBoxLayout;
    btOk = MakeButton(QStringLiteral("✔"), QStringLiteral("btOk"), this);
    lbConf = MakeButton(QStringLiteral("Confirmar"), QStringLiteral("lbConf"), this);
    lbConf->setFlat(true);
    btClose = MakeButton(QStringLiteral("Fechar"), QStringLiteral("btClose"), this);
    bottom->addWidget(btOk);
    bottom->addWidget(lbConf);
    bottom->addStretch();
    bottom->addWidget(btClose);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(bFalta, &QPushButton::clicked, this, &TfAuxOcorr::RegisterAbsenceNow);
    connect(bAfMat, &QPushButton::clicked, this, [this] { ChooseLeave(kMaternityLeave); });
    connect(bAuxDoenca, &QPushButton::clicked, this, [this] { ChooseLeave(kSicknessBenefit); });
    connect(bAtestado, &QPushButton::clicked, this, [this] { ChooseLeave(kMedicalCertificate); });
    connect(btOk, &QPushButton::clicked, this, &TfAuxOcorr::Confirm);
    connect(lbConf, &QPushButton::clicked, this, &TfAuxOcorr::Confirm);
    connect(btDel, &QPushButton::clicked, this, &TfAuxOcorr::DeletePeriod);
    connect(btClose, &QPushButton::clicked, this, &TfAuxOcorr::reject);
    keys_->SetKeyHandler([this](QKeyEvent& event) {
        if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
            if (chosenType_ != 0) Confirm();
            return true;
        }
        if (event.key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        return false;
    });
}

bool TfAuxOcorr::Execute(const RegistrationRequest& request)
{
    request_ = request;
    Activate();
    keys_->Install();
    return exec() == QDialog::Accepted;
}

void TfAuxOcorr::Activate()
{
    const RegistrationView view = RegistrationViewFor(context_, request_);
    lbData->setText(QString::fromStdString(view.date));
    lbRegistro->setText(QString::fromStdString(view.occurrence));
    Panel1->setVisible(view.deleteVisible);
    bAfMat->setEnabled(view.maternityEnabled);
    pDias->setVisible(false);
    btOk->setVisible(false);
    lbConf->setVisible(false);
    chosenType_ = 0;
    changed_ = false;
}

void TfAuxOcorr::ChooseLeave(int type)
{
    const std::optional<LeaveChoice> choice = LeaveChoiceFor(type);
    if (!choice) return;
    chosenType_ = type;
    lbOcor->setText(QString::fromStdString(choice->label));
    edDias->setMaximum(choice->maxDays);
    edDias->setValue(choice->proposedDays);
    pDias->setVisible(true);
    btOk->setVisible(true);
    lbConf->setVisible(true);
}

void TfAuxOcorr::Confirm()
{
    edDias->interpretText();  // a count typed and not yet left counts
    const std::string days = QString::number(edDias->value()).toStdString();
    if (ConfirmLeave(context_, request_.date, chosenType_, days) == RegistrationOutcome::CloseOk)
        accept();
}

void TfAuxOcorr::RegisterAbsenceNow()
{
    if (RegisterAbsence(context_, request_.date) == RegistrationOutcome::CloseOk) accept();
}

void TfAuxOcorr::DeletePeriod()
{
    const PeriodDeletion deletion = DeleteOccurrencesOfPeriod(context_, request_.period);
    if (deletion.deleted > 0) changed_ = true;
    if (deletion.outcome == RegistrationOutcome::CloseOk) accept();
}

void TfAuxOcorr::done(int result)
{
    // Whatever way the window closes, the table goes to its file; a deletion made before a
    // refused confirmation still counts as a change, so the map redraws.
    CloseOccurrenceRegistration(context_);
    keys_->Remove();
    QDialog::done(changed_ ? QDialog::Accepted : result);
}

}  // namespace kelvora::gui
