#include "documents/TfFormularios.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "common/ControlColours.h"
#include "common/PageDisplay.h"
#include "common/WindowLook.h"
#include "documents/Forms.h"
#include "documents/TfParam.h"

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

void TfFormularios::FormClick(const FormButton& button)
{
    if (!fParam_.Execute(QString::fromUtf8(button.caption), button.mode)) return;
    context_.documents.SetDocumentCode(button.code);
    pages_.ShowPage(FormTemplate(button, fParam_.Parameters()));
}

}  // namespace kelvora::gui
