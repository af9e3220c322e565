#include "maintenance/VersionCheck.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "maintenance/HttpText.h"
#include "maintenance/UpdateAddress.h"

namespace kelvora {

namespace {

// A version text is one short line of plain text.
bool IsVersionText(const std::string& text)
{
    return !text.empty() && text.size() <= 64 && text.find_first_of("\r\n<>") == std::string::npos;
}

}  // namespace

std::string NewVersionQuestion(const std::string& host)
{
    return "Existe uma nova versão do aplicativo no endereco \n" + host + "\n"
           + "Deseja ser direcionado a esse site através do seu navegador?";
}

HttpTextResult FetchVersionText(const UpdateSettings& settings, const std::atomic<bool>* cancel)
{
    HttpLimits limits;
    limits.deadline = settings.deadline;
    limits.cancel = cancel;
    if (!settings.url0.empty())
        HttpGetText(settings.url0 + "/Kelvora_Versao.php?K=" + settings.installKey, settings.timeout, limits);
    return HttpGetText(settings.url1 + "/versao.dat", settings.timeout, limits);
}

VersionCheckOutcome ChkNovaVersao(const UpdateSettings& settings, Messages& messages,
                                  const std::function<void(const std::string&)>& openPage,
                                  const VersionFetcher& fetch)
{
    if (settings.url1.empty()) {
        messages.ShowMsg(NoAddressMessage("URL1", settings.configurationFile));
        return VersionCheckOutcome::NoAddress;
    }
    const std::string host = HostOf(settings.url1);
    const std::string downloadPage = DownloadPageOf(settings.url1);
    const HttpTextResult answer = fetch ? fetch(settings) : FetchVersionText(settings);
    if (!answer.ok && answer.error == kRequestCancelled) {
        messages.ShowMsg(std::string(kVersionCheckCancelledMessage));
        return VersionCheckOutcome::Failed;
    }
    const std::string version = Trim(answer.body);
    if (!answer.ok || !IsVersionText(version)) {
        // The reason tells the user (or whoever keeps the server) what to look at.
        const std::string reason = answer.ok ? "a resposta não é um número de versão" : answer.error;
        messages.ShowMsg(std::string(kVersionCheckFailedMessage) + "\nMotivo: " + reason + ".");
        return VersionCheckOutcome::Failed;
    }
    if (version == Trim(settings.controle)) {
        messages.ShowMsg(std::string(kNoNewVersionMessage));
        return VersionCheckOutcome::UpToDate;
    }
    if (messages.AskMsg(NewVersionQuestion(host), "SN") == kAnswerYes && openPage) openPage(downloadPage);
    return VersionCheckOutcome::NewVersion;
}

VersionCheckOutcome AutomaticVersionCheck(const UpdateSettings& settings, Messages& messages,
                                          const std::function<void(const std::string&)>& openPage,
                                          const VersionFetcher& fetch)
{
    if (!CheckConnection(settings.url1)) {
        messages.ShowMsg(std::string(kNoConnectionMessage));
        return VersionCheckOutcome::Failed;
    }
    return ChkNovaVersao(settings, messages, openPage, fetch);
}

}  // namespace kelvora
