#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>
#include <vector>

#include "documents/WorkCardAnnotations.h"

class QLabel;
class QPaintDevice;
class QRectF;
class QPushButton;
class QScrollArea;

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

// "ANOTAÇÕES NA CARTEIRA DE TRABALHO": a picture of the work-card page with the entries the
// employer must copy by hand written over it, at the places they go. Nothing is stored; the page
// as shown can be printed ("Imprimir") or saved as a PDF ("Salvar PDF"), to copy from paper. In
// contract mode with an experience contract, a second page shows the experience clause of the
// general notes.
class PrintDialogs;

class TfCTPS1 final : public QDialog {
    Q_OBJECT
public:
    explicit TfCTPS1(AppContext& context, QWidget* parent = nullptr);
    ~TfCTPS1() override;

    // Shows the page of the request modally. False, with a message, when its picture cannot be
    // read (the request ends there).
    bool ShowRequest(const WorkCardRequest& request);

    // What the page shows now: the annotations' texts in order, and the picture's file name.
    QStringList AnnotationTexts() const;
    QString PictureName() const { return pictureName_; }

    // Tests answer the print and save dialogs; by default the platform's.
    void SetPrintDialogs(PrintDialogs* dialogs) { dialogs_ = dialogs; }
    // Writes the page as shown to a PDF file (A4, the picture fitted to the page); false with a message on failure.
    bool SavePdf(const QString& fileName);

public slots:
    void ShowContractPage();  // "Página do contrato"
    void ShowClausePage();    // "Página da anotação sobre o prazo"
    void Imprimir();          // "Imprimir": the print dialog, then the page
    void SalvarPdf();         // "Salvar PDF": the file name (in the documents folder), then the file

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool LoadPicture(const QString& name);
    void Write(const std::vector<WorkCardAnnotation>& annotations);
    void ClearAnnotations();
    void PaintPage(QPaintDevice& device, const QRectF& area);

    AppContext& context_;
    WorkCardRequest request_;
    WorkCardData data_;
    QString pictureName_;

    QScrollArea* area_;
    QWidget* page_;
    QLabel* picture_;
    std::vector<QLabel*> annotations_;
    QPushButton* bContrato_;
    QPushButton* bPrazo_;
    QPushButton* bImprimir_;
    QPushButton* bPdf_;
    QPushButton* bFechar_;
    std::unique_ptr<PrintDialogs> ownDialogs_;
    PrintDialogs* dialogs_;
};

}  // namespace kelvora::gui
