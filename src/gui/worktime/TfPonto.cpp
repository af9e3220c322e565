#include "worktime/TfPonto.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "common/Formats.h"
#include "common/Legislation.h"
#include "common/PageDisplay.h"
#include "common/WindowLook.h"
#include "documents/TemplatePaths.h"
#include "worktime/ScheduleForm.h"
#include "worktime/TimeRecordData.h"

namespace kelvora::gui {

namespace {

// The grid's columns: the day, its six clock times, two flags, the day's hours, the remark.
enum Column {
    kDay = 0,
    kFirstTime = 1,  // .. kFirstTime + kTimeColumns - 1
    kTravel = kFirstTime + kTimeColumns,
    kRestCompensated,
    kWorked,
    kNormal,
    kOvertime,
    kRestDay,
    kNight,
    kMissing,
    kRemark,
    kColumnCount
};

const QColor kRestDayColour(0xEE, 0xEE, 0xEE);
const QColor kOccurrenceColour(0xFF, 0xF0, 0xC8);

QPushButton* Button(const QString& caption, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

QTableWidgetItem* ReadOnlyItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QString HoursOrBlank(int minutes)
{
    return minutes == 0 ? QString() : QString::fromStdString(HoursText(minutes));
}

// The figures' labels and values in three columns of pairs, read row by row.
constexpr int kFigureColumns = 3;

}  // namespace

void TfPonto::ShowFigures()
{
    while (QLayoutItem* item = totalsGrid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (!record_.error.empty()) return;
    const std::vector<TimeRecordFigure> figures = TimeRecordFigures(record_);
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const int row = static_cast<int>(i) / kFigureColumns;
        const int column = static_cast<int>(i) % kFigureColumns * 2;
        auto* label = new QLabel(QString::fromStdString(figures[i].label) + QLatin1Char(':'), pTotais);
        auto* value = new QLabel(QString::fromStdString(figures[i].value), pTotais);
        value->setObjectName(QStringLiteral("lbValor"));
        value->setProperty("figure", QString::fromStdString(figures[i].label));
        value->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; padding-right: 18px; }"));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totalsGrid_->addWidget(label, row, column);
        totalsGrid_->addWidget(value, row, column + 1);
        label->show();
        value->show();
    }
}

TfPonto::TfPonto(AppContext& context, PageDisplay& pages, QWidget* parent)
    : QDialog(parent), context_(context), pages_(pages), sheet_(std::make_shared<TimeSheetInputs>())
{
    setObjectName(QStringLiteral("fPonto"));
    setWindowTitle(QStringLiteral("Controle de ponto"));
    setModal(true);
    resize(1180, 640);
    RegisterTimeSheetFiller(context_.documents, sheet_);

    auto* layout = new QVBoxLayout(this);
    ApplyWindowMargins(layout);
    layout->addWidget(WindowHeading(QStringLiteral("CONTROLE DE PONTO"), this));

    auto* top = new QHBoxLayout;
    lbEmpregado = new QLabel(this);
    lbEmpregado->setObjectName(QStringLiteral("lbEmpregado"));
    lbEmpregado->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    top->addWidget(lbEmpregado, 1);
    top->addWidget(new QLabel(QStringLiteral("Mês:"), this));
    cbMes = new QComboBox(this);
    cbMes->setObjectName(QStringLiteral("cbMes"));
    for (int month = 1; month <= 12; ++month)
        cbMes->addItem(QString::fromStdString(MonthNames[static_cast<std::size_t>(month)]));
    top->addWidget(cbMes);
    seAno = new QSpinBox(this);
    seAno->setObjectName(QStringLiteral("seAno"));
    seAno->setRange(1960, 2100);
    top->addWidget(seAno);
    layout->addLayout(top);

    lbSituacao = new QLabel(this);
    lbSituacao->setObjectName(QStringLiteral("lbSituacao"));
    layout->addWidget(lbSituacao);
    lbLei = new QLabel(QString::fromUtf8(kTimeRecordBeforeTheLaw), this);
    lbLei->setObjectName(QStringLiteral("lbLei"));
    lbLei->setWordWrap(true);
    lbLei->setStyleSheet(QStringLiteral("QLabel { color: #7A1010; }"));
    lbLei->hide();
    layout->addWidget(lbLei);
    lbJornada = new QLabel(this);
    lbJornada->setObjectName(QStringLiteral("lbJornada"));
    lbJornada->setWordWrap(true);
    layout->addWidget(lbJornada);

    gPonto = new QTableWidget(0, kColumnCount, this);
    gPonto->setObjectName(QStringLiteral("gPonto"));
    QStringList headings = {QStringLiteral("Dia")};
    for (int column = 0; column < kTimeColumns; ++column)
        headings << QString::fromStdString(TimeColumnName(column));
    headings << QStringLiteral("Viagem") << QStringLiteral("Folga\ncompensada") << QStringLiteral("Trabalhadas")
             << QStringLiteral("Normais") << QStringLiteral("Extras 50%") << QStringLiteral("Extras 100%")
             << QStringLiteral("Noturnas") << QStringLiteral("Faltantes") << QStringLiteral("Observação");
    gPonto->setHorizontalHeaderLabels(headings);
    gPonto->verticalHeader()->hide();
    gPonto->verticalHeader()->setDefaultSectionSize(22);
    gPonto->setColumnWidth(kDay, 58);
    for (int column = kFirstTime; column < kTravel; ++column) gPonto->setColumnWidth(column, 62);
    gPonto->setColumnWidth(kTravel, 52);
    gPonto->setColumnWidth(kRestCompensated, 78);
    for (int column = kWorked; column <= kMissing; ++column) gPonto->setColumnWidth(column, 76);
    gPonto->horizontalHeader()->setSectionResizeMode(kRemark, QHeaderView::Stretch);
    gPonto->setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing over a time replaces it, as in a spreadsheet; a click only selects.
    gPonto->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed);
    layout->addWidget(gPonto, 1);

