#include "payroll/FamilyChildren.h"

#include <algorithm>

namespace kelvora {

std::vector<FamilyChild> ChildrenOf(const Table& filhos, int employeeId)
{
    std::vector<FamilyChild> children;
    const int idDom = filhos.FieldIndex("ID_DOM");
    const int nome = filhos.FieldIndex("NOME");
    const int birth = filhos.FieldIndex("DATANASC");
    const int certificate = filhos.FieldIndex("DATA_CERTIDAO");
    if (idDom < 0 || nome < 0 || birth < 0 || certificate < 0) return children;
    for (const Row& row : filhos.rows) {
        const Value& owner = row[static_cast<std::size_t>(idDom)];
        const Value& born = row[static_cast<std::size_t>(birth)];
        if (owner.IsNull() || owner.AsInteger() != employeeId || born.IsNull()) continue;
        FamilyChild child;
        child.name = row[static_cast<std::size_t>(nome)].AsText();
        child.birthDate = DateOnly(born.AsDate());
        const Value& handed = row[static_cast<std::size_t>(certificate)];
        if (!handed.IsNull()) child.certificateDate = DateOnly(handed.AsDate());
        children.push_back(std::move(child));
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const FamilyChild& a, const FamilyChild& b) { return a.birthDate < b.birthDate; });
    return children;
}

std::vector<FamilyChild> EligibleChildrenIn(int count, int year, int month)
{
    const DateTime born = EncodeDate(year - 1, month, 1);
    std::vector<FamilyChild> children;
    for (int i = 1; i <= count; ++i) children.push_back({"FILHO " + std::to_string(i), born, born});
    return children;
}

}  // namespace kelvora
