#include "registration/TfCadDom.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/AppContext.h"
#include "app/ConfigurationFile.h"
#include "app/MonthLaw.h"
#include "common/CalendarPick.h"
#include "common/DocumentNumbers.h"
#include "common/CursorLink.h"
#include "common/DateFieldEdit.h"
#include "common/DateInput.h"
#include "common/Formats.h"
#include "common/InputFilter.h"
#include "common/PageDisplay.h"
#include "common/UrlOpener.h"
#include "common/WindowInputFilter.h"
#include "registration/PersonFields.h"
#include "registration/PersonRecordSave.h"
#include "registration/SexChange.h"
#include "registration/TfFilhos.h"
#include "registration/TfSel_Emp.h"

namespace kelvora::gui {

namespace {

constexpr int kWidth = 860;
constexpr int kClickLine = 280;   // the click filter's line, as in the employer record
constexpr int kButtonLine = 370;  // the bottom row lies below this line

}  // namespace

TfCadDom::TfCadDom(AppContext& context, TfHCal& calendar, PageDisplay& pages, UrlOpener& urls,
                   QWidget* parent)
    : RecordWindow(context, context.DM.tblDOM, kClickLine, parent),
      calendar_(calendar),
      pages_(pages),
      urls_(urls)
{
    setObjectName(QStringLiteral("fCadDom"));
    setFixedSize(kWidth, kButtonLine + 50);

    QGridLayout* grid = PersonDataArea(this, kWidth, kButtonLine, QStringLiteral("DADOS DO EMPREGADO"));
    QWidget* data = grid->parentWidget();

    CursorLink& link = *link_;
    pNomeEmp = new QLabel(data);
    pNomeEmp->setObjectName(QStringLiteral("pNomeEmp"));
    pNomeEmp->setFrameShape(QFrame::Panel);
    pNomeEmp->setFrameShadow(QFrame::Sunken);
    pNomeEmp->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    dbNOME = UpperEdit(link, "dbNOME", "NOME", data);
    bSel = new QPushButton(QStringLiteral(" LISTA"), data);
    bSel->setObjectName(QStringLiteral("bSel"));
    bSel->setAutoDefault(false);
    bSel->setFocusPolicy(Qt::NoFocus);
    dbSex = SexList(link, data);
    dbNAC = UpperEdit(link, "dbNAC", "NAC", data);
    dbESTCIV = CivilStatusList(link, data);
    dbRG = UpperEdit(link, "dbRG", "CTPS", data, kDigits);
    dbORG = UpperEdit(link, "dbORG", "CTPS_SERIE", data);
    dbUFRG = UfList(link, "dbUFRG", "CTPS_UF", data);
    dbCPF = UpperEdit(link, "dbCPF", "CPF", data, kDocumentNumberCharacters);
    // Typed with its punctuation or without, a NIT is kept as its digits, as the documents and
    // the check read it.
    const auto storeNIT = [](const char* field) {
        return [field](Cursor& cursor, const std::string& text) {
            return cursor.SetFieldText(field, StoredNIT(text));
        };
    };
    dbNIT = UpperEdit(link, "dbNIT", "NIT", data, kDocumentNumberCharacters, storeNIT("NIT"));
    dbPIS = UpperEdit(link, "dbPIS", "PIS_PASEP", data, kDocumentNumberCharacters, storeNIT("PIS_PASEP"));
    dbMae = UpperEdit(link, "dbMae", "NOME_MAE", data);
    dbEND = UpperEdit(link, "dbEND", "ENDERECO", data);
    dbBAIRRO = UpperEdit(link, "dbBAIRRO", "BAIRRO", data);
    dbCID = UpperEdit(link, "dbCID", "CIDADE", data);
    dbUF = UfList(link, "dbUF", "UF", data);
    DBEdit4 = UpperEdit(link, "DBEdit4", "CEP", data, kDigits);
    dbDataNasc = new DateFieldEdit(data);
    dbDataNasc->setObjectName(QStringLiteral("dbDataNasc"));
    dbDataNasc->calendarButton()->setObjectName(QStringLiteral("bData1"));
    link.BindDate(dbDataNasc, "DATANASC", context_.clock);
    DBEdit5 = UpperEdit(link, "DBEdit5", "NUM_DEP", data, kDigits);

    const auto cell = [&](int r, int column, const QString& caption, QWidget* control, int span = 1) {
        grid->addWidget(FieldLabel(caption, data), r, column);
        grid->addWidget(control, r, column + 1, 1, span);
    };
    cell(1, 0, QStringLiteral("Empregador:"), pNomeEmp, 5);
    cell(2, 0, QStringLiteral("Nome:"), dbNOME, 4);
    grid->addWidget(bSel, 2, 5);
    cell(3, 0, QStringLiteral("Sexo:"), dbSex);
    cell(3, 2, QStringLiteral("Nacionalidade:"), dbNAC);
    cell(3, 4, QStringLiteral("Estado civil:"), dbESTCIV);
    cell(4, 0, QStringLiteral("CTPS:"), dbRG);
    cell(4, 2, QStringLiteral("Série:"), dbORG);
    cell(4, 4, QStringLiteral("UF:"), dbUFRG);
    cell(5, 0, QStringLiteral("CPF:"), dbCPF);
    cell(5, 2, QStringLiteral("Insc INSS (NIT):"), dbNIT);
    cell(5, 4, QStringLiteral("PIS/PASEP:"), dbPIS);
    cell(6, 0, QStringLiteral("Nome da mãe:"), dbMae, 5);
    cell(7, 0, QStringLiteral("Endereço:"), dbEND, 5);
    cell(8, 0, QStringLiteral("Bairro:"), dbBAIRRO);
    cell(8, 2, QStringLiteral("Cidade:"), dbCID);
    cell(8, 4, QStringLiteral("UF:"), dbUF);
    cell(9, 0, QStringLiteral("CEP:"), DBEdit4);
    cell(9, 2, QStringLiteral("Data nascimento:"), dbDataNasc);
    cell(9, 4, QStringLiteral("Número de dependentes:"), DBEdit5);

    auto* note1 = new QLabel(QStringLiteral("Obs: O NIT (Número de Identificação do Trabalhador) é "
                                            "fornecido pelo Ministério da Previdência Social."),
                             data);
    grid->addWidget(note1, 10, 0, 1, 6);
    auto* note2 = new QWidget(data);
    auto* note2Layout = new QHBoxLayout(note2);
    note2Layout->setContentsMargins(0, 0, 0, 0);
    note2Layout->addWidget(new QLabel(
        QStringLiteral("Para obter esse número, registre o empregado na Previdência clicando"), note2));
    lbAqui = LinkLabel(QStringLiteral("<a href=\"nit\" style=\"color: blue;\">aqui.</a>"), "lbAqui", note2);
    lbAqui->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    note2Layout->addWidget(lbAqui);
    QToolButton* lbHelp = HelpButton(QStringLiteral("O que é o NIT"), note2);
    note2Layout->addWidget(lbHelp);
    note2Layout->addStretch();
    bFilhos = new QPushButton(QStringLiteral("Filhos (salário-família)"), note2);
    bFilhos->setObjectName(QStringLiteral("bFilhos"));
    bFilhos->setAutoDefault(false);
    bFilhos->setFocusPolicy(Qt::NoFocus);
    bFilhos->setToolTip(QStringLiteral("Filhos até 14 anos e a entrega das certidões de nascimento"));
    note2Layout->addWidget(bFilhos);
    grid->addWidget(note2, 11, 0, 1, 6);
    grid->setRowStretch(12, 1);

    BuildButtonRow(kButtonLine + 10, kWidth);
    FinishControls(dbNOME, {});
    inputFilter_->LetClicksThrough(bSel);
    inputFilter_->LetClicksThrough(bFilhos);

    KeepSexInStep(*link_, dbSex, dbESTCIV, dbNAC);
    connect(bSel, &QPushButton::clicked, this, &TfCadDom::ShowList);
    connect(dbDataNasc, &DateFieldEdit::calendarRequested, this, &TfCadDom::PickBirthDate);
    connect(lbAqui, &QLabel::linkActivated, this, &TfCadDom::OpenNitSite);
    connect(bFilhos, &QPushButton::clicked, this, &TfCadDom::ShowChildren);
    connect(lbHelp, &QToolButton::clicked, this, [this] { pages_.ShowPage("help/TextoNIT.html"); });
}

bool TfCadDom::ExecuteNew()
{
    newMode_ = true;
    return Execute();
}

void TfCadDom::Opening()
{
    openedOnId_ = cursor_.AsInteger("ID");
    pNomeEmp->setText(QStringLiteral(" ") + QString::fromStdString(context_.DM.tblEMP.AsText("NOME")));
    ShowRecordCivilStatus(*link_, dbESTCIV);
    if (newMode_ || cursor_.IsEmpty()) New();
}

void TfCadDom::ButtonsChanged(bool editing)
{
    bSel->setVisible(!editing);
    // The children belong to a stored employee: not while a record is being typed.
    bFilhos->setEnabled(!editing && !cursor_.IsEmpty());
}

bool TfCadDom::UnlockAllowed()
{
    return context_.selection.ContractEditGuard();
}

void TfCadDom::Save()
{
    if (!link_->CommitPending()) return;
    const int minimumAge = LoadLawAt(context_, context_.clock.Now()).minimumAge;
    const RecordSaveOutcome outcome = SaveEmployeeRecord(context_.DM, context_.selection, context_.messages,
                                                         context_.clock, minimumAge, link_->ControlTexts());
    MarkRequired(outcome.emptyRequired);
    if (!outcome.posted) return;
    recordChanged_ = true;
    if (newMode_) reject();
}

void TfCadDom::Undo()
{
    RecordWindow::Undo();
    if (newMode_) reject();
}

void TfCadDom::EscapePressed()
{
    if (!editUnlocked_) {
        reject();
        return;
    }
    if (context_.messages.AskMsg("Abandonar as alterações?", "SN") != kAnswerYes) return;
    cursor_.Cancel();
    editUnlocked_ = false;
    ApplyLockState();
}

void TfCadDom::Closing()
{
    newMode_ = false;
    recordChanged_ = recordChanged_ || cursor_.AsInteger("ID") != openedOnId_;
}

void TfCadDom::ShowList()
{
    if (!list_) return;
    list_->SetDataSource(cursor_);
    list_->SetNewVisible(false);
    list_->exec();
    if (!editUnlocked_) FocusStep();
}

void TfCadDom::PickBirthDate()
{
    if (!editUnlocked_) return;
    const std::string text = dbDataNasc->lineEdit()->text().trimmed().toStdString();
    const DateReading typed = ReadTypedDate(text, context_.clock.Today());
    const int year = YearOf(context_.clock.Today()) - 25;
    const DateTime chosen = PickDateBelow(calendar_, dbDataNasc, typed.ok ? 0 : year, typed.date);
    if (chosen != 0) link_->PutText(dbDataNasc, QString::fromStdString(DateText(chosen)));
}

void TfCadDom::ShowChildren()
{
    if (cursor_.IsEmpty() || cursor_.State() != CursorState::Browse) return;
    // Made for each showing, so that its controls are never taken for the record's own.
    TfFilhos children(context_, this);
    children.Execute(cursor_.AsInteger("ID"), QString::fromStdString(cursor_.AsText("NOME")));
}

void TfCadDom::OpenNitSite()
{
    if (context_.messages.AskMsg(
            "Deseja ser direcionado ao site da Previdência para cadastrar o empregado e obter o NIT?",
            "SN")
        != kAnswerYes)
        return;
    ConfigurationFile configuration(context_.Paths().configurationFile);
    urls_.OpenUrl(configuration.URL_NIT());
}

}  // namespace kelvora::gui
