#include "fgts/TfGuias.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "common/ControlColours.h"
#include "common/PageDisplay.h"
#include "common/WindowLook.h"
#include "fgts/TfMesGFIP.h"
#include "fgts/TfOpcFGTS.h"
#include "fgts/TfSelDomGfip.h"

namespace kelvora::gui {

TfGuias::TfGuias(AppContext& context, PageDisplay& pages, TfOpcFGTS& fOpcFGTS, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      context_(context),
      pages_(pages),
      fOpcFGTS_(fOpcFGTS),
      guides_(context),
      fMesGFIP_(new TfMesGFIP(context.messages, this)),
      fSelDomGfip_(new TfSelDomGfip(this))
{
    setObjectName(QStringLiteral("fGuias"));
    setWindowTitle(QStringLiteral("FGTS"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    ApplyWindowMargins(layout);
    layout->addWidget(WindowHeading(QStringLiteral("FGTS - GUIAS E OPÇÃO"), this));
    LbSpeedButton1 = new QPushButton(QStringLiteral("Emissão da guia do FGTS"), this);
    LbSpeedButton1->setObjectName(QStringLiteral("LbSpeedButton1"));
    LbSpeedButton4 = new QPushButton(QStringLiteral("Acessar a tela de opção do FGTS"), this);
    LbSpeedButton4->setObjectName(QStringLiteral("LbSpeedButton4"));
    bFechar = new QPushButton(QStringLiteral("Fechar"), this);
    bFechar->setObjectName(QStringLiteral("bFechar"));
    for (QPushButton* button : {LbSpeedButton1, LbSpeedButton4}) {
        button->setAutoDefault(false);
        button->setMinimumSize(300, 34);
        layout->addWidget(button);
    }
    auto* note = new QLabel(QStringLiteral("A partir de 10/2015 o FGTS é pago no DAE do mês (eSocial):\n"
                                           "para esses meses é mostrado o demonstrativo do FGTS."),
                            this);
    note->setObjectName(QStringLiteral("lbNota"));
    note->setStyleSheet(QStringLiteral("QLabel { color: navy; font-size: 8pt; }"));
    layout->addWidget(note);
    bFechar->setAutoDefault(false);
    bFechar->setMinimumWidth(96);
    PaintButtonRow({LbSpeedButton1, LbSpeedButton4, bFechar});
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bFechar);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(LbSpeedButton1, &QPushButton::clicked, this, &TfGuias::IssueGuide);
    connect(LbSpeedButton4, &QPushButton::clicked, this, &TfGuias::OpenFgtsOption);
    connect(bFechar, &QPushButton::clicked, this, &QDialog::reject);  // Escape too
}

TfGuias::~TfGuias() = default;

void TfGuias::Execute()
{
    RemoveFilters();
    exec();
}

void TfGuias::RemoveFilters()
{
    TDM& dm = context_.DM;
    for (Cursor* cursor : {&dm.tblCONTRATO, &dm.tblFOLHA, &dm.tblFERIAS, &dm.tblDECTERC}) cursor->SetFilter("");
}

void TfGuias::IssueGuide()
{
    const std::optional<std::string> month = fMesGFIP_->Execute(context_.guideCompetence);
    if (!month) return;
    std::optional<FgtsGuides::Selection> selection = guides_.Begin(*month);
    if (!selection) return;
    if (!fSelDomGfip_->Execute(selection->entries)) return;
    const FgtsGuides::Issue issue = guides_.Prepare(*selection);
    if (!issue.error.empty()) {
        context_.messages.ShowMsg(issue.error);
        return;
    }
    if (issue.templatePath.empty()) return;  // no employee checked
    pages_.ShowPage(issue.templatePath);
}

void TfGuias::OpenFgtsOption()
{
    Cursor& contract = context_.DM.tblCONTRATO;
    if (!contract.Locate("ID_DOM", {Value::Int(context_.selection.CurrentEmployee)})) return;
    fOpcFGTS_.Execute();
    RemoveFilters();
}

}  // namespace kelvora::gui
