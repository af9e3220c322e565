#pragma once

#include <string>
#include <vector>

#include "agenda/ContractCheck.h"
#include "documents/DocumentLines.h"
#include "documents/TemplatePaths.h"

namespace kelvora {

class AppContext;

// The printable "Conferir contrato": the template "modelos\ConferirContrato.html" under the
// document code kContractCheckCode; one row per finding, each with what to do and a link to the
// window that does it ("kelvora:tarefa/N/E": task N for employee E).
inline constexpr const char* kContractCheckCode = "CFC";

// The main window's caption of task `task`, without its leading blanks ("FÉRIAS").
std::string TaskCaption(int task);

// The link of a finding's row.
std::string TaskLink(int task, int employeeId);
// Reads a link back; false for anything else.
bool ReadTaskLink(const std::string& link, int& task, int& employeeId);

// Fills "{Data}" (the day of the check), "{Alcance}" (who was checked), "{LinhasConferencia}"
// (the rows) and "{Total}" (how many findings, or that there are none).
void FillContractCheckReport(DocumentLines& lines, const std::vector<Finding>& findings, DateTime today,
                             const std::string& scope);

// Registers the report's filler over `findings` (kept by the caller while the page is shown).
void RegisterContractCheckReport(AppContext& context, const std::vector<Finding>& findings,
                                 const std::string& scope);

}  // namespace kelvora
