#include "common/PageDisplay.h"

#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "common/Encoding.h"
#include "common/Messages.h"
#include "documents/DocumentService.h"

namespace kelvora::gui {

TextBrowserPageDisplay::TextBrowserPageDisplay(DocumentService& documents, Messages& messages,
                                               QWidget* parent)
    : documents_(documents), messages_(messages), parent_(parent)
{
}

void TextBrowserPageDisplay::ShowPage(const std::string& relativePath)
{
    const DocumentService::Page page = documents_.ShowDocument(relativePath);
    if (!page.ok) {
        documents_.ClearDocumentCode();
        messages_.ShowMsg(page.error);
        return;
    }
    QFile file(QString::fromStdString(page.file.string()));
    if (!file.open(QIODevice::ReadOnly)) {
        documents_.ClearDocumentCode();
        messages_.ShowMsg("Não foi possível abrir \"" + page.file.string() + "\".");
        return;
    }
    // The pages are Windows-1252 on disk, whatever their meta tag says to a browser.
    const QByteArray bytes = file.readAll();
    const std::string html = Cp1252ToUtf8(std::string_view(bytes.constData(), bytes.size()));

    QDialog viewer(parent_);
    viewer.setObjectName(QStringLiteral("pageViewer"));
    viewer.setWindowTitle(QString::fromStdString(page.file.string()));
    viewer.resize(773, 530);
    auto* layout = new QVBoxLayout(&viewer);
    auto* browser = new QTextBrowser(&viewer);
    browser->setObjectName(QStringLiteral("browser"));
    browser->setOpenLinks(true);
    browser->setSearchPaths({QString::fromStdString(page.file.parent_path().string())});
    browser->document()->setBaseUrl(QUrl::fromLocalFile(QString::fromStdString(page.file.string())));
    browser->setHtml(QString::fromStdString(html));
    layout->addWidget(browser);
    auto* close = new QPushButton(QStringLiteral("Fechar"), &viewer);
    close->setObjectName(QStringLiteral("bFechar"));
    QObject::connect(close, &QPushButton::clicked, &viewer, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
    viewer.exec();
    documents_.ClearDocumentCode();
}

}  // namespace kelvora::gui
