#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

#include "documents/WorkCardAnnotations.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

// "ANOTAÇÕES NA CARTEIRA DE TRABALHO": a picture of the work-card page with the entries the
// employer must copy by hand written over it, at the places they go. Nothing is printed or
// stored. In contract mode with an experience contract, a second page shows the experience
// clause of the general notes.
class TfCTPS1 final : public QDialog {
    Q_OBJECT
public:
    explicit TfCTPS1(AppContext& context, QWidget* parent = nullptr);

    // Shows the page of the request modally. False, with a message, when its picture cannot be
    // read (the request ends there).
    bool ShowRequest(const WorkCardRequest& request);

    // What the page shows now: the annotations' texts in order, and the picture's file name.
    QStringList AnnotationTexts() const;
    QString PictureName() const { return pictureName_; }

public slots:
    void ShowContractPage();  // "Página do contrato"
    void ShowClausePage();    // "Página da anotação sobre o prazo"

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool LoadPicture(const QString& name);
    void Write(const std::vector<WorkCardAnnotation>& annotations);
    void ClearAnnotations();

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
    QPushButton* bFechar_;
};

}  // namespace kelvora::gui
