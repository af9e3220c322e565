#include "documents/TfHTMLViewer.h"

#include <algorithm>
#include <filesystem>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextFrame>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QtMath>

#include "app/AppContext.h"
#include "app/ConfigurationFile.h"
#include "documents/DocumentBrowser.h"
#include "documents/PageSetup.h"
#include "documents/PrintDialogs.h"

namespace kelvora::gui {

namespace {

// The size the user last gave the viewer, kept in the configuration file.
constexpr const char* kSizeSection = "Visualizador";
constexpr int kDesignWidth = 773;
constexpr int kDesignHeight = 505;

bool ClosingKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // Enter closes the viewer; it never presses a button.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setMinimumHeight(28);
    return button;
}

void SetMargins(QPrinter& printer, const PageSetupValues& values)
{
    // The page set-up keeps inches; the layout is set in millimetres, so the page set-up
    // dialog, which shows the layout's unit, speaks in the unit a Brazilian user knows.
    constexpr double millimetresPerInch = 25.4;
    const PageMarginsInches m = MarginsInInches(values);
    printer.setPageMargins(QMarginsF(m.left, m.top, m.right, m.bottom) * millimetresPerInch,
                           QPageLayout::Millimeter);
}

}  // namespace

TfHTMLViewer::TfHTMLViewer(AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                          | Qt::WindowCloseButtonHint),
      context_(context),
      platformDialogs_(std::make_unique<QtPrintDialogs>()),
      dialogs_(platformDialogs_.get())
{
    setObjectName(QStringLiteral("fHTMLViewer"));
    setWindowTitle(QStringLiteral("Visualizador "));
    setModal(true);
    setMinimumSize(480, 320);
    setSizeGripEnabled(true);
    RestoreSize();

    auto* page = new QWidget(this);
    auto* stack = new QGridLayout(page);
    stack->setContentsMargins(0, 0, 0, 0);
    // The loading panel lies beneath the browser: it is what shows while the browser is hidden.
    pCarregando = new QLabel(QStringLiteral("CARREGANDO DOCUMENTO ...."), page);
    pCarregando->setObjectName(QStringLiteral("pCarregando"));
    pCarregando->setAlignment(Qt::AlignCenter);
    QFont bold = pCarregando->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 4);
    pCarregando->setFont(bold);
    stack->addWidget(pCarregando, 0, 0);
    WebBrowser1 = new DocumentBrowser(page);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setOpenLinks(true);
    WebBrowser1->setOpenExternalLinks(true);
    WebBrowser1->installEventFilter(this);
    stack->addWidget(WebBrowser1, 0, 0);

    pFoco = new QWidget(this);
    pFoco->setObjectName(QStringLiteral("pFoco"));
    pFoco->setFixedSize(1, 1);
    pFoco->setFocusPolicy(Qt::StrongFocus);

    bVoltar = MakeButton(this, "bVoltar", QStringLiteral("<< Voltar"));
    bAvancar = MakeButton(this, "bAvancar", QStringLiteral("Avançar >>"));
    bImprimir = MakeButton(this, "bImprimir", QStringLiteral("Imprimir"));
    bSalvarPdf = MakeButton(this, "bSalvarPdf", QStringLiteral("Salvar PDF"));
    bFechar = MakeButton(this, "bFechar", QStringLiteral("Fechar"));
    for (QPushButton* button : {bVoltar, bAvancar, bImprimir, bSalvarPdf, bFechar})
        button->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bVoltar);
    buttons->addWidget(bAvancar);
    buttons->addWidget(pFoco);
    buttons->addStretch();
    buttons->addWidget(bImprimir);
    buttons->addWidget(bSalvarPdf);
    buttons->addWidget(bFechar);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(page, 1);
    layout->addLayout(buttons);

    bVoltar->setEnabled(false);
    bAvancar->setEnabled(false);
    connect(WebBrowser1, &QTextBrowser::backwardAvailable, bVoltar, &QPushButton::setEnabled);
    connect(WebBrowser1, &QTextBrowser::forwardAvailable, bAvancar, &QPushButton::setEnabled);
    connect(WebBrowser1, &QTextBrowser::sourceChanged, this, &TfHTMLViewer::NavigationCompleted);
    connect(bVoltar, &QPushButton::clicked, WebBrowser1, &QTextBrowser::backward);
    connect(bAvancar, &QPushButton::clicked, WebBrowser1, &QTextBrowser::forward);
    connect(bImprimir, &QPushButton::clicked, this, &TfHTMLViewer::DoImprime);
    connect(bSalvarPdf, &QPushButton::clicked, this, &TfHTMLViewer::SalvarPdf);
    connect(bFechar, &QPushButton::clicked, this, &QDialog::accept);
}

