#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>

#include "maintenance/HttpText.h"
#include "maintenance/UpdateSettings.h"

namespace kelvora {

class Messages;

inline constexpr std::string_view kNoNewVersionMessage =
    "Não foram encontradas versões mais atualizadas do aplicativo.";
inline constexpr std::string_view kVersionCheckFailedMessage =
    "Não foi possível verificar a existência de novas versões.";
inline constexpr std::string_view kNoConnectionMessage = "Não foi possível estabelecer a conexão.";
inline constexpr std::string_view kVersionCheckCancelledMessage = "A verificação de novas versões foi cancelada.";

// "Existe uma nova versão do aplicativo no endereco \n<host>\nDeseja ser direcionado a esse
// site através do seu navegador?"
std::string NewVersionQuestion(const std::string& host);

enum class VersionCheckOutcome {
    NoAddress,   // "URL1" empty: the message says which key to write
    NewVersion,  // the question was asked (the page opened on "Sim")
    UpToDate,
    Failed,      // the version file could not be fetched, or was not a version text
};

// The requests of the version check: the usage report to "URL0" (its answer and errors ignored),
// then "URL1" + "/versao.dat", each bounded by the settings' time-out and deadline and by
// kMaxDownloadBytes, and stopped when `cancel` is set. Shows nothing: any thread may run it.
HttpTextResult FetchVersionText(const UpdateSettings& settings, const std::atomic<bool>* cancel = nullptr);

// How ChkNovaVersao gets the version text: the tools window runs FetchVersionText on another
// thread behind a progress bar with "Cancelar"; by default it is called directly.
using VersionFetcher = std::function<HttpTextResult(const UpdateSettings&)>;

// The version check of the tools window: sends the usage report to "URL0" (its answer and
// errors ignored), fetches "URL1" + "/versao.dat" and compares it, blanks at the ends left out,
// with "Controle". On a new version asks whether to open the download page and hands it to
// `openPage`. An answer that is empty, has more than one line or looks like a web page (an
// error page of the server) is not a version text: it is a failure, not a new version. A failure
// shows its reason; a cancelled check shows kVersionCheckCancelledMessage.
VersionCheckOutcome ChkNovaVersao(const UpdateSettings& settings, Messages& messages,
                                  const std::function<void(const std::string&)>& openPage,
                                  const VersionFetcher& fetch = {});

// After "Sim" to the main window's prompt: the version check when the host of "URL1" answers
// within a second, otherwise "Não foi possível estabelecer a conexão.". `fetch` as for
// ChkNovaVersao: the main window fetches behind its progress bar.
VersionCheckOutcome AutomaticVersionCheck(const UpdateSettings& settings, Messages& messages,
                                          const std::function<void(const std::string&)>& openPage,
                                          const VersionFetcher& fetch = {});

}  // namespace kelvora
