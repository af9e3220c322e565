#include "app/CommandLine.h"

#include "app/Version.h"

namespace kelvora {

namespace {

constexpr const char* kUsage =
    "Uso: kelvora [opção]\n"
    "\n"
    "Sem opção, abre o programa.\n"
    "  --capturas PASTA   salva uma imagem de cada janela, sobre dados de demonstração\n"
    "                     criados numa pasta temporária (os dados da instalação não são tocados)\n"
    "  --sair-ao-mostrar  abre o programa e o fecha assim que a janela principal aparece\n"
    "                     (mede o tempo de abertura)\n"
    "  --version          mostra a versão do programa\n"
    "  --help, -h         mostra esta ajuda\n"
    "\n"
    "Os valores de um mês podem ser conferidos sem abrir o programa com kelvora-calc\n"
    "(kelvora-calc --help).\n";

}  // namespace

std::optional<int> AnswerInformationOptions(const std::vector<std::string>& arguments, std::ostream& out,
                                            std::ostream& err)
{
    if (arguments.size() < 2) return std::nullopt;
    const std::string& option = arguments[1];
    if (option == "--help" || option == "-h") {
        out << kUsage;
        return 0;
    }
    if (option == "--version") {
        out << VersionLine() << "\n";
        return 0;
    }
    if (option == "--capturas" || option == "--sair-ao-mostrar") return std::nullopt;
    err << "kelvora: opção desconhecida: " << option << "\n\n" << kUsage;
    return 2;
}

}  // namespace kelvora
