#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "documents/DocumentService.h"

class QLabel;
class QPagedPaintDevice;
class QPushButton;
class QTextBrowser;

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

class DocumentBrowser;
class PrintDialogs;

// The document viewer fHTMLViewer: shows a filled document or a help page, prints it with the
// page set-up of the configuration file, saves it as PDF. Created once and reused. The caller
// sets the document code in the context's document service, calls ShowDocument and, when that
// worked, shows the viewer modally (exec); the code is cleared when the viewer closes.
class TfHTMLViewer : public QDialog {
    Q_OBJECT
public:
    explicit TfHTMLViewer(AppContext& context, QWidget* parent = nullptr);
    ~TfHTMLViewer() override;

    // Prepares and loads the page of `relativePath` ("help\\NewFAQ1.html", "modelos\\...").
    // False when it could not be prepared: the error was shown, the document code cleared, and
    // the viewer must not be shown.
    bool ShowDocument(const std::string& relativePath);
    // ShowDocument, then the viewer shown modally when the page is there. False when it failed.
    bool ShowDocumentModal(const std::string& relativePath);

    // "Imprimir": the printing page set-up in the configuration, the page set-up and print
    // dialogs, the document printed, the set-up put back.
    void DoImprime();
    // "Salvar PDF": asks for the file's name, proposing the document's name in the user's
    // documents folder, then SavePdf, and says where the file went.
    void SalvarPdf();
    // Writes the document to `fileName` as PDF with the printing margins. False (and the error
    // shown) when the file was not written.
    bool SavePdf(const QString& fileName);
    // "<documents folder>/<the title, fit for a file name>.pdf".
    QString ProposedPdfName() const;

    // The dialogs of printing; tests put their own (not owned; null = the platform's).
    void SetPrintDialogs(PrintDialogs* dialogs);

public slots:
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void NavigationCompleted();
    // The size of the last session (the design's 773 by 505 the first time), and its keeping.
    void RestoreSize();
    void SaveSize();
    // A filled document is a sheet of A4: the window is made wide enough to show its width.
    int PaperWidth() const;
    void WidenForPaper();
    // The caller's name for the document, else the page's own title, else the template's name.
    QString DocumentTitle(const DocumentService::Page& page, const std::string& relativePath) const;
    void PrintDocument(QPagedPaintDevice& device);

    AppContext& context_;
    std::unique_ptr<PrintDialogs> platformDialogs_;
    PrintDialogs* dialogs_;

    DocumentBrowser* WebBrowser1;
    QLabel* pCarregando;
    QWidget* pFoco;  // holds the focus so Enter and Esc reach the window
    QPushButton* bVoltar;
    QPushButton* bAvancar;
    QPushButton* bImprimir;
    QPushButton* bSalvarPdf;
    QPushButton* bFechar;
};

}  // namespace kelvora::gui
