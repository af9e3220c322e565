#include "documents/PrintDialogs.h"

#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace kelvora::gui {

bool QtPrintDialogs::PageSetup(QPrinter& printer, QWidget* parent)
{
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrintDialogs::Print(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

QString QtPrintDialogs::PdfFileName(QWidget* parent, const QString& proposed)
{
    QString name = QFileDialog::getSaveFileName(parent, QStringLiteral("Salvar PDF"), proposed,
                                                QStringLiteral("Documentos PDF (*.pdf)"));
    if (!name.isEmpty() && !name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        name += QStringLiteral(".pdf");
    return name;
}

}  // namespace kelvora::gui
