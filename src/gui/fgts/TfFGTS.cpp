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

// A read-only amount, right-aligned in a sunken panel.
QLabel* AmountLabel(const QString& name, QWidget* parent)
{
    auto* amount = new QLabel(parent);
    amount->setObjectName(name);
    amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    amount->setFrameShape(QFrame::Panel);
    amount->setFrameShadow(QFrame::Sunken);
    amount->setMinimumWidth(120);
    return amount;
}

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
        QLabel* amount = AmountLabel(QString::fromLatin1(kNames[i]), this);
        if (i == 7) {
            caption->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
            amount->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
        }
        grid->addWidget(caption, i + 1, 0);
        grid->addWidget(amount, i + 1, 1);
        amounts_[static_cast<std::size_t>(i)] = amount;
    }
    // From competence 2015-10 the month's guide also collects the indemnity fund.
    const char* const extraCaptions[2] = {"Indenização compensatória", "Total a recolher"};
    const char* const extraNames[2] = {"lbIndenizacao", "lbTotalRecolher"};
    for (int i = 0; i < 2; ++i) {
        auto* caption = new QLabel(QString::fromUtf8(extraCaptions[i]), this);
        caption->setObjectName(QString::fromLatin1(extraNames[i]) + QStringLiteral("Caption"));
        QLabel* amount = AmountLabel(QString::fromLatin1(extraNames[i]), this);
        grid->addWidget(caption, 9 + i, 0);
        grid->addWidget(amount, 9 + i, 1);
        extraCaptions_[static_cast<std::size_t>(i)] = caption;
        extraAmounts_[static_cast<std::size_t>(i)] = amount;
    }
    auto* close = new QPushButton(QStringLiteral("Fechar"), this);
    close->setObjectName(QStringLiteral("bFechar"));
    close->setAutoDefault(false);
    grid->addWidget(close, 11, 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void TfFGTS::SetBreakdown(const FgtsBreakdown& b)
{
    const Money values[8] = {b.remuneracao, b.faltas, b.salarioMaternidade, b.ferias,
                             b.decTercParcela1, b.decTercParcela2, b.total, b.fgts};
    for (std::size_t i = 0; i < 8; ++i)
        amounts_[i]->setText(QString::fromStdString(MoneyText(values[i])));  // blank below a cent
    const auto percent = [](Rate rate) { return QString::fromStdString(" (" + rate.PercentText(2) + "%)"); };
    extraCaptions_[0]->setText(QStringLiteral("Indenização compensatória") + percent(b.indemnityRate));
    extraAmounts_[0]->setText(QString::fromStdString(MoneyText(b.indenizacao)));
    extraAmounts_[1]->setText(QString::fromStdString(MoneyText(b.totalRecolher)));
    for (std::size_t i = 0; i < 2; ++i) {
        extraCaptions_[i]->setVisible(b.withIndemnity);
        extraAmounts_[i]->setVisible(b.withIndemnity);
    }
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
