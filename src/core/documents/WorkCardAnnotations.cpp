#include "documents/WorkCardAnnotations.h"

#include "common/Formats.h"
#include "data/TDM.h"
#include "documents/ContractTexts.h"
#include "documents/WorkCardLayout.h"

namespace kelvora {

namespace {

WorkCardAnnotation At(CardPoint point, std::string text, bool grey = false)
{
    return {point.x, point.y, std::move(text), grey};
}

void ReplaceAll(std::string& text, const std::string& token, const std::string& value)
{
    for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
}

// Day, month and year of a date at three points: "dd", "mm", "yyyy".
void AddNumericDate(std::vector<WorkCardAnnotation>& out, DateTime value, CardPoint day,
                    CardPoint month, CardPoint year)
{
    const CalendarDate d = DecodeDate(value);
    out.push_back(At(day, PadNumber(d.day, 2)));
    out.push_back(At(month, PadNumber(d.month, 2)));
    out.push_back(At(year, PadNumber(d.year, 4)));
}

}  // namespace

const char* WorkCardModeName(WorkCardMode mode)
{
    switch (mode) {
    case WorkCardMode::Demissao: return "Demissao";
    case WorkCardMode::AltSal: return "AltSal";
    case WorkCardMode::Ferias: return "Ferias";
    case WorkCardMode::Contratacao: break;
    }
    return "Contratacao";
}

WorkCardRequest ContractWorkCardRequest(const Cursor& contract)
{
    WorkCardRequest request;
    request.mode = WorkCardMode::Contratacao;
    request.startDate = contract.AsDate("ADMISSAO");
    request.days = contract.IsNull("DIASEXP") ? 0 : contract.AsInteger("DIASEXP");
    request.endDate = request.startDate + request.days - 1;
    request.experience = contract.AsText("EXPERIENCIA") == "S";
    request.term = ParseExperienceTerm(contract.AsText("EXPERIENCIA"), contract.AsText("PRAZO"));
    return request;
}

WorkCardData ReadWorkCardData(const TDM& dm)
{
    WorkCardData data;
    const Cursor& emp = dm.tblEMP;
    data.employerNome = emp.AsText("NOME");
    data.employerCpf = emp.AsText("CPF");
    data.employerEndereco = emp.AsText("ENDERECO");
    data.employerBairro = emp.AsText("BAIRRO");
    data.employerCidade = emp.AsText("CIDADE");
    data.employerUf = emp.AsText("UF");
    data.employeeSexo = dm.tblDOM.AsText("SEXO");
    const Cursor& contract = dm.tblCONTRATO;
    data.tipoEstab = contract.AsText("TIPOESTAB");
    data.cargo = contract.AsText("CARGO");
    if (!contract.IsNull("SALARIO")) data.salario = contract.AsMoney("SALARIO");
    if (!contract.IsNull("ADMISSAO")) data.admissao = contract.AsDate("ADMISSAO");
    return data;
}

std::string GenderedOccupationTitle(const std::string& cargo, const std::string& sexo)
{
    std::string title = OccupationTitle(cargo);
    ReplaceAll(title, "O(A)", sexo.rfind('M', 0) == 0 ? "O" : "A");
    return title;
}

std::pair<std::string, std::string> SplitSalaryText(const std::string& text)
{
    std::size_t character = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if ((byte & 0xC0) == 0x80) continue;  // inside a character
        if (character >= 24 && byte == ' ') return {text.substr(0, at), text.substr(at + 1)};
        ++character;
    }
    return {text, std::string()};
}

std::vector<WorkCardAnnotation> ContractPageAnnotations(const WorkCardData& data, bool termination,
                                                        DateTime separationDate)
{
    const bool grey = termination;
    std::vector<WorkCardAnnotation> out = {
        At(card::kEmployerName, data.employerNome, grey),
        At(card::kEmployerDocument, data.employerCpf, grey),
        At(card::kEmployerAddress, data.employerEndereco + " - " + data.employerBairro, grey),
        At(card::kEmployerCity, data.employerCidade, grey),
        At(card::kEmployerUf, data.employerUf, grey),
        At(card::kEstablishment, data.tipoEstab, grey),
        At(card::kOccupationTitle, GenderedOccupationTitle(data.cargo, data.employeeSexo), grey),
        At(card::kOccupationCode, OccupationCode(data.cargo), grey),
    };
    std::string day, month, year;
    if (data.admissao) {
        const CalendarDate d = DecodeDate(*data.admissao);
        day = std::to_string(d.day);
        month = MonthNames[d.month];
        year = PadNumber(d.year, 4);
    }
    out.push_back(At(card::kAdmissionDay, day, grey));
    out.push_back(At(card::kAdmissionMonth, month, grey));
    out.push_back(At(card::kAdmissionYear, year, grey));
    std::pair<std::string, std::string> salary;
    if (data.salario) salary = SplitSalaryText(SalaryInFull(*data.salario));
    out.push_back(At(card::kSalaryLine1, salary.first, grey));
    out.push_back(At(card::kSalaryLine2, salary.second, grey));

    if (termination) {
        const CalendarDate d = DecodeDate(separationDate);
        out.push_back(At(card::kSeparationDay, std::to_string(d.day)));
        out.push_back(At(card::kSeparationMonth, MonthNames[d.month]));
        out.push_back(At(card::kSeparationYear, PadNumber(d.year, 4)));
    }
    return out;
}

