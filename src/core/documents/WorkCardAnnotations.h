#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ContractRules.h"
#include "common/DateTime.h"
#include "common/Money.h"
#include "documents/ContractTexts.h"

namespace kelvora {

class Cursor;
class TDM;

// The pages of the work card (CTPS) the annotation window shows; the name is the picture's.
enum class WorkCardMode { Contratacao, Demissao, AltSal, Ferias };
const char* WorkCardModeName(WorkCardMode mode);  // "Contratacao", "Demissao", "AltSal", "Ferias"

// What the window that opens the annotations hands in.
struct WorkCardRequest {
    WorkCardMode mode = WorkCardMode::Contratacao;
    DateTime changeDate = 0;      // AltSal: date of the salary change
    DateTime startDate = 0;       // Contratacao: admission; Ferias: first vacation day
    DateTime endDate = 0;         // Contratacao: admission + DIASEXP - 1; Ferias: last day
    int days = 0;                 // Contratacao: DIASEXP, 0 when none
    Money amount;                 // AltSal: the new salary
    std::string periodText;       // Ferias: the acquisition period ("jan/2010 a jan/2011")
    DateTime separationDate = 0;  // Demissao: the separation date
    bool experience = false;      // Contratacao: the contract's EXPERIENCIA is "S"
    ExperienceTerm term;          // Contratacao: the term read from PRAZO
};

// The request of the contract window's "Anotação na CTPS", from the contract's current row: the
// contract page from the admission, and the term read from PRAZO for the experience clause.
WorkCardRequest ContractWorkCardRequest(const Cursor& contract);

// The facts of the tables the pages show, read from the current rows.
struct WorkCardData {
    std::string employerNome, employerEndereco, employerBairro, employerCidade, employerUf;
    std::string employerCpf;
    std::string employeeSexo;        // SEXO of the employee ("MASC.", "FEM."); empty = unknown
    std::string tipoEstab, cargo;    // the contract's TIPOESTAB and CARGO
    std::optional<Money> salario;    // the contract's SALARIO; none when not filled in
    std::optional<DateTime> admissao;
};
WorkCardData ReadWorkCardData(const TDM& dm);

// One text written over the picture at a point of the card's layout (WorkCardLayout.h).
struct WorkCardAnnotation {
    int x = 0;
    int y = 0;
    std::string text;
    bool grey = false;  // already written at hiring (the contract part of the termination page)
    bool operator==(const WorkCardAnnotation&) const = default;
};

// The occupation title with "O(A)" made "O" for an employee whose SEXO begins with "M" and "A"
// otherwise ("COZINHEIRO(A)"); a title written "FAXINEIRO (A)" is left as it is.
std::string GenderedOccupationTitle(const std::string& cargo, const std::string& sexo);

// The salary text cut at the first blank at or after its 25th character: the text before the
// blank and the text after it; the whole text and "" when there is no such blank.
std::pair<std::string, std::string> SplitSalaryText(const std::string& text);

// The contract page; grey in the termination mode, which adds the separation date in blue.
std::vector<WorkCardAnnotation> ContractPageAnnotations(const WorkCardData& data, bool termination,
                                                        DateTime separationDate);
// The first entry of the salary-change page.
std::vector<WorkCardAnnotation> SalaryChangeAnnotations(const WorkCardData& data,
                                                        DateTime changeDate, Money amount);
// The first entry of the vacation page.
std::vector<WorkCardAnnotation> VacationAnnotations(const std::string& periodText,
                                                    DateTime startDate, DateTime endDate);

// The experience clause of the general-notes page, line by line (an empty line before the place
// and date), for the contract starting at `startDate` with the first period and the extension of
// `term`, signed in `cidade`.
std::vector<std::string> ExperienceClauseLines(DateTime startDate, const ExperienceTerm& term,
                                               const std::string& cidade);
std::vector<WorkCardAnnotation> ExperienceClauseAnnotations(DateTime startDate,
                                                            const ExperienceTerm& term,
                                                            const std::string& cidade);

// The annotations of the first page a request shows (the contract page in contract mode).
std::vector<WorkCardAnnotation> FirstPageAnnotations(const WorkCardRequest& request,
                                                     const WorkCardData& data);

}  // namespace kelvora
