#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "documents/DocumentService.h"
#include "documents/TemplatePaths.h"
#include "worktime/TimeRecordMonth.h"

namespace kelvora {

// "Folha de ponto": the month's time record printed for the employee to sign, one A4 page. The
// page "modelos\FolhaPonto.html" holds the heading (the common fill gives the employer, the
// employee and the contract) and "{P_MES}", "{P_JORNADA}", "{P_LINHAS}" and "{P_TOTAIS}"; each
// day is a line of "modelos\linhaponto.dat".

inline constexpr const char* kTimeSheetCode = "FPT";

// What the sheet prints, gathered by the window before it asks for the page.
struct TimeSheetInputs {
    TimeRecordMonth record;
    std::string lineTemplate;
};

// The line template read whole, with the month as the window has it. False with the reason when
// the line template cannot be read.
bool GatherTimeSheetInputs(const std::filesystem::path& templatesDir, const TimeRecordMonth& record,
                           TimeSheetInputs& inputs, std::string& error);

// One day's line: the template with the day's placeholders replaced.
std::string TimeSheetLine(const std::string& lineTemplate, const TimeRecordRow& row);

// Fills the sheet's own placeholders from `inputs`; it computes nothing.
void FillTimeSheet(DocumentLines& lines, const TimeSheetInputs& inputs);

// Registers the "FPT" filler over `inputs`, which the window gathers again before each sheet; the
// filler keeps them alive.
void RegisterTimeSheetFiller(DocumentService& documents, std::shared_ptr<const TimeSheetInputs> inputs);

}  // namespace kelvora
