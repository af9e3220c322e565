/*
 * Builds the printed monthly time sheet from a TimeRecordMonth. GatherTimeSheetInputs reads the
 * line template into TimeSheetInputs, and TimeSheetLine fills one copy of it for each day.
 * FillTimeSheet joins those lines into "{P_LINHAS}" and fills the page's month, schedule, totals
 * and figures table. RegisterTimeSheetFiller binds shared inputs to the "FPT" filler, so the page
 * can be filled after the caller has dropped its own copy.
 */
#include "worktime/TimeSheet.h"

#include <memory>

#include "common/Formats.h"
#include "documents/PlaceholderValue.h"
#include "worktime/ScheduleForm.h"

namespace kelvora {

namespace {

// The order follows the row's time columns, 0 to kTimeColumns − 1: entry, break, return, exit,
// second entry, second exit.
constexpr std::array<const char*, kTimeColumns> kTimePlaceholders = {"{P_ENT}", "{P_INT}", "{P_RET}",
                                                                     "{P_SAI}", "{P_ENT2}", "{P_SAI2}"};

// A cell of the sheet: the text, or a blank that keeps the cell's borders.
PlaceholderValue Cell(const std::string& text)
{
    return text.empty() ? PlaceholderValue::Html("&nbsp;") : PlaceholderValue::Data(text);
}

std::string HoursOrBlank(int minutes)
{
    // Zero minutes become an empty string, which Cell prints as a blank cell instead of a zero.
    return minutes == 0 ? std::string() : HoursText(minutes);
}

std::string RowRemark(const TimeRecordRow& row)
{
    std::string remark = row.Remark();
    // Joins with "; ": for example, remark "Feriado" with travel gives "Feriado; Viagem", and an
    // empty remark with both flags gives "Viagem; Folga compensada".
    const auto add = [&remark](const char* text) { remark += (remark.empty() ? "" : "; ") + std::string(text); };
    if (row.travel) add("Viagem");
    if (row.restCompensated) add("Folga compensada");
    return remark;
}

std::string FiguresTable(const TimeRecordMonth& record)
{
    std::string html;
    for (const TimeRecordFigure& figure : TimeRecordFigures(record))
        html += "<tr><td>" + HtmlEscape(figure.label) + "</td><td align=\"right\">" + HtmlEscape(figure.value)
                + "</td></tr>\n";
    return html;
}

}  // namespace

bool GatherTimeSheetInputs(const std::filesystem::path& templatesDir, const TimeRecordMonth& record,
                           TimeSheetInputs& inputs, std::string& error)
{
    DocumentLines lines;
    if (!LoadDocumentLines(templatesDir / kTimeSheetLineTemplate, lines, error)) return false;
    inputs.lineTemplate = JoinLines(lines);
    inputs.record = record;
    return true;
}

std::string TimeSheetLine(const std::string& lineTemplate, const TimeRecordRow& row)
{
    std::string line = lineTemplate;
    // Non-working days and rows that cannot be edited are shaded grey.
    const bool rest = row.kind != DayKind::WorkingDay || !row.Editable();
    ReplacePlaceholder(line, "{P_COR}", PlaceholderValue::Html(rest ? "#E8E8E8" : "#FFFFFF"));
    ReplacePlaceholder(line, "{P_DIA}", Cell(PadNumber(row.day, 2)));
    ReplacePlaceholder(line, "{P_SEMANA}", Cell(row.weekday));
    for (int column = 0; column < kTimeColumns; ++column)
        ReplacePlaceholder(line, kTimePlaceholders[static_cast<std::size_t>(column)], Cell(row.times[column]));
    ReplacePlaceholder(line, "{P_HORAS}", Cell(HoursOrBlank(row.hours.worked)));
    // The extras column adds overtime and rest-day minutes together.
    ReplacePlaceholder(line, "{P_EXTRAS}", Cell(HoursOrBlank(row.hours.overtime + row.hours.restDay)));
    ReplacePlaceholder(line, "{P_NOTURNAS}", Cell(HoursOrBlank(row.hours.night)));
    ReplacePlaceholder(line, "{P_OBS}", Cell(RowRemark(row)));
    return line;
}

void FillTimeSheet(DocumentLines& lines, const TimeSheetInputs& inputs)
{
    const TimeRecordMonth& record = inputs.record;
    std::string days;
    // Each day's line ends with a newline; the joined lines go in as HTML, since they are markup
    // built from the template.
    for (const TimeRecordRow& row : record.rows) days += TimeSheetLine(inputs.lineTemplate, row) + "\n";
    std::string text = JoinLines(lines);
    ReplacePlaceholder(text, "{P_MES}",
                       PlaceholderValue::Data(MonthNames[static_cast<std::size_t>(record.month)] + "/"
                                              + std::to_string(record.year)));
    ReplacePlaceholder(text, "{P_JORNADA}", PlaceholderValue::Data(ScheduleSummary(record.schedule)));
    ReplacePlaceholder(text, "{P_LINHAS}", PlaceholderValue::Html(days));
    // The totals are printed even when zero, unlike the day cells, which go blank.
    ReplacePlaceholder(text, "{P_TOT_HORAS}", Cell(HoursText(record.totals.worked)));
    ReplacePlaceholder(text, "{P_TOT_EXTRAS}", Cell(HoursText(record.totals.overtime + record.totals.restDay)));
    ReplacePlaceholder(text, "{P_TOT_NOTURNAS}", Cell(HoursText(record.totals.night)));
    ReplacePlaceholder(text, "{P_TOTAIS}", PlaceholderValue::Html(FiguresTable(record)));
    // The filled text replaces the page's lines.
    lines = SplitLines(text);
}

void RegisterTimeSheetFiller(DocumentService& documents, std::shared_ptr<const TimeSheetInputs> inputs)
{
    documents.RegisterFiller(kTimeSheetCode,
                             [inputs = std::move(inputs)](DocumentLines& lines) { FillTimeSheet(lines, *inputs); });
}

}  // namespace kelvora
