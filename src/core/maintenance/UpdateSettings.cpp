#include "maintenance/UpdateSettings.h"

#include "app/ConfigurationFile.h"
#include "common/Formats.h"

namespace kelvora {

UpdateSettings ReadUpdateSettings(const std::filesystem::path& configurationFile)
{
    const ConfigurationFile configuration(configurationFile);
    UpdateSettings settings;
    settings.configurationFile = configurationFile;
    settings.url0 = Trim(configuration.URL0());
    settings.url1 = Trim(configuration.URL1());
    settings.url2 = Trim(configuration.URL2());
    settings.installKey = configuration.Chave();
    settings.controle = configuration.Controle();
    return settings;
}

std::string NoAddressMessage(const std::string& key, const std::filesystem::path& configurationFile)
{
    const bool tables = key == "URL2";
    std::string text = tables ? "O endereço de onde as tabelas são obtidas não está configurado."
                              : "O endereço do site de atualizações do Kelvora não está configurado.";
    text += "\n\nPara usar esta função, informe o endereço em \"Endereços de atualização\", nesta janela de "
            "Ferramentas (ele fica gravado em " + configurationFile.string() + ", chave " + key + ").";
    if (tables)
        text += "\n\nSem conexão com a internet, uma tabela também pode ser instalada a partir de um "
                "arquivo, pelo botão \"Instalar tabela a partir de um arquivo\".";
    return text;
}

}  // namespace kelvora
