#include "app/Captures.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/AppContext.h"
#include "app/Capturer.h"
#include "app/MainTasks.h"
#include "app/Screenshots.h"
#include "app/TfMain.h"
#include "app/TfMyMsg.h"
#include "app/WindowGallery.h"
#include "common/Encoding.h"
#include "data/SeedTables.h"
#include "documents/TfHTMLViewer.h"
#include "help/HelpGallery.h"
#include "occurrences/TfHCal.h"

namespace kelvora::gui {

namespace {

// Messages while capturing: printed, questions answered "Não"; no window stops the run.
class CaptureMessages final : public Messages {
public:
    void ShowMsg(const std::string& text) override { Print("mensagem", text); }
    int AskMsg(const std::string& text, const std::string&) override
    {
        Print("pergunta", text);
        return kAnswerNo;
    }
    void PlainMessage(const std::string& text) override { Print("aviso", text); }

private:
    static void Print(const char* kind, const std::string& text)
    {
        std::fprintf(stderr, "[%s] %s\n", kind, text.c_str());
    }
};

// A document with the common placeholders, as a producer's template would have them.
// The page the captures write into the templates folder and show; never installed.
constexpr const char* kDemonstrationTemplate = "modelos\\Demonstracao.html";
constexpr const char* kDemoTemplate = R"(<html><head><meta http-equiv="Content-Type" content="text/html; charset=windows-1252"></head>
<body style="font-family: 'DejaVu Serif', serif; font-size: 11pt;">
<p align="center" style="font-size: 14pt;"><b>DECLARAÇÃO DE VÍNCULO EMPREGATÍCIO</b></p>
<p>&nbsp;</p>
<p align="justify">Eu, <b>{E_Nome}</b>, {E_Doc} {E_Ident}, residente em {E_End}, {E_Bairro},
{E_Cidade} - {EU}, declaro para os devidos fins que <b>{D_NOME}</b>, portadora da CTPS {D_CTPS},
trabalha em minha residência desde {C_Admissao}, no cargo de {C_Cargo}, com salário mensal de
{C_SalarioFull}.</p>
<!-- INI01 -->
<p align="justify">O contrato foi celebrado a título de experiência.</p>
<!-- FIM01 -->
<p>&nbsp;</p>
<p align="right">{Local}, {DataHoje}.</p>
<p>&nbsp;</p>
<table width="100%" cellpadding="4"><tr>
<td align="center" width="50%">______________________________<br>{E_Nome}<br>{E:Empregador(a)}</td>
<td align="center" width="50%">______________________________<br>{D_Nome}<br>{D:Empregado(a)}</td>
</tr></table>
</body></html>
)";

bool Check(bool ok, const char* what)
{
    if (!ok) std::fprintf(stderr, "falhou: %s\n", what);
    return ok;
}

bool AddDemoPeople(AppContext& context)
{
    TDM& dm = context.DM;
    Cursor& emp = dm.tblEMP;
    bool ok = emp.Insert() && emp.SetText("NOME", "ANA PAULA DE SOUZA")
              && emp.SetText("SEXO", "Feminino") && emp.SetText("CPF", "52998224725")
              && emp.SetText("ENDERECO", "Rua das Acácias, 120") && emp.SetText("BAIRRO", "Centro")
              && emp.SetText("CIDADE", "Belo Horizonte") && emp.SetText("UF", "MG") && emp.Post()
              && dm.SaveTable(emp);
    Cursor& dom = dm.tblDOM;
    int idDom = 0;
    ok = Check(ok, "empregador") && dom.Insert();
    if (ok) idDom = dom.AsInteger("ID");
    ok = ok && dom.SetText("NOME", "MARIA APARECIDA DA SILVA") && dom.SetText("SEXO", "Feminino")
         && dom.SetText("CTPS", "123456") && dom.SetText("CTPS_SERIE", "00012")
         && dom.SetText("CTPS_UF", "MG") && dom.Post() && dm.SaveTable(dom);
    Cursor& contract = dm.tblCONTRATO;
    ok = Check(ok, "empregada") && contract.Insert() && contract.SetInteger("ID_DOM", idDom)
         && contract.SetDate("ADMISSAO", EncodeDate(2011, 3, 1))
         && contract.SetMoney("SALARIO", Money::FromReais(545)) && contract.SetText("EXPERIENCIA", "N")
         && contract.SetText("CARGO", "5121-05 - EMPREGADO DOMÉSTICO NOS SERVIÇOS GERAIS")
         && contract.SetText("CIDADE", "Belo Horizonte") && contract.Post() && dm.SaveTable(contract);
    return Check(ok, "contrato");
}

bool AddDemoTermination(AppContext& context)
{
    Cursor& termination = context.DM.tblRESCISAO;
    const bool ok = termination.Insert() && termination.SetInteger("ID_DOM", context.selection.CurrentEmployee)
                    && termination.SetDate("DATA", EncodeDate(2011, 6, 30))
                    && termination.SetText("CODMOTIVO", "31") && termination.Post()
                    && context.DM.SaveTable(termination);
    return Check(ok, "rescisão");
}

bool WriteBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    return Check(static_cast<bool>(out), "modelo de demonstração");
}

}  // namespace