    lbErro = new QLabel(this);
    lbErro->setObjectName(QStringLiteral("lbErro"));
    lbErro->setWordWrap(true);
    lbErro->setStyleSheet(QStringLiteral("QLabel { color: #B00000; font-weight: bold; }"));
    layout->addWidget(lbErro);
    pTotais = new QWidget(this);
    pTotais->setObjectName(QStringLiteral("pTotais"));
    totalsGrid_ = new QGridLayout(pTotais);
    totalsGrid_->setContentsMargins(0, 0, 0, 0);
    totalsGrid_->setVerticalSpacing(2);
    layout->addWidget(pTotais);

    auto* buttons = new QHBoxLayout;
    bRestaurar = Button(QStringLiteral("Restaurar jornada"), "bRestaurar", this);
    bRestaurar->setToolTip(QStringLiteral("Volta todos os dias aos horários da jornada do contrato"));
    bImprimir = Button(QStringLiteral("Imprimir"), "bImprimir", this);
    bImprimir->setToolTip(QStringLiteral("A folha de ponto do mês, para a assinatura do empregado"));
    bGravar = Button(QStringLiteral("Gravar"), "bGravar", this);
    bFechar = Button(QStringLiteral("Fechar"), "bFechar", this);
    buttons->addWidget(bRestaurar);
    buttons->addWidget(bImprimir);
    buttons->addStretch();
    buttons->addWidget(bGravar);
    buttons->addWidget(bFechar);
    for (QPushButton* button : {bRestaurar, bImprimir, bGravar, bFechar}) button->setMinimumWidth(110);
    layout->addLayout(buttons);

