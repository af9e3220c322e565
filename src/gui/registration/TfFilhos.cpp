#include "registration/TfFilhos.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "registration/ChildrenRecord.h"

namespace kelvora::gui {

namespace {

enum Column { kName = 0, kBirth = 1, kCertificate = 2 };

QPushButton* Button(const QString& caption, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TfFilhos::TfFilhos(AppContext& context, QWidget* parent) : QDialog(parent), context_(context)
{
    setObjectName(QStringLiteral("fFilhos"));
    setWindowTitle(QStringLiteral("FILHOS - SALÁRIO-FAMÍLIA"));
    resize(620, 330);

    auto* layout = new QVBoxLayout(this);
    lbEmpregado = new QLabel(this);
    lbEmpregado->setObjectName(QStringLiteral("lbEmpregado"));
    lbEmpregado->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    layout->addWidget(lbEmpregado);
    auto* note = new QLabel(
        QStringLiteral("Filhos (e equiparados) até 14 anos. O salário-família é pago a partir do mês em que "
                       "a certidão de nascimento foi entregue, quando a remuneração do mês não passa do limite "
                       "da lei. Deixe a data da certidão em branco enquanto ela não for entregue."),
        this);
    note->setWordWrap(true);
    layout->addWidget(note);

    gFilhos = new QTableWidget(0, 3, this);
    gFilhos->setObjectName(QStringLiteral("gFilhos"));
    gFilhos->setHorizontalHeaderLabels(
        {QStringLiteral("Nome"), QStringLiteral("Nascimento"), QStringLiteral("Certidão entregue em")});
    gFilhos->horizontalHeader()->setSectionResizeMode(kName, QHeaderView::Stretch);
    gFilhos->setColumnWidth(kBirth, 110);
    gFilhos->setColumnWidth(kCertificate, 150);
    gFilhos->setSelectionBehavior(QAbstractItemView::SelectRows);
    gFilhos->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(gFilhos);

    auto* buttons = new QHBoxLayout();
    bIncluir = Button(QStringLiteral("Incluir"), "bFilhoIncluir", this);
    bExcluir = Button(QStringLiteral("Excluir"), "bFilhoExcluir", this);
    bSalvar = Button(QStringLiteral("Salvar"), "bFilhoSalvar", this);
    bFechar = Button(QStringLiteral("Fechar"), "bFilhoFechar", this);
    buttons->addWidget(bIncluir);
    buttons->addWidget(bExcluir);
    buttons->addStretch();
    buttons->addWidget(bSalvar);
    buttons->addWidget(bFechar);
    layout->addLayout(buttons);

    connect(bIncluir, &QPushButton::clicked, this, &TfFilhos::AddRow);
    connect(bExcluir, &QPushButton::clicked, this, &TfFilhos::DeleteRow);
    connect(bSalvar, &QPushButton::clicked, this, &TfFilhos::Save);
    connect(bFechar, &QPushButton::clicked, this, &TfFilhos::reject);
    connect(gFilhos, &QTableWidget::itemChanged, this, [this] { changed_ = true; });
}

bool TfFilhos::Execute(int employeeId, const QString& employeeName)
{
    employeeId_ = employeeId;
    lbEmpregado->setText(employeeName);
    const QSignalBlocker quiet(gFilhos);
    gFilhos->setRowCount(0);
    for (const TypedChild& child : LoadChildren(context_.DM, employeeId)) {
        const int row = gFilhos->rowCount();
        gFilhos->insertRow(row);
        gFilhos->setItem(row, kName, new QTableWidgetItem(QString::fromStdString(child.name)));
        gFilhos->setItem(row, kBirth, new QTableWidgetItem(QString::fromStdString(child.birthText)));
        gFilhos->setItem(row, kCertificate, new QTableWidgetItem(QString::fromStdString(child.certificateText)));
    }
    changed_ = false;
    return exec() == QDialog::Accepted;
}

void TfFilhos::AddRow()
{
    const int row = gFilhos->rowCount();
    {
        const QSignalBlocker quiet(gFilhos);
        gFilhos->insertRow(row);
        for (int column = kName; column <= kCertificate; ++column) gFilhos->setItem(row, column, new QTableWidgetItem());
    }
    changed_ = true;
    gFilhos->setCurrentCell(row, kName);
    gFilhos->editItem(gFilhos->item(row, kName));
}

void TfFilhos::DeleteRow()
{
    const int row = gFilhos->currentRow();
    if (row < 0) return;
    if (context_.messages.AskMsg("DESEJA REALMENTE EXCLUIR ESTE REGISTRO?", "SN") != kAnswerYes) return;
    gFilhos->removeRow(row);
    changed_ = true;
}

void TfFilhos::Save()
{
    if (!context_.selection.ContractEditGuard()) return;
    std::vector<TypedChild> children;
    const auto text = [this](int row, int column) {
        const QTableWidgetItem* item = gFilhos->item(row, column);
        return item ? item->text().toStdString() : std::string();
    };
    for (int row = 0; row < gFilhos->rowCount(); ++row)
        children.push_back({text(row, kName), text(row, kBirth), text(row, kCertificate)});
    const ChildrenCheck check = CheckChildren(children, context_.clock.Now());
    if (!check.ok) {
        context_.messages.ShowMsg(check.message);
        gFilhos->setCurrentCell(check.row - 1, kName);
        return;
    }
    if (!SaveChildren(context_.DM, employeeId_, children, context_.clock.Now())) return;
    changed_ = false;
    accept();
}

void TfFilhos::reject()
{
    if (changed_ && context_.messages.AskMsg("Abandonar as alterações?", "SN") != kAnswerYes) return;
    QDialog::reject();
}

}  // namespace kelvora::gui