std::vector<WorkCardAnnotation> SalaryChangeAnnotations(const WorkCardData& data,
                                                        DateTime changeDate, Money amount)
{
    std::vector<WorkCardAnnotation> out;
    AddNumericDate(out, changeDate, card::kChangeDay, card::kChangeMonth, card::kChangeYear);
    out.push_back(At(card::kChangeAmount, "R$ " + FormatMoneyN(amount)));
    out.push_back(At(card::kChangeOccupationTitle, OccupationTitle(data.cargo)));
    out.push_back(At(card::kChangeOccupationCode, OccupationCode(data.cargo)));
    out.push_back(At(card::kChangeReason, " reajuste salarial"));
    return out;
}

std::vector<WorkCardAnnotation> VacationAnnotations(const std::string& periodText,
                                                    DateTime startDate, DateTime endDate)
{
    std::vector<WorkCardAnnotation> out = {At(card::kVacationPeriod, periodText)};
    AddNumericDate(out, startDate, card::kVacationStartDay, card::kVacationStartMonth,
                   card::kVacationStartYear);
    AddNumericDate(out, endDate, card::kVacationEndDay, card::kVacationEndMonth,
                   card::kVacationEndYear);
    return out;
}

std::vector<std::string> ExperienceClauseLines(DateTime startDate, const ExperienceTerm& term,
                                               const std::string& cidade)
{
    std::vector<std::string> lines = {
        "O presente contrato é firmado a título de experiência, pelo prazo",
        "de duração de DIAS1, iniciando-se nesta data,"};
    if (term.secondPeriod <= 0) {
        lines.push_back("até DATAFIM1.");
    } else {
        lines.push_back("até DATAFIM1, podendo ser prorrogado");
        lines.push_back("automaticamente por mais DIAS2.");
    }
    lines.push_back("");
    lines.push_back("CIDADE, DATA1.");

    // The same words and dates as the hiring contract's experience clause.
    const std::string dias1 = DaysInWordsText(term.firstPeriod);
    const std::string dias2 = DaysInWordsText(term.secondPeriod);
    const std::string dataFim1 = ContractDateText(startDate + term.firstPeriod - 1);
    const std::string data1 = ContractDateText(startDate);
    for (std::string& line : lines) {
        ReplaceAll(line, "DIAS1", dias1);
        ReplaceAll(line, "DIAS2", dias2);
        ReplaceAll(line, "CIDADE", cidade);
        ReplaceAll(line, "DATAFIM1", dataFim1);
        ReplaceAll(line, "DATA1", data1);
    }
    return lines;
}

std::vector<WorkCardAnnotation> ExperienceClauseAnnotations(DateTime startDate,
                                                            const ExperienceTerm& term,
                                                            const std::string& cidade)
{
    std::vector<WorkCardAnnotation> out;
    const std::vector<std::string> lines = ExperienceClauseLines(startDate, term, cidade);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        if (Trim(lines[l]).empty()) continue;
        out.push_back({card::kGeneralNotesX,
                       card::kGeneralNotesFirstY + card::kGeneralNotesLineHeight * static_cast<int>(l),
                       lines[l], false});
    }
    return out;
}

std::vector<WorkCardAnnotation> FirstPageAnnotations(const WorkCardRequest& request,
                                                     const WorkCardData& data)
{
    switch (request.mode) {
    case WorkCardMode::Demissao: return ContractPageAnnotations(data, true, request.separationDate);
    case WorkCardMode::AltSal:
        return SalaryChangeAnnotations(data, request.changeDate, request.amount);
    case WorkCardMode::Ferias:
        return VacationAnnotations(request.periodText, request.startDate, request.endDate);
    case WorkCardMode::Contratacao: break;
    }
    return ContractPageAnnotations(data, false, 0);
}

}  // namespace kelvora
