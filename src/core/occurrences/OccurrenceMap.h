#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/DateTime.h"
#include "occurrences/OccurrenceRegistration.h"

namespace kelvora {

class AppContext;
class OccurrenceYear;

// The rules of the yearly occurrence map TfMapa: twelve rows (months) of 31 day cells of 18
// pixels drawn from an OccurrenceYear, the hint and detail texts under the mouse, the year arrows
// and what a click on a day does. Colours are BGR integers (0x00BBGGRR).

constexpr int kMapCellSize = 18;
constexpr int kMapWidth = 31 * kMapCellSize + 2;   // 560 pixels
constexpr int kMapHeight = 12 * kMapCellSize + 2;  // 218 pixels

// An RGB colour as the BGR integer the windows take.
constexpr int BgrColour(int red, int green, int blue)
{
    return (blue << 16) | (green << 8) | red;
}

constexpr int kMapWindowColour = BgrColour(226, 226, 226);  // background; future and pre-admission days
constexpr int kMapWhite = BgrColour(255, 255, 255);         // an ordinary day
constexpr int kMapSilver = BgrColour(192, 192, 192);        // outline of future and pre-admission days
constexpr int kMapGrey = BgrColour(128, 128, 128);          // outline of every other day
constexpr int kMapCream = BgrColour(255, 251, 240);         // the month labels
constexpr int kMapHighlight = BgrColour(255, 255, 128);     // the highlighted month's label

// One legend shape: the state it explains, its label and its fill (the cells take the same fill).
struct MapLegendEntry {
    int state;
    const char* label;
    int fill;
};
const std::array<MapLegendEntry, 5>& MapLegend();

// The fill of a cell by its state: the legend's colour, white for 1 and any other state.
int MapStateFill(int state);

// Fill and outline of the cell of `day`.
struct MapCellLook {
    int fill = kMapWhite;
    int outline = kMapGrey;
};
// A day after today or before the admission takes the window colour with a silver outline; every
// other day its state's fill with a grey outline.
MapCellLook MapCellLookFor(int state, DateTime day, DateTime today, DateTime admission);

// The rectangle of a cell (month = row 1..12, day = column 1..31): left (day - 1) x 18 + 1,
// top (month - 1) x 18 + 1, right day x 18, bottom top + 17.
struct MapRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
MapRect MapCellRect(int month, int day);

// "JAN" .. "DEZ" (index 1..12; 0 empty), the captions of the label panels "pn01" .. "pn12".
extern const std::array<std::string, 13> kMapMonthLabels;
std::string MapMonthPanelName(int month);  // "pn03"
// The label's colour: light yellow for the highlighted month, cream otherwise.
int MapMonthLabelColour(int month, int highlightedMonth);

// The employee line: GenderInflect of "EMPREGADO" for the employee's SEXO, ": " and the name.
std::string MapCaption(AppContext& context);

// A drawn day under a point of the drawing: month = y div 18 + 1, day = x div 18 + 1; nullopt
// outside the twelve rows, left of the first column or past the month's last day of `year`.
struct MapDay {
    int month = 0;
    int day = 0;
};
std::optional<MapDay> MapHitTest(int x, int y, int year);

// The hint's text without its surrounding blanks: "DD/MM/YYYY (DDD)" upper-case with the short
// day name, then " - Licença Maternidade", " - Auxílio Doença", " - Atestado médico", " - Falta"
// or " - Férias" by the state (nothing for other states).
std::string MapHoverText(DateTime date, int state);

// Where the hint (shown as " " + text + " ", `hintWidth` wide) goes for the mouse at (x, y) of the
// drawing placed at (drawingLeft, drawingTop) in a window `windowWidth` wide: 30 pixels above,
// centred on the mouse, at least 4 from the left and never closer than 5 to the right edge
// (then at windowWidth - hintWidth - 10).
struct MapPoint {
    int left = 0;
    int top = 0;
};
MapPoint MapHintPlace(int x, int y, int drawingLeft, int drawingTop, int hintWidth, int windowWidth);

// The detail panel for states 21, 31, 32 and 91: the title and the period's dates from its
// PeriodList entry (" ---?---" for an open period); nullopt (panels hidden) for other states.
struct MapDetail {
    std::string title;      // "LICENÇA MATERNIDADE", "AUXÍLIO DOENÇA", "ATESTADO MÉDICO", "FÉRIAS"
    std::string startText;  // after "Data inicial:"
    std::string endText;    // after "Data final:"
};
std::optional<MapDetail> MapDetailFor(int state, const std::string& periodEntry);

// Every drawn cell of the grid's year (existing days only), with its rectangle and look by the
// grid's last build (its today and admission): what TfMapa.Monta paints after filling the surface
// with the window colour.
struct MapCell {
    int month = 0;
    int day = 0;
    MapRect rect;
    MapCellLook look;
};
std::vector<MapCell> MapCells(const OccurrenceYear& grid);

// What the mouse over (x, y) of the drawing shows: nullopt hides the hint and the details.
struct MapHover {
    std::string hint;                  // " " + MapHoverText + " "
    std::optional<MapDetail> detail;   // nullopt: the detail panels are hidden
};
std::optional<MapHover> MapHoverAt(const OccurrenceYear& grid, int x, int y);

// The year arrows: back while the shown year is after the admission year, forward while it is
// before the current year.
bool CanShowPreviousYear(int shownYear, DateTime admission);
bool CanShowNextYear(int shownYear, DateTime today);

// What a click on the drawing does.
enum class MapClickAction {
    Nothing,           // outside the days, a day after today or a day before the admission
    Refused,           // the contract is locked: ContractEditGuard showed its message
    VacationMessage,   // a vacation day: the message pointing to the vacation window was shown
    OpenRegistration,  // show TfAuxOcorr modally with `request`; on OK build and redraw
};
struct MapClick {
    MapClickAction action = MapClickAction::Nothing;
    RegistrationRequest request;  // the clicked day (set from the hit on)
};
// A click at (x, y) of the drawing of `grid` (the last mouse-down position).
MapClick MapClickAt(AppContext& context, const OccurrenceYear& grid, int x, int y);

}  // namespace kelvora
