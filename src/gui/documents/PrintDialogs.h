#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace kelvora::gui {

// The dialogs of printing, behind one seam so the window tests can answer them.
class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    // The page set-up dialog over the printer; false when the user cancelled.
    virtual bool PageSetup(QPrinter& printer, QWidget* parent) = 0;
    // The print dialog; false when the user cancelled.
    virtual bool Print(QPrinter& printer, QWidget* parent) = 0;
    // The name of the PDF file to save, starting from `proposed` (a full path); empty when the
    // user cancelled.
    virtual QString PdfFileName(QWidget* parent, const QString& proposed) = 0;
};

// The platform's dialogs: QPageSetupDialog, QPrintDialog and a save-file dialog.
class QtPrintDialogs final : public PrintDialogs {
public:
    bool PageSetup(QPrinter& printer, QWidget* parent) override;
    bool Print(QPrinter& printer, QWidget* parent) override;
    QString PdfFileName(QWidget* parent, const QString& proposed) override;
};

}  // namespace kelvora::gui
