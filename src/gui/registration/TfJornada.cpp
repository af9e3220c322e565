#include "registration/TfJornada.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "common/WindowLook.h"
#include "worktime/ScheduleForm.h"

namespace kelvora::gui {

namespace {

// The kinds in the order of the drop-down list.
constexpr std::array<ScheduleKind, 3> kKinds = {ScheduleKind::Weekly, ScheduleKind::PartTime,
                                                ScheduleKind::TwelveByThirtySix};

QPushButton* Button(const QString& caption, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

QLineEdit* Edit(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

}  // namespace

TfJornada::TfJornada(AppContext& context, QWidget* parent) : QDialog(parent), context_(context)
{
    setObjectName(QStringLiteral("fJornada"));
    setWindowTitle(QStringLiteral("Jornada de trabalho"));
    setModal(true);
    resize(520, 460);

    auto* layout = new QVBoxLayout(this);
    ApplyWindowMargins(layout);
    layout->addWidget(WindowHeading(QStringLiteral("JORNADA DE TRABALHO"), this));
    auto* note = new QLabel(QStringLiteral("Os horários combinados no contrato. O controle de ponto começa cada mês "
                                           "por eles. Escreva a entrada e a saída de cada período, com vírgula entre "
                                           "eles (08:00-12:00,13:00-17:00); deixe em branco os dias de folga."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* kind = new QFormLayout;
    cbTipo = new QComboBox(this);
    cbTipo->setObjectName(QStringLiteral("cbTipo"));
    cbTipo->addItems({QStringLiteral("Semanal (até 44 horas)"), QStringLiteral("Tempo parcial (até 25 horas)"),
                      QStringLiteral("Escala 12×36")});
    kind->addRow(QStringLiteral("Tipo de jornada:"), cbTipo);
    layout->addLayout(kind);

    pSemana = new QWidget(this);
    auto* week = new QFormLayout(pSemana);
    week->setContentsMargins(0, 0, 0, 0);
    static constexpr std::array<const char*, 7> kNames = {"eDom", "eSeg", "eTer", "eQua", "eQui", "eSex", "eSab"};
    // Monday first, as a week is read.
    for (int day : {1, 2, 3, 4, 5, 6, 0}) {
        eDias[static_cast<std::size_t>(day)] = Edit(kNames[static_cast<std::size_t>(day)], pSemana);
        week->addRow(QString::fromStdString(WeekdayName(day)) + QLatin1Char(':'), eDias[static_cast<std::size_t>(day)]);
    }
    layout->addWidget(pSemana);

    pEscala = new QWidget(this);
    auto* scale = new QFormLayout(pEscala);
    scale->setContentsMargins(0, 0, 0, 0);
    eTurno = Edit("eTurno", pEscala);
    eTurno->setPlaceholderText(QStringLiteral("07:00-12:00,13:00-19:00"));
    ePrimeiroTurno = Edit("ePrimeiroTurno", pEscala);
    ePrimeiroTurno->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    scale->addRow(QStringLiteral("Horários do turno:"), eTurno);
    scale->addRow(QStringLiteral("Um dia de turno:"), ePrimeiroTurno);
    layout->addWidget(pEscala);

    auto* other = new QFormLayout;
    eHorasMes = Edit("eHorasMes", this);
    eHorasMes->setToolTip(QStringLiteral("As horas do mês combinadas no contrato (o divisor do valor da hora). Em "
                                         "branco: 220 para 44 horas por semana, ou 5 vezes as horas da semana."));
    other->addRow(QStringLiteral("Horas mensais (opcional):"), eHorasMes);
    layout->addLayout(other);
    cbBanco = new QCheckBox(QStringLiteral("Banco de horas (acordo escrito)"), this);
    cbBanco->setObjectName(QStringLiteral("cbBanco"));
    cbBanco->setToolTip(QStringLiteral("As primeiras 40 horas extras do mês são pagas; as demais vão para o banco e "
                                       "devem ser compensadas em até um ano."));
    // As wide as its text: a click beside the text does not tick it.
    cbBanco->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(cbBanco);
    layout->addStretch();

    auto* buttons = new QHBoxLayout;
    bConfirmar = Button(QStringLiteral("Confirmar"), "bConfirmar", this);
    bCancelar = Button(QStringLiteral("Cancelar"), "bCancelar", this);
    buttons->addStretch();
    buttons->addWidget(bConfirmar);
    buttons->addWidget(bCancelar);
    layout->addLayout(buttons);

    connect(cbTipo, &QComboBox::currentIndexChanged, this, &TfJornada::KindChosen);
    connect(bConfirmar, &QPushButton::clicked, this, &TfJornada::Confirm);
    connect(bCancelar, &QPushButton::clicked, this, &TfJornada::reject);
}

std::optional<ContractSchedule> TfJornada::Execute(const ContractSchedule& schedule)
{
    const ScheduleForm form = FormOfSchedule(schedule);
    for (std::size_t index = 0; index < kKinds.size(); ++index)
        if (kKinds[index] == form.kind) cbTipo->setCurrentIndex(static_cast<int>(index));
    for (std::size_t day = 0; day < eDias.size(); ++day) eDias[day]->setText(QString::fromStdString(form.weekdays[day]));
    eTurno->setText(QString::fromStdString(form.shiftTimes));
    ePrimeiroTurno->setText(QString::fromStdString(form.firstShiftDay));
    eHorasMes->setText(QString::fromStdString(form.monthHours));
    cbBanco->setChecked(form.hourBank);
    KindChosen();
    confirmed_.reset();
    exec();
    return confirmed_;
}

void TfJornada::KindChosen()
{
    const bool scale = kKinds[static_cast<std::size_t>(std::max(0, cbTipo->currentIndex()))]
                       == ScheduleKind::TwelveByThirtySix;
    pSemana->setVisible(!scale);
    pEscala->setVisible(scale);
}

void TfJornada::Confirm()
{
    ScheduleForm form;
    form.kind = kKinds[static_cast<std::size_t>(std::max(0, cbTipo->currentIndex()))];
    for (std::size_t day = 0; day < eDias.size(); ++day) form.weekdays[day] = eDias[day]->text().toStdString();
    form.shiftTimes = eTurno->text().toStdString();
    form.firstShiftDay = ePrimeiroTurno->text().toStdString();
    form.monthHours = eHorasMes->text().toStdString();
    form.hourBank = cbBanco->isChecked();
    const ScheduleFormReading reading = ReadScheduleForm(form, context_.clock.Today());
    if (!reading.schedule) {
        context_.messages.ShowMsg(reading.error);
        return;
    }
    confirmed_ = reading.schedule;
    accept();
}

}  // namespace kelvora::gui