TfHTMLViewer::~TfHTMLViewer() = default;

void TfHTMLViewer::RestoreSize()
{
    const ConfigurationFile store(context_.Paths().configurationFile);
    resize(store.ReadInteger(kSizeSection, "Largura", kDesignWidth),
           store.ReadInteger(kSizeSection, "Altura", kDesignHeight));
}

void TfHTMLViewer::SaveSize()
{
    const ConfigurationFile current(context_.Paths().configurationFile);
    if (current.ReadInteger(kSizeSection, "Largura", kDesignWidth) == width()
        && current.ReadInteger(kSizeSection, "Altura", kDesignHeight) == height())
        return;
    // A size that cannot be kept is not worth a message: the viewer opens at its old size.
    ConfigurationFile store(context_.Paths().configurationFile);
    (void)store.WriteInteger(kSizeSection, "Largura", width());
    (void)store.WriteInteger(kSizeSection, "Altura", height());
}

int TfHTMLViewer::PaperWidth() const
{
    // An A4 sheet (210 mm) on this screen, with the page's margin, the browser's frame and
    // scroll bar and the window's own margins around it.
    constexpr double a4WidthInches = 210.0 / 25.4;
    const int sheet = qCeil(a4WidthInches * WebBrowser1->logicalDpiX());
    const int margin = 2 * qCeil(WebBrowser1->document()->documentMargin());
    const int browser = 2 * WebBrowser1->frameWidth()
                        + WebBrowser1->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QMargins window = layout()->contentsMargins();
    return sheet + margin + browser + window.left() + window.right();
}

void TfHTMLViewer::WidenForPaper()
{
    int wanted = PaperWidth();
    if (const QScreen* screen = this->screen())
        wanted = qMin(wanted, screen->availableGeometry().width());
    if (width() < wanted) resize(wanted, height());
}

QString TfHTMLViewer::DocumentTitle(const DocumentService::Page& page, const std::string& relativePath) const
{
    if (!page.name.empty()) return QString::fromStdString(page.name);
    const QString title = WebBrowser1->documentTitle().trimmed();
    if (!title.isEmpty()) return title;
    // The template's own name ("ReciboSalario"), never the path of the file shown.
    std::string path = relativePath;
    std::replace(path.begin(), path.end(), '\\', '/');
    return QString::fromStdString(std::filesystem::path(path).stem().string());
}

void TfHTMLViewer::SetPrintDialogs(PrintDialogs* dialogs)
{
    dialogs_ = dialogs ? dialogs : platformDialogs_.get();
}

bool TfHTMLViewer::ShowDocument(const std::string& relativePath)
{
    WebBrowser1->hide();
    const DocumentService::Page page = context_.documents.ShowDocument(relativePath);
    if (!page.ok) {
        // The request ends here: no later request may run this document's filler.
        context_.documents.ClearDocumentCode();
        context_.messages.ShowMsg(page.error);
        return false;
    }
    if (page.filled) WidenForPaper();
    bVoltar->setVisible(page.showNavigation);
    bAvancar->setVisible(page.showNavigation);

    const QString file = QString::fromStdString(page.file.string());
    const QUrl url = QUrl::fromLocalFile(file);
    // The same file ("Documento.html") holds a new document: read it again.
    if (WebBrowser1->source() == url)
        WebBrowser1->reload();
    else
        WebBrowser1->setSource(url);
    // Back and Forward move within this request's pages only.
    WebBrowser1->clearHistory();
    bVoltar->setEnabled(WebBrowser1->isBackwardAvailable());
    bAvancar->setEnabled(WebBrowser1->isForwardAvailable());
    setWindowTitle(DocumentTitle(page, relativePath));
    NavigationCompleted();
    return true;
}

