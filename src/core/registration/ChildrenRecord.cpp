#include "registration/ChildrenRecord.h"

#include "common/DateInput.h"
#include "common/Formats.h"
#include "data/TDM.h"
#include "payroll/FamilyChildren.h"

namespace kelvora {

namespace {

constexpr std::size_t kChildNameWidth = 60;  // NOME of tblFILHOS

std::size_t Utf8Length(const std::string& text)
{
    std::size_t letters = 0;
    for (unsigned char c : text) letters += (c & 0xC0) != 0x80;
    return letters;
}

ChildrenCheck Refuse(int row, const std::string& message)
{
    return {false, row, "Filho da linha " + std::to_string(row) + ": " + message};
}

}  // namespace

ChildrenCheck CheckChildren(const std::vector<TypedChild>& children, DateTime today)
{
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const TypedChild& child = children[i];
        if (Trim(child.name).empty()) return Refuse(row, "informe o nome.");
        if (Utf8Length(Trim(child.name)) > kChildNameWidth)
            return Refuse(row, "o nome tem mais de " + std::to_string(kChildNameWidth) + " letras.");
        const DateReading birth = ReadTypedDate(Trim(child.birthText), today);
        if (Trim(child.birthText).empty()) return Refuse(row, "informe a data de nascimento.");
        if (!birth.ok) return Refuse(row, birth.message);
        if (birth.date > DateOnly(today)) return Refuse(row, "a data de nascimento é posterior a hoje.");
        if (Trim(child.certificateText).empty()) continue;
        const DateReading certificate = ReadTypedDate(Trim(child.certificateText), today);
        if (!certificate.ok) return Refuse(row, certificate.message);
        if (certificate.date < birth.date)
            return Refuse(row, "a certidão não pode ter sido entregue antes do nascimento.");
        if (certificate.date > DateOnly(today))
            return Refuse(row, "a data de entrega da certidão é posterior a hoje.");
    }
    return {};
}

std::vector<TypedChild> LoadChildren(TDM& dm, int employeeId)
{
    std::vector<TypedChild> typed;
    for (const FamilyChild& child : ChildrenOf(dm.tblFILHOS.Data(), employeeId)) {
        typed.push_back({child.name, DateText(child.birthDate),
                         child.certificateDate ? DateText(*child.certificateDate) : std::string()});
    }
    return typed;
}

bool SaveChildren(TDM& dm, int employeeId, const std::vector<TypedChild>& children, DateTime today)
{
    Cursor& rows = dm.tblFILHOS;
    const bool silent = dm.SilentDelete;
    dm.SilentDelete = true;
    while (rows.Locate("ID_DOM", {Value::Int(employeeId)})) {
        if (!rows.Delete()) break;
    }
    dm.SilentDelete = silent;
    for (const TypedChild& child : children) {
        rows.Insert();
        rows.SetInteger("ID_DOM", employeeId);
        rows.SetText("NOME", UpperCaseText(Trim(child.name)));
        rows.SetDate("DATANASC", ReadTypedDate(Trim(child.birthText), today).date);
        if (!Trim(child.certificateText).empty())
            rows.SetDate("DATA_CERTIDAO", ReadTypedDate(Trim(child.certificateText), today).date);
        rows.Post();
    }
    return dm.SaveTable(rows).ok();
}

}  // namespace kelvora
