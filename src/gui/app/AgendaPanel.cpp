#include "app/AgendaPanel.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <ctime>

#include "agenda/CalendarExport.h"
#include "agenda/ContextAgenda.h"
#include "agenda/ContextCheck.h"
#include "agenda/ContractCheckReport.h"
#include "app/AppContext.h"
#include "app/QuietContext.h"
#include "common/Formats.h"
#include "documents/TfHTMLViewer.h"
#include "maintenance/BusyCursor.h"

namespace kelvora::gui {

namespace {

constexpr int kIndexRole = Qt::UserRole + 1;

QString LineText(const Obligation& o)
{
    QString text = QString::fromStdString(DateText(o.due) + (o.overdue ? "  VENCIDO" : "") + "  " + o.employeeName
                                          + "\n" + o.title);
    if (!o.cost.empty()) text += QString::fromStdString("\n" + o.cost);
    return text;
}

}  // namespace

AgendaPanel::AgendaPanel(AppContext& context, TfHTMLViewer& viewer, QWidget* parent)
    : QFrame(parent), context_(context), viewer_(viewer)
{
    setObjectName(QStringLiteral("pAgenda"));
    // Beside the buttons on a 1366-pixel screen; long lines wrap.
    setMinimumWidth(380);
    setMaximumWidth(420);
    auto* layout = new QVBoxLayout(this);
    lbTitulo = new QLabel(QStringLiteral("O que vence"), this);
    lbTitulo->setObjectName(QStringLiteral("lbTitulo"));
    QFont bold = lbTitulo->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    lbTitulo->setFont(bold);
    lstVence = new QListWidget(this);
    lstVence->setObjectName(QStringLiteral("lstVence"));
    lstVence->setWordWrap(true);
    lstVence->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstVence->setResizeMode(QListView::Adjust);
    lstVence->setAlternatingRowColors(true);
    lstVence->setSpacing(1);
    connect(lstVence, &QListWidget::itemClicked, this, &AgendaPanel::LineActivated);
    connect(lstVence, &QListWidget::itemActivated, this, &AgendaPanel::LineActivated);
    bExportar = new QPushButton(QStringLiteral("Exportar para a agenda"), this);
    bExportar->setObjectName(QStringLiteral("bExportar"));
    connect(bExportar, &QPushButton::clicked, this, &AgendaPanel::ExportCalendar);
    bConferir = new QPushButton(QStringLiteral("Conferir contrato"), this);
    bConferir->setObjectName(QStringLiteral("bConferir"));
    connect(bConferir, &QPushButton::clicked, this, &AgendaPanel::ShowContractCheck);
    layout->addWidget(lbTitulo);
    layout->addWidget(lstVence, 1);
    layout->addWidget(bExportar);
    layout->addWidget(bConferir);

    QDesktopServices::setUrlHandler(QStringLiteral("kelvora"), this, "OpenTaskLink");
    chooseFile_ = [this] {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Exportar para a agenda"),
                                            QDir::home().filePath(QStringLiteral("kelvora-agenda.ics")),
                                            QStringLiteral("Agenda (*.ics)"));
    };
}

AgendaPanel::~AgendaPanel() { QDesktopServices::unsetUrlHandler(QStringLiteral("kelvora")); }

void AgendaPanel::Refresh()
{
    const DateTime today = context_.clock.Today();
    {
        // The problems of the rules file belong to the window that calculates.
        const QuietContext quiet(context_);
        obligations_ = ContextAgenda(context_, today, today + kAgendaDefaultDays);
    }
    lstVence->clear();
    for (std::size_t i = 0; i < obligations_.size(); ++i) {
        const Obligation& o = obligations_[i];
        auto* item = new QListWidgetItem(LineText(o), lstVence);
        item->setData(kIndexRole, static_cast<int>(i));
        item->setToolTip(QString::fromStdString(o.action));
        if (o.overdue) item->setForeground(Qt::red);
    }
    if (obligations_.empty()) {
        auto* item = new QListWidgetItem(QStringLiteral("Nada vence nos próximos %1 dias.").arg(kAgendaDefaultDays),
                                         lstVence);
        item->setFlags(Qt::ItemIsEnabled);
    }
}

void AgendaPanel::LineActivated(QListWidgetItem* item)
{
    if (!item) return;
    const QVariant index = item->data(kIndexRole);
    if (!index.isValid()) return;
    const Obligation& o = obligations_.at(static_cast<std::size_t>(index.toInt()));
    emit taskRequested(o.task, o.employeeId);
}

void AgendaPanel::ExportCalendar()
{
    const QString file = chooseFile_ ? chooseFile_() : QString();
    if (file.isEmpty()) return;
    const DateTime today = context_.clock.Today();
    std::vector<Obligation> year;
    {
        BusyCursor busy;
        year = ContextAgenda(context_, today, today + kAgendaExportDays);
    }
    if (const auto failure = WriteAgendaCalendar(file.toStdString(), AgendaToICalendar(year, std::time(nullptr)))) {
        context_.messages.ShowMsg("Não foi possível gravar a agenda em " + file.toStdString() + ":\n" + *failure);
        return;
    }
    context_.messages.ShowMsg(std::to_string(year.size()) + " compromissos até " + DateText(today + kAgendaExportDays)
                              + " exportados para\n" + file.toStdString()
                              + "\n\nAbra o arquivo no seu programa de agenda; ao exportar de novo, os mesmos "
                                "compromissos são atualizados, não repetidos.");
}

void AgendaPanel::ShowContractCheck()
{
    {
        BusyCursor busy;
        findings_ = ContextContractCheck(context_, 0);
    }
    RegisterContractCheckReport(context_, findings_, "todos os empregados");
    context_.documents.SetDocumentCode(kContractCheckCode);
    context_.documents.SetDocumentName("Conferência dos contratos");
    linkTask_ = 0;
    viewer_.ShowDocumentModal(kContractCheckTemplate);
    if (linkTask_ != 0) emit taskRequested(linkTask_, linkEmployee_);
    linkTask_ = 0;
}

void AgendaPanel::OpenTaskLink(const QUrl& link)
{
    int task = 0, employee = 0;
    if (!viewer_.isVisible() || !ReadTaskLink(link.toString().toStdString(), task, employee)) return;
    linkTask_ = task;
    linkEmployee_ = employee;
    viewer_.done(QDialog::Accepted);
}

}  // namespace kelvora::gui