    connect(bGravar, &QPushButton::clicked, this, &TfPonto::Save);
    connect(bImprimir, &QPushButton::clicked, this, &TfPonto::PrintSheet);
    connect(bRestaurar, &QPushButton::clicked, this, &TfPonto::RestoreSchedule);
    connect(bFechar, &QPushButton::clicked, this, &TfPonto::reject);
    connect(gPonto, &QTableWidget::itemChanged, this, &TfPonto::CellChanged);
    connect(cbMes, &QComboBox::activated, this, &TfPonto::MonthChosen);
    connect(seAno, &QSpinBox::editingFinished, this, &TfPonto::MonthChosen);
}

void TfPonto::Execute()
{
    const CalendarDate today = DecodeDate(context_.clock.Today());
    ExecuteOn(today.year, today.month);
}

void TfPonto::ExecuteOn(int year, int month)
{
    Selection& selection = context_.selection;
    selection.PositionCurrentRows();
    employeeId_ = selection.CurrentEmployee;
    lbEmpregado->setText(QString::fromStdString(context_.DM.tblDOM.AsText("NOME")));
    Load(year, month);
    exec();
}

void TfPonto::Load(int year, int month)
{
    record_ = LoadTimeRecordMonth(context_.DM, employeeId_, year, month);
    changed_ = false;
    {
        const QSignalBlocker quietMonth(cbMes);
        const QSignalBlocker quietYear(seAno);
        cbMes->setCurrentIndex(month - 1);
        seAno->setValue(year);
    }
    lbJornada->setText(QStringLiteral("Jornada do contrato: ")
                       + QString::fromStdString(ScheduleSummary(record_.schedule)));
    std::vector<TaxTableProblem> problems;  // shown by the calculations that read the same file
    const Legislation law = Legislation::LoadFile(context_.Paths().ConfFile(kLegislationFile), problems);
    lbLei->setVisible(!law.ForMonth(year, month, context_.rates).workTimeRecord);
    FillGrid();
}

void TfPonto::MonthChosen()
{
    const int month = cbMes->currentIndex() + 1;
    const int year = seAno->value();
    if (month == record_.month && year == record_.year) return;
    if (!DropChanges()) {
        const QSignalBlocker quietMonth(cbMes);
        const QSignalBlocker quietYear(seAno);
        cbMes->setCurrentIndex(record_.month - 1);
        seAno->setValue(record_.year);
        return;
    }
    Load(year, month);
}

void TfPonto::FillGrid()
{
    const QSignalBlocker quiet(gPonto);
    gPonto->setRowCount(static_cast<int>(record_.rows.size()));
    for (int r = 0; r < gPonto->rowCount(); ++r) {
        const TimeRecordRow& row = record_.rows[static_cast<std::size_t>(r)];
        const bool editable = row.Editable();
        gPonto->setItem(r, kDay, ReadOnlyItem(QStringLiteral("%1 %2").arg(row.day, 2, 10, QLatin1Char('0'))
                                                  .arg(QString::fromStdString(row.weekday))));
        for (int column = 0; column < kTimeColumns; ++column) {
            QTableWidgetItem* item = editable ? new QTableWidgetItem(QString::fromStdString(row.times[column]))
                                              : ReadOnlyItem(QString());
            item->setTextAlignment(Qt::AlignCenter);
            gPonto->setItem(r, kFirstTime + column, item);
        }
        const auto flag = [&](int column, bool checked, bool allowed) {
            auto* item = new QTableWidgetItem;
            item->setFlags(allowed ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable
                                   : Qt::ItemIsSelectable);
            if (allowed) item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
            gPonto->setItem(r, column, item);
        };
        flag(kTravel, row.travel, editable);
        flag(kRestCompensated, row.restCompensated, editable && row.kind != DayKind::WorkingDay);
        for (int column = kWorked; column <= kMissing; ++column) {
            QTableWidgetItem* item = ReadOnlyItem(QString());
            item->setTextAlignment(Qt::AlignCenter);
            gPonto->setItem(r, column, item);
        }
        gPonto->setItem(r, kRemark, ReadOnlyItem(QString::fromStdString(row.Remark())));
        const bool rest = row.kind != DayKind::WorkingDay;
        if (!editable || rest) {
            const QColor colour = editable ? kRestDayColour : kOccurrenceColour;
            for (int column = 0; column < kColumnCount; ++column) gPonto->item(r, column)->setBackground(colour);
        }
    }
    ShowComputed();
}

