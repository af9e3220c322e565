#include "documents/TfCTPS1.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "documents/WorkCardLayout.h"

namespace kelvora::gui {

namespace {

QFont AnnotationFont()
{
    // Handwriting: "Comic Sans MS" where it exists, its free look-alike otherwise.
    QFont font;
    font.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")});
    font.setPixelSize(kCardTextPixelSize);
    font.setBold(true);
    return font;
}

}  // namespace

TfCTPS1::TfCTPS1(AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      context_(context),
      area_(new QScrollArea(this)),
      page_(new QWidget),
      picture_(new QLabel(page_)),
      bContrato_(new QPushButton(QStringLiteral("Página do contrato"), this)),
      bPrazo_(new QPushButton(QStringLiteral("Página da anotação sobre o prazo"), this)),
      bFechar_(new QPushButton(QStringLiteral("Fechar"), this))
{
    setObjectName(QStringLiteral("fCTPS1"));
    setWindowTitle(QStringLiteral("ANOTAÇÕES NA CARTEIRA DE TRABALHO"));
    setModal(true);

    area_->setObjectName(QStringLiteral("sbCTPS"));
    area_->setFixedSize(537, 433);
    area_->setWidget(page_);
    area_->setWidgetResizable(false);
    page_->setObjectName(QStringLiteral("pagina"));
    picture_->setObjectName(QStringLiteral("imgCTPS"));
    picture_->move(kCardPictureOrigin.x, kCardPictureOrigin.y);

    bContrato_->setObjectName(QStringLiteral("bContrato"));
    bPrazo_->setObjectName(QStringLiteral("bPrazo"));
    bFechar_->setObjectName(QStringLiteral("bFechar"));
    for (QPushButton* button : {bContrato_, bPrazo_, bFechar_}) button->setAutoDefault(false);
    bContrato_->setCheckable(true);
    bPrazo_->setCheckable(true);

    auto* layout = new QVBoxLayout(this);
    auto* pages = new QHBoxLayout;
    pages->addWidget(bContrato_);
    pages->addWidget(bPrazo_);
    pages->addStretch();
    layout->addLayout(pages);
    layout->addWidget(area_);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(bFechar_);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(bContrato_, &QPushButton::clicked, this, &TfCTPS1::ShowContractPage);
    connect(bPrazo_, &QPushButton::clicked, this, &TfCTPS1::ShowClausePage);
    connect(bFechar_, &QPushButton::clicked, this, &QDialog::accept);
}

bool TfCTPS1::LoadPicture(const QString& name)
{
    ClearAnnotations();
    const QString file = QString::fromStdString((context_.Paths().ImagesDir() / name.toStdString()).string());
    QPixmap pixmap;
    if (!pixmap.load(file)) {
        context_.messages.ShowMsg("Não foi possível abrir a figura \"" + file.toStdString() + "\".");
        return false;
    }
    pictureName_ = name;
    picture_->setPixmap(pixmap);
    picture_->resize(pixmap.size());
    page_->resize(pixmap.width() + 2 * kCardPictureOrigin.x, pixmap.height() + 2 * kCardPictureOrigin.y);
    area_->verticalScrollBar()->setValue(0);
    area_->horizontalScrollBar()->setValue(0);
    return true;
}

void TfCTPS1::ClearAnnotations()
{
    for (QLabel* label : annotations_) delete label;
    annotations_.clear();
}

void TfCTPS1::Write(const std::vector<WorkCardAnnotation>& annotations)
{
    const QFont font = AnnotationFont();
    for (const WorkCardAnnotation& annotation : annotations) {
        auto* label = new QLabel(QString::fromStdString(annotation.text), page_);
        label->setFont(font);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setStyleSheet(annotation.grey ? QStringLiteral("QLabel { color: gray; background: transparent; }")
                                             : QStringLiteral("QLabel { color: blue; background: transparent; }"));
        label->adjustSize();
        label->move(annotation.x + kCardTextOffsetX, annotation.y + kCardTextOffsetY);
        label->show();
        annotations_.push_back(label);
    }
}

QStringList TfCTPS1::AnnotationTexts() const
{
    QStringList texts;
    for (const QLabel* label : annotations_) texts << label->text();
    return texts;
}

bool TfCTPS1::ShowRequest(const WorkCardRequest& request)
{
    request_ = request;
    data_ = ReadWorkCardData(context_.DM);
    if (!LoadPicture(QString::fromLatin1(WorkCardModeName(request.mode)) + QStringLiteral(".jpg")))
        return false;
    Write(FirstPageAnnotations(request_, data_));
    const bool twoPages = request.mode == WorkCardMode::Contratacao && request.experience;
    bContrato_->setVisible(twoPages);
    bPrazo_->setVisible(twoPages);
    bContrato_->setChecked(true);
    bPrazo_->setChecked(false);
    adjustSize();
    exec();
    ClearAnnotations();
    return true;
}

void TfCTPS1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The termination is written at the foot of the page: scrolled down by the picture's height
    // once the area knows its size.
    if (!event->spontaneous() && request_.mode == WorkCardMode::Demissao) {
        layout()->activate();
        area_->verticalScrollBar()->setValue(picture_->height());
    }
}

void TfCTPS1::ShowContractPage()
{
    bContrato_->setChecked(true);
    bPrazo_->setChecked(false);
    if (!LoadPicture(QStringLiteral("Contratacao.jpg"))) return;
    Write(ContractPageAnnotations(data_, false, 0));
}

void TfCTPS1::ShowClausePage()
{
    bContrato_->setChecked(false);
    bPrazo_->setChecked(true);
    if (!LoadPicture(QStringLiteral("AnotacoesGerais.jpg"))) return;
    Write(ExperienceClauseAnnotations(request_.startDate, request_.term, data_.employerCidade));
}

}  // namespace kelvora::gui
