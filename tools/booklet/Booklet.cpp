// Prints the help pages into one PDF booklet, "docs/ManualKelvora.pdf": the pages are read as the
// document viewer reads them (Windows-1252, pictures beside them), each page after the first
// starts a new sheet, and a section marked to start a new sheet in the page does so too.
//   booklet SAIDA.pdf PAGINA.html [PAGINA.html...]
#include <QApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "documents/DocumentBrowser.h"

namespace {

bool Fail(const QString& what)
{
    std::fprintf(stderr, "booklet: %s\n", qPrintable(what));
    return false;
}

bool PrintBooklet(const QString& output, const QStringList& pages)
{
    // The first page's browser holds the booklet, so the pictures of every page (all in the
    // same folder) resolve against it.
    kelvora::gui::DocumentBrowser booklet;
    kelvora::gui::DocumentBrowser page;
    for (int i = 0; i < pages.size(); ++i) {
        if (!QFileInfo(pages[i]).isFile()) return Fail(QStringLiteral("a página %1 não existe").arg(pages[i]));
        const QUrl source = QUrl::fromLocalFile(QFileInfo(pages[i]).absoluteFilePath());
        if (i == 0) {
            booklet.setSource(source);
            if (booklet.document()->isEmpty()) return Fail(QStringLiteral("a página %1 está vazia").arg(pages[i]));
            continue;
        }
        page.setSource(source);
        if (page.document()->isEmpty()) return Fail(QStringLiteral("a página %1 está vazia").arg(pages[i]));
        QTextCursor end(booklet.document());
        end.movePosition(QTextCursor::End);
        QTextBlockFormat newSheet;
        newSheet.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        end.insertBlock(newSheet);
        end.insertFragment(QTextDocumentFragment(page.document()));
    }

    // Written beside the target and renamed when whole: a failed run leaves no half booklet.
    const QString partial = output + QStringLiteral(".parcial");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(partial);
        printer.setDocName(QStringLiteral("Kelvora - Cartilha do Empregado Doméstico"));
        printer.setCreator(QStringLiteral("Kelvora"));
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(18, 15, 18, 15), QPageLayout::Millimeter));
        booklet.document()->print(&printer);
    }
    std::error_code error;
    if (QFileInfo(partial).size() <= 0) return Fail(QStringLiteral("o PDF não foi gravado em %1").arg(partial));
    std::filesystem::rename(partial.toStdString(), output.toStdString(), error);
    if (error) return Fail(QStringLiteral("não foi possível gravar %1").arg(output));
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "uso: booklet SAIDA.pdf PAGINA.html [PAGINA.html...]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");  // no display is needed to print
    QApplication application(argc, argv);
    QStringList pages;
    for (int i = 2; i < argc; ++i) pages << QString::fromLocal8Bit(argv[i]);
    return PrintBooklet(QString::fromLocal8Bit(argv[1]), pages) ? 0 : 1;
}