void TfPonto::ShowComputed()
{
    const QSignalBlocker quiet(gPonto);
    for (int r = 0; r < gPonto->rowCount(); ++r) {
        const DayHours& hours = record_.rows[static_cast<std::size_t>(r)].hours;
        gPonto->item(r, kWorked)->setText(HoursOrBlank(hours.worked));
        gPonto->item(r, kNormal)->setText(HoursOrBlank(hours.normal));
        gPonto->item(r, kOvertime)->setText(HoursOrBlank(hours.overtime));
        gPonto->item(r, kRestDay)->setText(HoursOrBlank(hours.restDay));
        gPonto->item(r, kNight)->setText(HoursOrBlank(hours.night));
        gPonto->item(r, kMissing)->setText(HoursOrBlank(hours.missing));
    }
    lbSituacao->setText(record_.recorded ? QStringLiteral("Mês gravado.")
                                         : QStringLiteral("Mês ainda não gravado: os horários são os da jornada do "
                                                          "contrato. Corrija os dias que foram diferentes e grave."));
    lbErro->setText(QString::fromStdString(record_.error));
    lbErro->setVisible(!record_.error.empty());
    ShowFigures();
}

void TfPonto::CellChanged(QTableWidgetItem* item)
{
    const int day = item->row() + 1;
    const int column = item->column();
    if (column >= kFirstTime && column < kTravel) {
        SetDayTime(record_, day, column - kFirstTime, item->text().toStdString());
    } else if (column == kTravel) {
        SetDayTravel(record_, day, item->checkState() == Qt::Checked);
    } else if (column == kRestCompensated) {
        SetDayRestCompensated(record_, day, item->checkState() == Qt::Checked);
    } else {
        return;
    }
    changed_ = true;
    ShowComputed();
}

void TfPonto::Save()
{
    if (!record_.error.empty()) {
        context_.messages.ShowMsg(record_.error + "\n\nCorrija esse dia antes de gravar o mês.");
        return;
    }
    if (!context_.selection.ContractEditGuard()) return;
    if (!StoreTimeRecordMonth(context_.DM, employeeId_, record_)) {
        if (!record_.error.empty()) context_.messages.ShowMsg(record_.error);
        return;
    }
    changed_ = false;
    ShowComputed();
}

void TfPonto::PrintSheet()
{
    if (!record_.error.empty()) {
        context_.messages.ShowMsg(record_.error + "\n\nCorrija esse dia antes de imprimir a folha de ponto.");
        return;
    }
    std::string error;
    TimeSheetInputs inputs;
    if (!GatherTimeSheetInputs(context_.Paths().TemplatesDir(), record_, inputs, error)) {
        context_.messages.ShowMsg(error);
        return;
    }
    *sheet_ = std::move(inputs);
    context_.documents.SetDocumentCode(kTimeSheetCode);
    context_.documents.SetDocumentName("Folha de ponto " + CompetenceKey(record_.year, record_.month) + " "
                                       + context_.DM.tblDOM.AsText("NOME"));
    pages_.ShowPage(kTimeSheetTemplate);
}

void TfPonto::RestoreSchedule()
{
    if (context_.messages.AskMsg("Voltar todos os dias do mês aos horários da jornada do contrato? O que foi "
                                 "digitado neste mês será descartado.",
                                 "SN")
        != kAnswerYes)
        return;
    RestoreContractSchedule(record_);
    changed_ = true;
    FillGrid();
}

bool TfPonto::DropChanges()
{
    return !changed_ || context_.messages.AskMsg("Abandonar as alterações deste mês?", "SN") == kAnswerYes;
}

void TfPonto::reject()
{
    if (!DropChanges()) return;
    changed_ = false;
    QDialog::reject();
}

}  // namespace kelvora::gui
