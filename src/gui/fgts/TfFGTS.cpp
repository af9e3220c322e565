#include "fgts/TfFGTS.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "common/DocumentTexts.h"

namespace kelvora::gui {

namespace {

const char* const kCaptions[8] = {"Remuneração", "Faltas", "Salário-maternidade", "Férias (+ 1/3)",
                                  "Déc. Terceiro - Parcela 1", "Déc. Terceiro - Parcela 2",
                                  "TOTAL", "FGTS"};
const char* const kNames[8] = {"lbRemuneracao", "lbFaltas", "lbSalMaternidade", "lbFerias",
                               "lbDecTerc1", "lbDecTerc2", "lbTotal", "lbFGTS"};

}  // namespace

TfFGTS::TfFGTS(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("fFGTS"));
    setWindowTitle(QStringLiteral("FGTS "));
    setModal(true);
    auto* grid = new QGridLayout(this);
    auto* heading = new QLabel(QStringLiteral("Demonstrativo de cálculo:"), this);
    heading->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    grid->addWidget(heading, 0, 0, 1, 2);
    for (int i = 0; i < 8; ++i) {
        auto* caption = new QLabel(QString::fromUtf8(kCaptions[i]), this);
        auto* amount = new QLabel(this);
        amount->setObjectName(QString::fromLatin1(kNames[i]));
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        amount->setFrameShape(QFrame::Panel);
        amount->setFrameShadow(QFrame::Sunken);
        amount->setMinimumWidth(120);
        if (i == 7) {
            caption->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
            amount->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
        }
        grid->addWidget(caption, i + 1, 0);
        grid->addWidget(amount, i + 1, 1);
        amounts_[static_cast<std::size_t>(i)] = amount;
    }
    auto* close = new QPushButton(QStringLiteral("Fechar"), this);
    close->setObjectName(QStringLiteral("bFechar"));
    close->setAutoDefault(false);
    grid->addWidget(close, 9, 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void TfFGTS::SetBreakdown(const FgtsBreakdown& b)
{
    const Money values[8] = {b.remuneracao, b.faltas, b.salarioMaternidade, b.ferias,
                             b.decTercParcela1, b.decTercParcela2, b.total, b.fgts};
    for (std::size_t i = 0; i < 8; ++i)
        amounts_[i]->setText(QString::fromStdString(MoneyText(values[i])));  // blank below a cent
}

void TfFGTS::ShowBreakdown(const FgtsBreakdown& breakdown)
{
    SetBreakdown(breakdown);
    exec();
}

void TfFGTS::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace kelvora::gui
