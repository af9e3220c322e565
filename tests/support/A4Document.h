#pragma once

#include <QDir>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QScreen>
#include <QString>
#include <QTextDocument>
#include <memory>

namespace kelvora::test {

// A filled page as Qt's rich text lays it out on an A4 page less 10 mm margins, so that its
// page count is the printed one (a document without a page size always counts one page). The
// layout measures in pixels of the screen's logical resolution, as printing scales it from;
// written as "<name>.pdf" when KELVORA_SCREENSHOTS names a folder.
inline std::unique_ptr<QTextDocument> A4Document(const QString& html, const QString& name)
{
    auto document = std::make_unique<QTextDocument>();
    document->setHtml(html);
    const QSizeF printed = QPageSize(QPageSize::A4).size(QPageSize::Inch) - QSizeF(20 / 25.4, 20 / 25.4);
    const QScreen* screen = QGuiApplication::primaryScreen();
    document->setPageSize(QSizeF(printed.width() * screen->logicalDotsPerInchX(),
                                 printed.height() * screen->logicalDotsPerInchY()));
    const QString folder = qEnvironmentVariable("KELVORA_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        QPdfWriter pdf(QDir(folder).filePath(name + QStringLiteral(".pdf")));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        pdf.setResolution(300);
        document->print(&pdf);
    }
    return document;
}

}  // namespace kelvora::test
