#include "occurrences/OccurrenceMap.h"

#include "app/AppContext.h"
#include "common/Formats.h"
#include "common/GenderInflect.h"
#include "occurrences/OccurrenceTypes.h"
#include "occurrences/OccurrenceYear.h"
#include "occurrences/PeriodEntry.h"

namespace kelvora {

const std::array<std::string, 13> kMapMonthLabels = {
    "", "JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};

const std::array<MapLegendEntry, 5>& MapLegend()
{
    static const std::array<MapLegendEntry, 5> legend = {{
        {kMaternityLeave, "Licença maternidade", BgrColour(206, 255, 206)},
        {kSicknessBenefit, "Auxílio doença", BgrColour(232, 143, 121)},
        {kMedicalCertificate, "Atestado médico", BgrColour(255, 217, 179)},
        {kVacation, "Férias", BgrColour(190, 226, 248)},
        {kUnjustifiedAbsence, "Falta não justificada", BgrColour(128, 64, 0)},
    }};
    return legend;
}

int MapStateFill(int state)
{
    for (const MapLegendEntry& entry : MapLegend())
        if (entry.state == state) return entry.fill;
    return kMapWhite;
}

MapCellLook MapCellLookFor(int state, DateTime day, DateTime today, DateTime admission)
{
    if (day > today || day < admission) return {kMapWindowColour, kMapSilver};
    return {MapStateFill(state), kMapGrey};
}

MapRect MapCellRect(int month, int day)
{
    MapRect rect;
    rect.left = (day - 1) * kMapCellSize + 1;
    rect.top = (month - 1) * kMapCellSize + 1;
    rect.right = day * kMapCellSize;
    rect.bottom = rect.top + kMapCellSize - 1;
    return rect;
}

std::string MapMonthPanelName(int month)
{
    return "pn" + PadNumber(month, 2);
}

int MapMonthLabelColour(int month, int highlightedMonth)
{
    return month == highlightedMonth ? kMapHighlight : kMapCream;
}

std::string MapCaption(AppContext& context)
{
    return GenderInflect(context.DM.tblDOM.AsText("SEXO"), "EMPREGADO") + ": "
           + context.selection.EmployeeName;
}

std::optional<MapDay> MapHitTest(int x, int y, int year)
{
    if (x < 0 || y < 0) return std::nullopt;
    const int month = y / kMapCellSize + 1;
    const int day = x / kMapCellSize + 1;
    if (month > 12 || day > DaysInMonth(year, month)) return std::nullopt;
    return MapDay{month, day};
}

std::string MapHoverText(DateTime date, int state)
{
    std::string suffix;
    switch (state) {
    case kMaternityLeave: suffix = " - Licença Maternidade"; break;
    case kSicknessBenefit: suffix = " - Auxílio Doença"; break;
    case kMedicalCertificate: suffix = " - Atestado médico"; break;
    case kUnjustifiedAbsence: suffix = " - Falta"; break;
    case kVacation: suffix = " - Férias"; break;
    default: break;
    }
    return UpperCaseText(DateText(date) + " (" + ShortDayNames[DayOfWeek(date)] + ")") + suffix;
}

MapPoint MapHintPlace(int x, int y, int drawingLeft, int drawingTop, int hintWidth, int windowWidth)
{
    MapPoint place;
    place.top = y + drawingTop - 30;
    place.left = x + drawingLeft - hintWidth / 2;
    if (place.left < 4) place.left = 4;
    if (place.left + hintWidth > windowWidth - 5) place.left = windowWidth - hintWidth - 10;
    return place;
}

std::optional<MapDetail> MapDetailFor(int state, const std::string& periodEntry)
{
    MapDetail detail;
    switch (state) {
    case kMaternityLeave: detail.title = "LICENÇA MATERNIDADE"; break;
    case kSicknessBenefit: detail.title = "AUXÍLIO DOENÇA"; break;
    case kMedicalCertificate: detail.title = "ATESTADO MÉDICO"; break;
    case kVacation: detail.title = "FÉRIAS"; break;
    default: return std::nullopt;
    }
    detail.startText = PeriodEntryStartText(periodEntry);
    detail.endText = PeriodEntryEndText(periodEntry);
    return detail;
}

std::vector<MapCell> MapCells(const OccurrenceYear& grid)
{
    std::vector<MapCell> cells;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= DaysInMonth(grid.Year(), month); ++day) {
            const DateTime date = EncodeDate(grid.Year(), month, day);
            cells.push_back({month, day, MapCellRect(month, day),
                             MapCellLookFor(grid.DayState(month, day), date, grid.BuildToday(),
                                            grid.BuildAdmission())});
        }
    }
    return cells;
}

std::optional<MapHover> MapHoverAt(const OccurrenceYear& grid, int x, int y)
{
    const std::optional<MapDay> hit = MapHitTest(x, y, grid.Year());
    if (!hit) return std::nullopt;
    const int state = grid.DayState(hit->month, hit->day);
    MapHover hover;
    hover.hint = " " + MapHoverText(EncodeDate(grid.Year(), hit->month, hit->day), state) + " ";
    hover.detail = MapDetailFor(state, grid.DayPeriod(hit->month, hit->day));
    return hover;
}

bool CanShowPreviousYear(int shownYear, DateTime admission)
{
    return shownYear > YearOf(admission);
}

bool CanShowNextYear(int shownYear, DateTime today)
{
    return shownYear < YearOf(today);
}

MapClick MapClickAt(AppContext& context, const OccurrenceYear& grid, int x, int y)
{
    MapClick click;
    const std::optional<MapDay> hit = MapHitTest(x, y, grid.Year());
    if (!hit) return click;
    click.request.date = EncodeDate(grid.Year(), hit->month, hit->day);
    click.request.state = grid.DayState(hit->month, hit->day);
    click.request.name = OccurrenceDisplayName(click.request.state);
    click.request.period = grid.DayPeriod(hit->month, hit->day);

    if (click.request.date > context.clock.Today()) return click;
    // Nothing can be registered before the contract began; those days are drawn like the future.
    if (click.request.date < grid.BuildAdmission()) return click;
    if (!context.selection.ContractEditGuard()) {
        click.action = MapClickAction::Refused;
        return click;
    }
    if (click.request.state == kVacation) {
        context.messages.ShowMsg("As férias devem ser marcadas ou excluídas na tela específica "
                                 "para isso, a partir do menu principal");
        click.action = MapClickAction::VacationMessage;
        return click;
    }
    click.action = MapClickAction::OpenRegistration;
    return click;
}

}  // namespace kelvora
