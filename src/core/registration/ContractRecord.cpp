#include "registration/ContractRecord.h"

#include <fstream>
#include <sstream>

#include "app/ContractRules.h"
#include "common/Encoding.h"
#include "common/Formats.h"

namespace kelvora {

const std::vector<std::string> kExperienceTerms = {
    "30 dias", "60 dias ", "60 dias (30 + 30)", "90 dias", "90 dias (45 + 45)", "90 dias (30 + 60)"};

const std::vector<std::string> kBuiltInOccupations = {
    "5121-05 - EMPREGADO DOMÉSTICO NOS SERVIÇOS GERAIS",
    "5121-15 - FAXINEIRO (A) NO SERVIÇO DOMÉSTICO",
    "5131-05 - GOVERNANTA",
    "5131-05 - MORDOMO",
    "5132-10 - COZINHEIRO(A) NO SERVIÇO DOMÉSTICO",
    "5141-05 - ASCENSORISTA",
    "5141-10 - GARAGISTA",
    "5141-10 - MANOBRISTA",
    "5151-10 - ATENDENTE DE ENFERMAGEM NO SERVIÇO DOMÉSTICO ,",
    "5162-05 - BABÁ",
    "5162-10 - CUIDADOR DE IDOSOS",
    "5163-05 - LAVADEIRA",
    "5174-10 - PORTEIRO",
    "5174-20 - VIGIA",
    "6220-05 - CASEIRO",
    "6220-10 - JARDINEIRO",
    "7823-05 - MOTORISTA PARTICULAR",
};

std::vector<std::string> LoadOccupations(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return kBuiltInOccupations;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return kBuiltInOccupations;

    std::vector<std::string> items;
    std::istringstream lines(Cp1252ToUtf8(bytes.str()));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!Trim(line).empty()) items.push_back(line);
    }
    return items.empty() ? kBuiltInOccupations : items;
}

CursorResult CreateContract(Cursor& contract, int idDom)
{
    if (CursorResult inserted = contract.Insert(); !inserted) return inserted;
    for (const CursorResult& step :
         {contract.SetInteger("ID_DOM", idDom), contract.SetText("TIPOESTAB", "RESIDÊNCIA"),
          contract.SetText("EXPERIENCIA", "N"), contract.SetText("COM_FGTS", "N")}) {
        if (!step) {
            contract.Cancel();
            return step;
        }
    }
    return {};
}

CursorResult SyncExperienceDays(Cursor& contract)
{
    const std::string prazo = contract.AsText("PRAZO");
    if (Trim(prazo).empty()) {
        if (contract.IsNull("DIASEXP")) return {};
        return contract.SetNull("DIASEXP");
    }
    const int days = ParseExperienceTerm("S", prazo).totalDays;
    if (!contract.IsNull("DIASEXP") && contract.AsInteger("DIASEXP") == days) return {};
    return contract.SetInteger("DIASEXP", days);
}

const std::string kEsocialQuestion =
    "Para os recolhimentos do FGTS, o empregador doméstico deve estar cadastrado no eSocial, onde é "
    "identificado pelo seu CPF. Você deseja ser direcionado ao site do eSocial, agora, para fazer ou "
    "conferir o seu cadastro?";

bool ShouldOfferEsocial(bool hadFgtsBefore, bool hasFgtsNow)
{
    return !hadFgtsBefore && hasFgtsNow;
}

}  // namespace kelvora
