#include "documents/TfCTPS1.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "documents/PrintDialogs.h"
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
      bImprimir_(new QPushButton(QStringLiteral("Imprimir"), this)),
      bPdf_(new QPushButton(QStringLiteral("Salvar PDF"), this)),
      bFechar_(new QPushButton(QStringLiteral("Fechar"), this)),
      ownDialogs_(std::make_unique<QtPrintDialogs>()),
      dialogs_(ownDialogs_.get())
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
    bImprimir_->setObjectName(QStringLiteral("bImprimir"));
    bPdf_->setObjectName(QStringLiteral("bPdf"));
    for (QPushButton* button : {bContrato_, bPrazo_, bImprimir_, bPdf_, bFechar_}) button->setAutoDefault(false);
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
    bottom->addWidget(bImprimir_);
    bottom->addWidget(bPdf_);
    bottom->addStretch();
    bottom->addWidget(bFechar_);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(bContrato_, &QPushButton::clicked, this, &TfCTPS1::ShowContractPage);
    connect(bPrazo_, &QPushButton::clicked, this, &TfCTPS1::ShowClausePage);
    connect(bImprimir_, &QPushButton::clicked, this, &TfCTPS1::Imprimir);
    connect(bPdf_, &QPushButton::clicked, this, &TfCTPS1::SalvarPdf);
    connect(bFechar_, &QPushButton::clicked, this, &QDialog::accept);
}

TfCTPS1::~TfCTPS1() = default;

void TfCTPS1::PaintPage(QPaintDevice& device, const QRectF& area)
{
    // The page as the window shows it (picture and entries), scaled whole into the printable area.
    const QPixmap shown = page_->grab();
    QPainter painter(&device);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF size = QSizeF(shown.size()).scaled(area.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRectF(area.topLeft(), size), shown, QRectF(shown.rect()));
}

bool TfCTPS1::SavePdf(const QString& fileName)
{
    QPdfWriter pdf(fileName);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    pdf.setResolution(150);
    pdf.setTitle(windowTitle());
    PaintPage(pdf, QRectF(pdf.pageLayout().paintRectPixels(pdf.resolution())).translated(
                       -pdf.pageLayout().paintRectPixels(pdf.resolution()).topLeft()));
    if (!QFileInfo(fileName).isFile() || QFileInfo(fileName).size() == 0) {
        context_.messages.ShowMsg("Não foi possível gravar o arquivo " + fileName.toStdString() + ".");
        return false;
    }
    return true;
}

void TfCTPS1::SalvarPdf()
{
    QString folder = QString::fromStdString(context_.Paths().documentsDir.string());
    if (folder.isEmpty()) folder = QDir::homePath();
    const QString fileName = dialogs_->PdfFileName(this, QDir(folder).filePath(QStringLiteral("Anotações na CTPS.pdf")));
    if (fileName.isEmpty() || !SavePdf(fileName)) return;
    context_.messages.ShowMsg("O documento foi salvo em:\n"
                              + QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath()).toStdString());
}

void TfCTPS1::Imprimir()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(windowTitle());
    if (!dialogs_->Print(printer, this)) return;
    PaintPage(printer, printer.pageLayout().paintRectPixels(printer.resolution()).translated(
                           -printer.pageLayout().paintRectPixels(printer.resolution()).topLeft()));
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
