#include "payroll/TfHistorico.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "common/PageDisplay.h"
#include "documents/TemplatePaths.h"

namespace kelvora::gui {

TfHistorico::TfHistorico(AppContext& context, PageDisplay& pages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context),
      pages_(pages),
      report_(context)
{
    setObjectName(QStringLiteral("fHistorico"));
    const QString title = QStringLiteral("HISTÓRICO FINANCEIRO E TRABALHISTA");
    setWindowTitle(title);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    // The options alone make a window narrower than its title, which the title bar then cuts:
    // the title is said in bold at the top, with room beside it as wide as the window manager's
    // icon and three buttons (about a title bar's height each), so the title bar shows it whole too.
    lbTitulo = new QLabel(title, this);
    lbTitulo->setObjectName(QStringLiteral("lbTitulo"));
    QFont bold = lbTitulo->font();
    bold.setBold(true);
    lbTitulo->setFont(bold);
    lbTitulo->setAlignment(Qt::AlignCenter);
    lbTitulo->setMinimumWidth(lbTitulo->fontMetrics().horizontalAdvance(title)
                              + 4 * style()->pixelMetric(QStyle::PM_TitleBarHeight));
    layout->addWidget(lbTitulo);
    cbFaltas = new QCheckBox(QStringLiteral("Incluir faltas não justificadas"), this);
    cbFaltas->setObjectName(QStringLiteral("cbFaltas"));
    cbVales = new QCheckBox(QStringLiteral("Incluir adiantamentos (vales)"), this);
    cbVales->setObjectName(QStringLiteral("cbVales"));
    for (QCheckBox* box : {cbFaltas, cbVales}) {
        box->setChecked(true);
        layout->addWidget(box);
    }
    auto* buttons = new QHBoxLayout;
    bPreview = new QPushButton(QStringLiteral("Visualizar"), this);
    bPreview->setObjectName(QStringLiteral("bPreview"));
    bFechar = new QPushButton(QStringLiteral("Fechar"), this);
    bFechar->setObjectName(QStringLiteral("bFechar"));
    for (QPushButton* button : {bPreview, bFechar}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(bPreview, &QPushButton::clicked, this, &TfHistorico::bPreviewClick);
    connect(bFechar, &QPushButton::clicked, this, &TfHistorico::reject);
}

void TfHistorico::Execute()
{
    exec();
}

void TfHistorico::bPreviewClick()
{
    report_.Options().includeAbsences = cbFaltas->isChecked();
    report_.Options().includeAdvances = cbVales->isChecked();
    // Preview reads the line template and sets the code; a template that cannot be read is
    // reported here instead of showing an empty history.
    const DocumentService::Page page = report_.Preview();
    if (!page.ok) {
        context_.messages.ShowMsg(page.error);
        return;
    }
    pages_.ShowPage(kHistoryTemplate);
}

}  // namespace kelvora::gui