bool TfHTMLViewer::ShowDocumentModal(const std::string& relativePath)
{
    if (!ShowDocument(relativePath)) return false;
    exec();
    return true;
}

void TfHTMLViewer::NavigationCompleted()
{
    WebBrowser1->show();
}

void TfHTMLViewer::done(int result)
{
    context_.documents.ClearDocumentCode();
    SaveSize();
    QDialog::done(result);
}

void TfHTMLViewer::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    pFoco->setFocus();
}

void TfHTMLViewer::keyPressEvent(QKeyEvent* event)
{
    if (ClosingKey(event->key())) {
        event->accept();
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TfHTMLViewer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && ClosingKey(static_cast<QKeyEvent*>(event)->key())) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfHTMLViewer::PrintDocument(QPagedPaintDevice& device)
{
    // A copy laid out on the printer's page: the margins are the printer's, and no page number
    // or margin of the document's own printing is added (the page set-up has neither).
    std::unique_ptr<QTextDocument> copy(WebBrowser1->document()->clone());
    copy->documentLayout()->setPaintDevice(&device);
    const QRect page = QRect(QPoint(0, 0), QSize(device.width(), device.height()));
    copy->setPageSize(page.size());
    QTextFrameFormat frame = copy->rootFrame()->frameFormat();
    frame.setMargin(0);
    copy->rootFrame()->setFrameFormat(frame);
    copy->print(&device);
}

void TfHTMLViewer::DoImprime()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    const PrintOutcome outcome = PrintWithPageSetup(
        context_.Paths().configurationFile, [&](const PageSetupValues& values) {
            SetMargins(printer, values);
            // Cancelling either dialog abandons the printing.
            if (dialogs_->PageSetup(printer, this) && dialogs_->Print(printer, this))
                PrintDocument(printer);
        });
    if (!outcome.restored) context_.messages.ShowMsg(outcome.error);
}

QString TfHTMLViewer::ProposedPdfName() const
{
    // The title says what the document is; characters a file name may not hold are dropped.
    QString name = windowTitle();
    static const QRegularExpression forbidden(QStringLiteral("[\\\\/:*?\"<>|]"));
    name.replace(forbidden, QStringLiteral(" "));
    name = name.simplified();
    if (name.isEmpty()) name = QStringLiteral("Documento");
    // The user's documents folder, found at the start ($XDG_DOCUMENTS_DIR, else the home folder).
    QString folder = QString::fromStdString(context_.Paths().documentsDir.string());
    if (folder.isEmpty()) folder = QDir::homePath();
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

void TfHTMLViewer::SalvarPdf()
{
    const QString fileName = dialogs_->PdfFileName(this, ProposedPdfName());
    if (fileName.isEmpty() || !SavePdf(fileName)) return;
    context_.messages.ShowMsg("O documento foi salvo em:\n"
                              + QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath()).toStdString());
}

bool TfHTMLViewer::SavePdf(const QString& fileName)
{
    // Written beside the chosen name first and put in its place when whole, so a failure never
    // destroys a file that was already there.
    const QFileInfo target(fileName);
    QString partial;
    {
        QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.kelvora-XXXXXX.pdf"));
        temporary.setAutoRemove(false);
        if (temporary.open()) partial = temporary.fileName();
    }
    bool written = false;
    if (!partial.isEmpty()) {
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(partial);
            printer.setDocName(windowTitle());
            SetMargins(printer, PrintingPageSetup());
            PrintDocument(printer);
        }  // the file is complete once the printer is gone
        std::error_code error;
        written = QFileInfo(partial).size() > 0;
        if (written)
            std::filesystem::rename(partial.toStdString(), target.absoluteFilePath().toStdString(), error);
        written = written && !error;
        if (!written) QFile::remove(partial);
    }
    if (!written)
        context_.messages.ShowMsg("Não foi possível gravar o arquivo \"" + fileName.toStdString() + "\".");
    return written;
}

}  // namespace kelvora::gui
