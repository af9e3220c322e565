#include "help/TfLinks.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "common/Messages.h"
#include "common/UrlOpener.h"
#include "common/WindowLook.h"
#include "help/InfoFile.h"
#include "help/LinkButton.h"

namespace kelvora::gui {

namespace {

constexpr int kRowHeight = 22;
constexpr int kFirstTop = 10;
constexpr int kLeft = 22;
constexpr int kButtonWidth = 470;
constexpr int kMostRowsShown = 16;  // beyond these the panel scrolls

}  // namespace

TfLinks::TfLinks(std::filesystem::path linksFile, UrlOpener& opener, Messages& messages, QWidget* parent)
    : QDialog(parent), linksFile_(std::move(linksFile)), opener_(opener), messages_(messages)
{
    setObjectName(QStringLiteral("fLinks"));
    setWindowTitle(QStringLiteral("Links úteis"));
    auto* layout = new QVBoxLayout(this);
    ApplyWindowMargins(layout);
    layout->addWidget(WindowHeading(QStringLiteral("LINKS ÚTEIS"), this));
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("sbLinks"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pLinks = new QWidget;
    pLinks->setObjectName(QStringLiteral("pLinks"));
    scroll_->setWidget(pLinks);
    layout->addWidget(scroll_);
    QPushButton* close = MakeCloseButton(this, QStringLiteral("Fechar"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
}

bool TfLinks::Reload()
{
    qDeleteAll(buttons_);
    buttons_.clear();
    targets_.clear();
    const InfoFile file = ReadInfoFile(linksFile_);
    if (!file.read) {
        messages_.ShowMsg(file.error);
        return false;
    }
    for (const InfoEntry& entry : file.entries) {
        const int index = static_cast<int>(targets_.size());
        QPushButton* button = MakeLinkButton(pLinks, QStringLiteral("bLink%1").arg(index),
                                             QString::fromStdString(entry.caption));
        button->setGeometry(kLeft, kRowHeight * index + kFirstTop, kButtonWidth, kRowHeight - 2);
        button->setToolTip(QString::fromStdString(entry.target));
        button->setProperty("Tag", index);
        connect(button, &QPushButton::clicked, this, [this, index] { LinkClick(index); });
        button->show();
        buttons_ << button;
        targets_.push_back(entry.target);
    }
    const int rows = static_cast<int>(targets_.size());
    pLinks->resize(kLeft + kButtonWidth + 10, kRowHeight * rows + 2 * kFirstTop);
    scroll_->setFixedSize(pLinks->width() + 20, kRowHeight * std::clamp(rows, 1, kMostRowsShown) + 2 * kFirstTop);
    adjustSize();
    return true;
}

void TfLinks::Execute()
{
    if (Reload()) exec();
}

void TfLinks::LinkClick(int index)
{
    if (index >= 0 && index < static_cast<int>(targets_.size())) opener_.OpenUrl(targets_[index]);
}

}  // namespace kelvora::gui