int RunCaptures(const QString& folder, const AppPaths& installation)
{
    QTemporaryDir temporary;
    if (!Check(temporary.isValid(), "pasta temporária")) return 1;
    AppPaths paths;
    paths.appDir = std::filesystem::path(temporary.path().toStdString());
    paths.configurationFile = paths.appDir / "bin" / "kelvora.ini";
    std::error_code error;
    std::filesystem::create_directories(paths.appDir / "bin", error);
    std::filesystem::copy(installation.HelpDir(), paths.HelpDir(),
                          std::filesystem::copy_options::recursive, error);
    if (!Check(!error, "cópia das páginas de ajuda")) return 1;
    // The monthly pay reads the tax tables and the law of its month; the work card its pictures.
    std::filesystem::copy(installation.InstalledConfDir(), paths.ConfDir(), std::filesystem::copy_options::recursive, error);
    if (!Check(!error, "cópia das tabelas de contribuição")) return 1;
    std::filesystem::copy(installation.ImagesDir(), paths.ImagesDir(), std::filesystem::copy_options::recursive, error);
    if (!Check(!error, "cópia das figuras da carteira de trabalho")) return 1;
    // The installed templates, for the documents the windows issue (the FGTS guide).
    std::filesystem::copy(installation.TemplatesDir(), paths.TemplatesDir(), std::filesystem::copy_options::recursive, error);
    if (!Check(!error, "cópia dos modelos de documentos")) return 1;
    if (!WriteBytes(paths.TemplatesDir() / "Demonstracao.html", Utf8ToCp1252(kDemoTemplate))) return 1;
    if (!Check(WriteSeedTables(paths.SeedDir()).empty(), "tabelas iniciais")) return 1;

    const FixedClock clock(EncodeDate(2011, 7, 5) + 0.4);
    CaptureMessages messages;
    AppContext context(paths, clock, messages);
    if (!Check(context.Start(), "abertura das tabelas")) return 1;

    Capturer capturer(folder);
    TfHTMLViewer fHTMLViewer(context);
    TfMain fMain(context, fHTMLViewer);
    fMain.SetOnlineCheck([] { return false; });
    fMain.show();
    fMain.FormActivate();
    capturer.Save(fMain, QStringLiteral("fMain-sem-empregador"));
    if (!AddDemoPeople(context)) return 1;
    fMain.FormActivate();
    capturer.Save(fMain, QStringLiteral("fMain-com-empregada"));
    CaptureTaskWindows(context, fHTMLViewer, fMain, capturer);
    CaptureHelpWindows(context, fHTMLViewer, fMain, capturer);
    if (!AddDemoTermination(context)) return 1;
    fMain.FormActivate();
    capturer.Save(fMain, QStringLiteral("fMain-contrato-inativo"));

    TfMyMsg fMyMsg;
    capturer.SaveModal(fMyMsg, QStringLiteral("fMyMsg-pergunta"), kAnswerNo);
    fMyMsg.AskMsg(QString::fromStdString(std::string(kUpdatePromptQuestion)), QStringLiteral("SN"));
    capturer.SaveModal(fMyMsg, QStringLiteral("fMyMsg-mensagem"), kAnswerCancel);
    fMyMsg.ShowMsg(QStringLiteral("Você precisa inicialmente selecionar (ou cadastrar)\no empregador e o "
                                  "empregado.\nOs dois primeiros botões dão acesso a essas funções."));

    TfHCal fHCal(clock, context.holidays);
    fHCal.CalendarSetDate(0, EncodeDate(2011, 9, 7));
    capturer.SaveModal(fHCal, QStringLiteral("fHCal"), QDialog::Rejected);
    fHCal.exec();

    if (fHTMLViewer.ShowDocument("help\\NewFAQ1.html")) {
        fHTMLViewer.show();
        capturer.Save(fHTMLViewer, QStringLiteral("fHTMLViewer-perguntas"));
        auto* browser = fHTMLViewer.findChild<QTextBrowser*>(QStringLiteral("WebBrowser1"));
        browser->setSource(QUrl::fromLocalFile(
            QString::fromStdString((paths.HelpDir() / "Resp-01-08.html").string())));
        capturer.Save(fHTMLViewer, QStringLiteral("fHTMLViewer-resposta"));
        fHTMLViewer.done(QDialog::Accepted);
    } else {
        ++capturer.failures_;
    }
    context.documents.SetDocumentCode("");
    if (fHTMLViewer.ShowDocument(kDemonstrationTemplate)) {
        fHTMLViewer.show();
        capturer.Save(fHTMLViewer, QStringLiteral("fHTMLViewer-documento"));
        fHTMLViewer.done(QDialog::Accepted);
    } else {
        ++capturer.failures_;
    }
    fMain.close();
    return capturer.failures_ == 0 ? 0 : 1;
}

}  // namespace kelvora::gui
