#include "documents/TfParam.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "common/ControlColours.h"
#include "common/WindowLook.h"

namespace kelvora::gui {

namespace {

QLineEdit* NamedEdit(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

// A group of the dialog: a frameless widget whose layout has no margins of its own, so the
// groups stack 4 pixels apart.
QWidget* Group(const char* name, QWidget* parent)
{
    auto* group = new QWidget(parent);
    group->setObjectName(QLatin1String(name));
    return group;
}

}  // namespace

TfParam::TfParam(AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      context_(context)
{
    setObjectName(QStringLiteral("fParam"));
    setWindowTitle(QStringLiteral("Parâmetros para emissão de documentos"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    ApplyWindowMargins(layout);
    layout->setSpacing(4);
    lbTitulo = WindowHeading(QString(), this);
    lbTitulo->setObjectName(QStringLiteral("lbTitulo"));
    layout->addWidget(lbTitulo);

    gbIrregularidade = Group("gbIrregularidade", this);
    auto* irregularity = new QFormLayout(gbIrregularidade);
    irregularity->setContentsMargins(0, 0, 0, 0);
    edDataIrr = NamedEdit("edDataIrr", gbIrregularidade);
    edDataIrr->setMaximumWidth(110);
    irregularity->addRow(QStringLiteral("Data (Irregularidade):"), edDataIrr);
    layout->addWidget(gbIrregularidade);

    gbOpcao = Group("gbOpcao", this);
    auto* option = new QVBoxLayout(gbOpcao);
    option->setContentsMargins(0, 0, 0, 0);
    rbOpcao = new QRadioButton(QStringLiteral("Opção pelo recebimento de vales"), gbOpcao);
    rbOpcao->setObjectName(QStringLiteral("rbOpcao"));
    rbNaoOpcao = new QRadioButton(QStringLiteral("Opção pelo não recebimento"), gbOpcao);
    rbNaoOpcao->setObjectName(QStringLiteral("rbNaoOpcao"));
    option->addWidget(rbOpcao);
    option->addWidget(rbNaoOpcao);
    layout->addWidget(gbOpcao);

    gbTexto = Group("gbTexto", this);
    auto* textGroup = new QVBoxLayout(gbTexto);
    textGroup->setContentsMargins(0, 0, 0, 0);
    lbTexto = new QLabel(gbTexto);
    lbTexto->setObjectName(QStringLiteral("lbTexto"));
    Memo1 = new QPlainTextEdit(gbTexto);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setTabChangesFocus(true);
    Memo1->setFixedSize(400, 110);
    textGroup->addWidget(lbTexto);
    textGroup->addWidget(Memo1);
    layout->addWidget(gbTexto);

    gbValor = Group("gbValor", this);
    auto* value = new QFormLayout(gbValor);
    value->setContentsMargins(0, 0, 0, 0);
    Edit3 = NamedEdit("Edit3", gbValor);
    Edit3->setAlignment(Qt::AlignRight);
    Edit3->setMaximumWidth(120);
    Edit5 = NamedEdit("Edit5", gbValor);
    Edit5->setMaximumWidth(160);
    value->addRow(QStringLiteral("Valor:"), Edit3);
    value->addRow(QStringLiteral("Mês"), Edit5);
    layout->addWidget(gbValor);

    auto* placeGroup = Group("gbLocalData", this);
    auto* place = new QFormLayout(placeGroup);
    place->setContentsMargins(0, 0, 0, 0);
    edLocal = NamedEdit("edLocal", placeGroup);
    edLocal->setMinimumWidth(300);
    edData = NamedEdit("edData", placeGroup);
    edData->setMaximumWidth(110);
    place->addRow(QStringLiteral("Local"), edLocal);
    place->addRow(QStringLiteral("Data:"), edData);
    layout->addWidget(placeGroup);

    auto* buttons = new QHBoxLayout;
    bVisualizar = new QPushButton(QStringLiteral("Visualizar"), this);
    bVisualizar->setObjectName(QStringLiteral("bVisualizar"));
    bFechar = new QPushButton(QStringLiteral("Fechar"), this);
    bFechar->setObjectName(QStringLiteral("bFechar"));
    buttons->addStretch();
    for (QPushButton* button : {bVisualizar, bFechar}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addSpacing(4);
    layout->addLayout(buttons);
    PaintButtonRow({bVisualizar, bFechar});
    // The dialog's height follows the groups shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    rbOpcao->setChecked(true);
    connect(bVisualizar, &QPushButton::clicked, this, &TfParam::bVisualizarClick);
    connect(bFechar, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfParam::Execute(const QString& title, int mode)
{
    parameters_.title = title.toStdString();
    parameters_.mode = mode;
    const Cursor& employer = context_.DM.tblEMP;
    ResetFormParameters(parameters_, employer.AsText("CIDADE"), employer.AsText("UF"), context_.clock.Today());
    lbTitulo->setText(title);
    edLocal->setText(QString::fromStdString(parameters_.local));
    edData->setText(QString::fromStdString(parameters_.date));
    edDataIrr->setText(QString::fromStdString(parameters_.irregularityDate));
    Edit5->setText(QString::fromStdString(parameters_.month));
    ShowGroups(mode);
    adjustSize();
    return exec() == QDialog::Accepted;
}

void TfParam::ShowGroups(int mode)
{
    const FormGroups groups = FormGroupsOf(mode);
    gbIrregularidade->setVisible(groups.irregularityDate);
    gbOpcao->setVisible(groups.option);
    gbTexto->setVisible(groups.text);
    gbValor->setVisible(groups.valueAndMonth);
    lbTexto->setText(QString::fromStdString(FormTextLabel(mode)));
}

void TfParam::bVisualizarClick()
{
    parameters_.local = edLocal->text().toStdString();
    parameters_.date = edData->text().toStdString();
    parameters_.irregularityDate = edDataIrr->text().toStdString();
    parameters_.value = Edit3->text().toStdString();
    parameters_.month = Edit5->text().toStdString();
    parameters_.receivesVouchers = rbOpcao->isChecked();
    parameters_.text = Memo1->toPlainText().toStdString();
    accept();
}

}  // namespace kelvora::gui
