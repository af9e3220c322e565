#include "help/TfOla.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Messages.h"
#include "common/WindowLook.h"
#include "documents/DocumentBrowser.h"
#include "help/HelpFiles.h"
#include "help/LinkButton.h"

namespace kelvora::gui {

namespace {

std::string MissingFileMessage(const std::filesystem::path& file)
{
    return "Não foi possível ler o arquivo \"" + file.string()
           + "\". Verifique se o programa foi instalado por inteiro.";
}

}  // namespace

TfOla::TfOla(const AppPaths& paths, Messages& messages, QWidget* parent) : QDialog(parent), messages_(messages)
{
    setObjectName(QStringLiteral("fOla"));
    setWindowTitle(QStringLiteral("Orvalen"));
    auto* layout = new QVBoxLayout(this);
    ApplyWindowMargins(layout);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    const std::filesystem::path banner = WelcomeBannerFile(paths);
    const QPixmap picture(QString::fromStdString(banner.string()));
    if (picture.isNull())
        error_ = MissingFileMessage(banner);
    else
        Image1->setPixmap(picture);
    layout->addWidget(Image1);

    // The text is only read: the box never takes the focus, so no caret shows in it.
    auto* text = new DocumentBrowser(this);
    RichEdit1 = text;
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setFocusPolicy(Qt::NoFocus);
    RichEdit1->setOpenLinks(false);
    RichEdit1->setMinimumSize(540, 380);
    const std::filesystem::path welcome = WelcomeTextFile(paths);
    std::error_code missing;
    if (std::filesystem::is_regular_file(welcome, missing))
        RichEdit1->setSource(QUrl::fromLocalFile(QString::fromStdString(welcome.string())));
    else if (error_.empty())
        error_ = MissingFileMessage(welcome);
    layout->addWidget(RichEdit1);

    QPushButton* close = MakeCloseButton(this, QStringLiteral("FECHAR"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignHCenter);
}

void TfOla::Execute()
{
    if (!error_.empty()) {
        messages_.ShowMsg(error_);
        return;
    }
    exec();
}

}  // namespace kelvora::gui
