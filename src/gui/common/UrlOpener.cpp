#include "common/UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

#include "common/Messages.h"

namespace kelvora::gui {

bool IsWebAddress(const std::string& url)
{
    const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    return parsed.isValid() && (scheme == "http" || scheme == "https") && !parsed.host().isEmpty();
}

void DesktopUrlOpener::OpenUrl(const std::string& url)
{
    if (!IsWebAddress(url)) {
        messages_.ShowMsg("O endereço \"" + url + "\" não é um endereço da internet válido. "
                          "Verifique a configuração do programa.");
        return;
    }
    if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(url))))
        messages_.ShowMsg("Não foi possível abrir o navegador no endereço \"" + url + "\".");
}

}  // namespace kelvora::gui
