#include "help/TfCredInst.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Messages.h"
#include "common/WindowLook.h"
#include "help/HelpFiles.h"
#include "help/InfoFile.h"
#include "help/LinkButton.h"

namespace kelvora::gui {

namespace {

// The roles, as the window captions them and as the credits file names them (without ":").
constexpr const char* kRoles[] = {"Delegado Regional", "Seção de Inspeção", "Seção de Relações",
                                  "Núcleo de Fiscalização", "Núcleo de FGTS"};

}  // namespace

TfCredInst::TfCredInst(const AppPaths& paths, Messages& messages, QWidget* parent)
    : QDialog(parent), messages_(messages)
{
    setObjectName(QStringLiteral("fCredInst"));
    setWindowTitle(QStringLiteral("CRÉDITOS INSTITUCIONAIS"));
    const InfoFile credits = ReadInfoFile(CreditsFile(paths));
    error_ = credits.error;

    auto* layout = new QVBoxLayout(this);
    ApplyWindowMargins(layout);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(QPixmap(QString::fromStdString(ProgramPictureFile(paths, 128).string())));
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);
    layout->addWidget(WindowHeading(QStringLiteral("CRÉDITOS INSTITUCIONAIS"), this));

    auto* grid = new QGridLayout;
    int row = 0;
    for (const char* role : kRoles) {
        auto* caption = new QLabel(QString::fromUtf8(role) + QLatin1Char(':'), this);
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        auto* name = new QLabel(QString::fromStdString(InfoTarget(credits.entries, role)), this);
        name->setObjectName(QStringLiteral("lbNome%1").arg(row + 1));
        grid->addWidget(caption, row, 0, Qt::AlignRight);
        grid->addWidget(name, row, 1);
        ++row;
    }
    layout->addLayout(grid);
    QPushButton* close = MakeCloseButton(this, QStringLiteral("FECHAR"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignHCenter);
}

void TfCredInst::Execute()
{
    if (!error_.empty()) {
        messages_.ShowMsg(error_);
        return;
    }
    exec();
}

}  // namespace kelvora::gui
