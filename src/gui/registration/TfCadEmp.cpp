#include "registration/TfCadEmp.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/AppContext.h"
#include "app/ConfigurationFile.h"
#include "common/CursorLink.h"
#include "common/PageDisplay.h"
#include "common/UrlOpener.h"
#include "registration/PersonFields.h"
#include "registration/PersonRecordSave.h"
#include "registration/SexChange.h"

namespace kelvora::gui {

namespace {

const char* const kEsocialSiteQuestion =
    "Deseja ser direcionado ao site do eSocial, onde o empregador doméstico se cadastra pelo seu CPF "
    "(a antiga matrícula CEI não é mais usada)?";

constexpr int kWidth = 720;
constexpr int kDataHeight = 280;  // the click line: the data area ends here

}  // namespace

TfCadEmp::TfCadEmp(AppContext& context, PageDisplay& pages, UrlOpener& urls, QWidget* parent)
    : RecordWindow(context, context.DM.tblEMP, kDataHeight, parent), pages_(pages), urls_(urls)
{
    setObjectName(QStringLiteral("fCadEmp"));
    setFixedSize(kWidth, kDataHeight + 50);

    QGridLayout* grid = PersonDataArea(this, kWidth, kDataHeight, QStringLiteral("DADOS DO EMPREGADOR"));
    QWidget* data = grid->parentWidget();

    CursorLink& link = *link_;
    dbNOME = UpperEdit(link, "dbNOME", "NOME", data);
    dbSex = SexList(link, data);
    dbNAC = UpperEdit(link, "dbNAC", "NAC", data);
    dbESTCIV = CivilStatusList(link, data);
    dbPROF = UpperEdit(link, "dbPROF", "PROFISSAO", data);
    dbRG = UpperEdit(link, "dbRG", "RG", data);
    dbORG = UpperEdit(link, "dbORG", "ORGAO_RG", data);
    dbUFRG = UfList(link, "dbUFRG", "UF_RG", data);
    dbCPF = UpperEdit(link, "dbCPF", "CPF", data);
    dbCEI = UpperEdit(link, "dbCEI", "CEI", data);
    dbEND = UpperEdit(link, "dbEND", "ENDERECO", data);
    dbBAIRRO = UpperEdit(link, "dbBAIRRO", "BAIRRO", data);
    dbCID = UpperEdit(link, "dbCID", "CIDADE", data);
    dbUF = UfList(link, "dbUF", "UF", data);
    DBEdit1 = UpperEdit(link, "DBEdit1", "CEP", data);
    DBEdit2 = UpperEdit(link, "DBEdit2", "TELEFONE", data);

    lbClickCEI = LinkLabel(QStringLiteral("[Cadastro do empregador no eSocial]"), "lbClickCEI", data);
    lbHelp = HelpButton(QStringLiteral("O CPF e o antigo CEI do empregador"), data);

    const auto row = [&](int r, std::initializer_list<std::pair<QString, QWidget*>> cells,
                         int lastSpan = 1) {
        int column = 0;
        int index = 0;
        const int count = static_cast<int>(cells.size());
        for (const auto& [caption, control] : cells) {
            grid->addWidget(FieldLabel(caption, data), r, column++);
            const int span = ++index == count ? (lastSpan > 0 ? lastSpan : 6 - column) : 1;
            grid->addWidget(control, r, column, 1, span);
            column += span;
        }
    };
    row(1, {{QStringLiteral("Nome:"), dbNOME}}, 5);
    row(2, {{QStringLiteral("Sexo:"), dbSex}, {QStringLiteral("Nacionalidade:"), dbNAC},
            {QStringLiteral("Estado civil:"), dbESTCIV}});
    row(3, {{QStringLiteral("Profissão:"), dbPROF}}, 5);
    auto* orgaoUf = new QWidget(data);
    auto* orgaoLayout = new QHBoxLayout(orgaoUf);
    orgaoLayout->setContentsMargins(0, 0, 0, 0);
    orgaoLayout->addWidget(dbORG, 1);
    orgaoLayout->addWidget(dbUFRG);
    row(4, {{QStringLiteral("Cart. Identidade:"), dbRG}, {QStringLiteral("Órgão emissor/UF:"), orgaoUf}}, 3);
    row(5, {{QStringLiteral("CPF:"), dbCPF}, {QStringLiteral("CEI (antigo):"), dbCEI}});
    auto* ceiLinks = new QWidget(data);
    auto* ceiLayout = new QHBoxLayout(ceiLinks);
    ceiLayout->setContentsMargins(0, 0, 0, 0);
    ceiLayout->addWidget(lbClickCEI);
    ceiLayout->addWidget(lbHelp);
    ceiLayout->addStretch();
    grid->addWidget(ceiLinks, 5, 4, 1, 2);
    row(6, {{QStringLiteral("Endereço:"), dbEND}}, 5);
    row(7, {{QStringLiteral("Bairro:"), dbBAIRRO}, {QStringLiteral("Cidade:"), dbCID},
            {QStringLiteral("UF:"), dbUF}});
    row(8, {{QStringLiteral("CEP:"), DBEdit1}, {QStringLiteral("Telefone(s):"), DBEdit2}}, 3);

    BuildButtonRow(kDataHeight + 10, kWidth);
    // The window works with one employer: no list, and "Novo" and "Excluir" only by their keys.
    bDel->hide();
    bNew->hide();
    FinishControls(dbNOME, {lbClickCEI, lbHelp});

    KeepSexInStep(*link_, dbSex, dbESTCIV, dbNAC);
    connect(lbHelp, &QToolButton::clicked, this, &TfCadEmp::ShowCeiHelp);
    lbClickCEI->setText(QStringLiteral("<a href=\"esocial\" style=\"color: blue;\">"
                                       "[Cadastro do empregador no eSocial]</a>"));
    lbClickCEI->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(lbClickCEI, &QLabel::linkActivated, this, &TfCadEmp::OpenEsocialSite);
}

void TfCadEmp::Opening()
{
    ShowRecordCivilStatus(*link_, dbESTCIV);
    if (cursor_.IsEmpty()) New();
}

void TfCadEmp::ButtonsChanged(bool)
{
    // "Excluir" and "Novo" stay hidden; their keys still work while enabled.
    bDel->hide();
    bNew->hide();
}

void TfCadEmp::Save()
{
    if (!link_->CommitPending()) return;
    const RecordSaveOutcome outcome =
        SaveEmployerRecord(context_.DM, context_.messages, link_->ControlTexts());
    MarkRequired(outcome.emptyRequired);
    if (outcome.posted) recordChanged_ = true;
}

void TfCadEmp::OpenEsocialSite()
{
    if (context_.messages.AskMsg(kEsocialSiteQuestion, "SN") != kAnswerYes)
        return;
    ConfigurationFile configuration(context_.Paths().configurationFile);
    urls_.OpenUrl(configuration.URL_CEI());
}

void TfCadEmp::ShowCeiHelp()
{
    pages_.ShowPage("help/TextoCEI.html");
}

}  // namespace kelvora::gui
