#include "help/TfCreditos.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>

#include "app/Version.h"
#include "common/Messages.h"
#include "common/WindowLook.h"
#include "help/HelpFiles.h"
#include "help/InfoFile.h"
#include "help/LinkButton.h"

namespace kelvora::gui {

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 460;
constexpr QPoint kPanelPlace(24, 24);  // where the hidden picture first shows

QLabel* TextLine(QWidget* parent, const QString& name, const QString& text, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

}  // namespace

TfCreditos::TfCreditos(const AppPaths& paths, Messages& messages, QWidget* parent)
    : QDialog(parent),
      messages_(messages),
      generator_(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()))
{
    random_ = [this](int n) { return std::uniform_int_distribution<int>(0, n - 1)(generator_); };
    setObjectName(QStringLiteral("fCreditos"));
    setWindowTitle(QStringLiteral("Sobre o Aplicativo"));
    setFixedSize(kWidth, kHeight);
    const InfoFile credits = ReadInfoFile(CreditsFile(paths));
    error_ = credits.error;
    const auto item = [&credits](const char* caption) {
        return QString::fromStdString(InfoTarget(credits.entries, caption));
    };

    auto* layout = new QVBoxLayout(this);
    ApplyWindowMargins(layout);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(QPixmap(QString::fromStdString(ProgramPictureFile(paths, 128).string())));
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);
    layout->addWidget(TextLine(this, QStringLiteral("lbVersao"),
                               QString::fromStdString(VersionLine()), true));

    auto* authorship = new QHBoxLayout;
    authorship->addStretch();
    lbAutoria = TextLine(this, QStringLiteral("lbAutoria"), QStringLiteral("Autoria:"), true);
    lbAutor = TextLine(this, QStringLiteral("lbAutor"), item("Autoria"));
    lbAutoria->setWordWrap(false);
    lbAutor->setWordWrap(false);
    lbAutoria->installEventFilter(this);
    lbAutor->installEventFilter(this);
    authorship->addWidget(lbAutoria);
    authorship->addWidget(lbAutor);
    authorship->addStretch();
    layout->addLayout(authorship);
    layout->addWidget(TextLine(this, QStringLiteral("lbContato"), item("Contato")));
    layout->addWidget(TextLine(this, QStringLiteral("lbDireitos"), item("Direitos")));
    auto* about = TextLine(this, QStringLiteral("mmSobre"), item("Sobre"));
    about->setAlignment(Qt::AlignJustify | Qt::AlignTop);
    about->setFrameShape(QFrame::StyledPanel);
    about->setMargin(6);
    layout->addWidget(about, 1);

    QPushButton* close = MakeCloseButton(this, QStringLiteral("FECHAR"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignHCenter);

    pnlFigura = new QLabel(this);
    pnlFigura->setObjectName(QStringLiteral("pnlFigura"));
    pnlFigura->setPixmap(QPixmap(QString::fromStdString(ProgramPictureFile(paths, 48).string())));
    pnlFigura->setFixedSize(48, 48);
    pnlFigura->move(kPanelPlace);
    pnlFigura->hide();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TfCreditos::Timer1Timer);
}

void TfCreditos::Activate()
{
    pnlFigura->hide();
    Timer1->stop();
    sequence_.Reset();
}

void TfCreditos::Execute()
{
    if (!error_.empty()) {
        messages_.ShowMsg(error_);
        return;
    }
    Activate();
    exec();
}

void TfCreditos::done(int result)
{
    Timer1->stop();
    pnlFigura->hide();
    QDialog::done(result);
}

void TfCreditos::Timer1Timer()
{
    const QRect place = pnlFigura->geometry();
    const DriftBox moved =
        DriftTick(drift_, {place.x(), place.y(), place.width(), place.height()}, width(), height(), random_);
    pnlFigura->move(moved.left, moved.top);
}

bool TfCreditos::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == lbAutoria) {
            sequence_.ClickAuthorship();
        } else if (watched == lbAutor && sequence_.ClickAuthorName()) {
            pnlFigura->raise();
            pnlFigura->show();
            Timer1->start();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfCreditos::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace kelvora::gui
