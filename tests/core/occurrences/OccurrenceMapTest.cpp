#include "core/occurrences/OccurrenceFixture.h"
#include "occurrences/OccurrenceMap.h"
#include "occurrences/OccurrenceTypes.h"
#include "occurrences/OccurrenceYear.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

// The point at the middle of a day's cell.
int X(int day) { return (day - 1) * kMapCellSize + 9; }
int Y(int month) { return (month - 1) * kMapCellSize + 9; }

class OccurrenceMapTest : public OccurrenceFixture {
protected:
    OccurrenceMapTest()
    {
        Employee(D(10, 3, 2010));
        Add(D(20, 6, 2011), kSicknessBenefit);
        Add(D(1, 2, 2011), kVacation, D(20, 2, 2011), Money(), 2);
        grid.BuildOccurrenceYear(2011);
    }

    OccurrenceYear grid{*context};
};

}  // namespace

TEST(OccurrenceMapRules, HitTestFindsOnlyDrawnDays)
{
    const struct {
        int x, y, year;
        std::optional<std::pair<int, int>> day;  // month, day
    } cases[] = {
        {0, 0, 2011, std::pair{1, 1}},
        {17, 17, 2011, std::pair{1, 1}},
        {18, 0, 2011, std::pair{1, 2}},
        {X(31), Y(12), 2011, std::pair{12, 31}},
        {X(31), Y(4), 2011, std::nullopt},   // column 31 of April
        {X(30), Y(4), 2011, std::pair{4, 30}},
        {X(29), Y(2), 2011, std::nullopt},
        {X(29), Y(2), 2012, std::pair{2, 29}},
        {X(1), 12 * kMapCellSize, 2011, std::nullopt},  // the strip below December
        {31 * kMapCellSize, Y(1), 2011, std::nullopt},  // past column 31
        {-1, Y(1), 2011, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto hit = MapHitTest(c.x, c.y, c.year);
        ASSERT_EQ(hit.has_value(), c.day.has_value()) << c.x << "," << c.y;
        if (hit) {
            EXPECT_EQ(hit->month, c.day->first);
            EXPECT_EQ(hit->day, c.day->second);
        }
    }
}

TEST(OccurrenceMapRules, CellsLabelsAndColours)
{
    const MapRect first = MapCellRect(1, 1);
    EXPECT_EQ(first.left, 1);
    EXPECT_EQ(first.top, 1);
    EXPECT_EQ(first.right, 18);
    EXPECT_EQ(first.bottom, 18);
    const MapRect last = MapCellRect(12, 31);
    EXPECT_EQ(last.left, 541);
    EXPECT_EQ(last.top, 199);
    EXPECT_EQ(last.right, 558);
    EXPECT_EQ(last.bottom, 216);
    EXPECT_EQ(kMapWidth, 560);
    EXPECT_EQ(kMapHeight, 218);

    EXPECT_EQ(MapStateFill(kMaternityLeave), 0xCEFFCE);
    EXPECT_EQ(MapStateFill(kSicknessBenefit), 0x798FE8);
    EXPECT_EQ(MapStateFill(kMedicalCertificate), 0xB3D9FF);
    EXPECT_EQ(MapStateFill(kVacation), 0xF8E2BE);
    EXPECT_EQ(MapStateFill(kUnjustifiedAbsence), 0x004080);
    EXPECT_EQ(MapStateFill(kOrdinaryDay), 0xFFFFFF);
    EXPECT_EQ(MapStateFill(kSalaryChange), 0xFFFFFF);
    for (const MapLegendEntry& entry : MapLegend()) {
        EXPECT_EQ(entry.label, OccurrenceTypeName(entry.state));
        EXPECT_EQ(MapStateFill(entry.state), entry.fill);
    }

    const DateTime today = D(5, 7, 2011);
    const DateTime admission = D(10, 3, 2011);
    const MapCellLook future = MapCellLookFor(kOrdinaryDay, D(6, 7, 2011), today, admission);
    const MapCellLook beforeAdmission = MapCellLookFor(kNotContractDay, D(9, 3, 2011), today, admission);
    const MapCellLook leaveToday = MapCellLookFor(kSicknessBenefit, today, today, admission);
    EXPECT_EQ(future.fill, 0xE2E2E2);
    EXPECT_EQ(future.outline, 0xC0C0C0);
    EXPECT_EQ(beforeAdmission.fill, 0xE2E2E2);
    EXPECT_EQ(beforeAdmission.outline, 0xC0C0C0);
    EXPECT_EQ(leaveToday.fill, 0x798FE8);
    EXPECT_EQ(leaveToday.outline, 0x808080);

    EXPECT_EQ(kMapMonthLabels[1], "JAN");
    EXPECT_EQ(kMapMonthLabels[3], "MAR");
    EXPECT_EQ(kMapMonthLabels[12], "DEZ");
    EXPECT_EQ(MapMonthPanelName(3), "pn03");
    EXPECT_EQ(MapMonthLabelColour(3, 3), 0x80FFFF);
    EXPECT_EQ(MapMonthLabelColour(4, 3), 0xF0FBFF);
    EXPECT_EQ(MapMonthLabelColour(3, 0), 0xF0FBFF);
}

TEST(OccurrenceMapRules, HoverTextHintPlaceAndDetail)
{
    EXPECT_EQ(MapHoverText(D(5, 7, 2011), kUnjustifiedAbsence), "05/07/2011 (TER) - Falta");
    EXPECT_EQ(MapHoverText(D(2, 7, 2011), kVacation), "02/07/2011 (SÁB) - Férias");
    EXPECT_EQ(MapHoverText(D(3, 7, 2011), kMaternityLeave), "03/07/2011 (DOM) - Licença Maternidade");
    EXPECT_EQ(MapHoverText(D(4, 7, 2011), kSicknessBenefit), "04/07/2011 (SEG) - Auxílio Doença");
    EXPECT_EQ(MapHoverText(D(6, 7, 2011), kMedicalCertificate), "06/07/2011 (QUA) - Atestado médico");
    EXPECT_EQ(MapHoverText(D(7, 7, 2011), kOrdinaryDay), "07/07/2011 (QUI)");

    const struct {
        int x, y, width, left, top;
    } places[] = {
        {100, 50, 80, 80, 60},   // centred on the mouse, 30 pixels above it
        {5, 0, 80, 4, 10},       // at least 4 from the left
        {535, 0, 80, 515, 10},   // exactly 5 pixels from the right edge: stays
        {536, 0, 80, 510, 10},   // closer than 5: window width - hint width - 10
    };
    for (const auto& p : places) {
        const MapPoint place = MapHintPlace(p.x, p.y, 20, 40, p.width, 600);
        EXPECT_EQ(place.left, p.left) << p.x;
        EXPECT_EQ(place.top, p.top) << p.x;
    }

    const auto open = MapDetailFor(kSicknessBenefit, "3120/06/2011 ---?---");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->title, "AUXÍLIO DOENÇA");
    EXPECT_EQ(open->startText, "20/06/2011");
    EXPECT_EQ(open->endText, " ---?---");
    const auto vacation = MapDetailFor(kVacation, "9101/02/201120/02/2011");
    ASSERT_TRUE(vacation);
    EXPECT_EQ(vacation->title, "FÉRIAS");
    EXPECT_EQ(vacation->endText, "20/02/2011");
    EXPECT_EQ(MapDetailFor(kMaternityLeave, "")->title, "LICENÇA MATERNIDADE");
    EXPECT_EQ(MapDetailFor(kMedicalCertificate, "")->title, "ATESTADO MÉDICO");
    EXPECT_FALSE(MapDetailFor(kUnjustifiedAbsence, "6005/07/201105/07/2011"));
    EXPECT_FALSE(MapDetailFor(kOrdinaryDay, ""));
}

TEST(OccurrenceMapRules, YearArrowsStopAtTheAdmissionAndTheCurrentYear)
{
    EXPECT_TRUE(CanShowPreviousYear(2011, D(10, 3, 2010)));
    EXPECT_FALSE(CanShowPreviousYear(2010, D(10, 3, 2010)));
    EXPECT_TRUE(CanShowNextYear(2010, D(5, 7, 2011)));
    EXPECT_FALSE(CanShowNextYear(2011, D(5, 7, 2011)));
}

TEST_F(OccurrenceMapTest, ClickOnAnOrdinaryOrLeaveDayOpensTheRegistrationWithTheDaysFacts)
{
    const MapClick ordinary = MapClickAt(*context, grid, X(19), Y(6));
    EXPECT_EQ(ordinary.action, MapClickAction::OpenRegistration);
    EXPECT_EQ(ordinary.request.date, D(19, 6, 2011));
    EXPECT_EQ(ordinary.request.state, kOrdinaryDay);
    EXPECT_EQ(ordinary.request.name, "");
    EXPECT_EQ(ordinary.request.period, "");

    const MapClick leave = MapClickAt(*context, grid, X(5), Y(7));  // today, under the open leave
    EXPECT_EQ(leave.action, MapClickAction::OpenRegistration);
    EXPECT_EQ(leave.request.state, kSicknessBenefit);
    EXPECT_EQ(leave.request.name, "Auxílio Doença");
    EXPECT_EQ(leave.request.period, "3120/06/2011 ---?---");
    EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(OccurrenceMapTest, ClickOnAFutureDayOrOutsideDoesNothing)
{
    for (const auto& [x, y] : {std::pair{X(6), Y(7)}, std::pair{X(31), Y(4)}, std::pair{X(1), 12 * kMapCellSize}}) {
        EXPECT_EQ(MapClickAt(*context, grid, x, y).action, MapClickAction::Nothing) << x << "," << y;
    }
    EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(OccurrenceMapTest, ClickBeforeTheAdmissionDoesNothing)
{
    grid.BuildOccurrenceYear(2010);
    EXPECT_EQ(MapClickAt(*context, grid, X(9), Y(3)).action, MapClickAction::Nothing);
    EXPECT_EQ(MapClickAt(*context, grid, X(10), Y(3)).action, MapClickAction::OpenRegistration);
}

TEST_F(OccurrenceMapTest, ClickOnAVacationDayShowsTheVacationMessage)
{
    const MapClick click = MapClickAt(*context, grid, X(10), Y(2));
    EXPECT_EQ(click.action, MapClickAction::VacationMessage);
    EXPECT_EQ(click.request.name, "Férias");
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"As férias devem ser marcadas ou excluídas na tela específica "
                                       "para isso, a partir do menu principal"});
}

TEST_F(OccurrenceMapTest, ClickAfterTheLockDateIsRefusedByTheGuard)
{
    AddTermination(D(10, 6, 2011), "12");
    const MapClick click = MapClickAt(*context, grid, X(10), Y(2));
    EXPECT_EQ(click.action, MapClickAction::Refused);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "Este contrato foi rescindido no dia 10/06/2011\n"
                                   "Após essa data, nenhuma alteração nos dados é admitida");
}

TEST_F(OccurrenceMapTest, CaptionNamesTheEmployee)
{
    EXPECT_EQ(MapCaption(*context), "EMPREGADA: MARIA");
}

TEST_F(OccurrenceMapTest, CellsOfTheYearCarryTheirLookAndTheHoverItsTexts)
{
    grid.BuildOccurrenceYear(2010);  // the admission year: days before 10 March look like the future
    std::vector<MapCell> cells = MapCells(grid);
    ASSERT_EQ(cells.size(), 365u);
    const auto cellOf = [&](int month, int day) {
        for (const MapCell& cell : cells)
            if (cell.month == month && cell.day == day) return cell;
        ADD_FAILURE() << day << "/" << month;
        return MapCell{};
    };
    EXPECT_EQ(cellOf(3, 9).look.fill, kMapWindowColour);
    EXPECT_EQ(cellOf(3, 9).look.outline, kMapSilver);
    EXPECT_EQ(cellOf(3, 10).look.fill, kMapWhite);
    EXPECT_EQ(cellOf(3, 10).look.outline, kMapGrey);
    EXPECT_EQ(cellOf(12, 31).rect.left, 541);

    grid.BuildOccurrenceYear(2011);
    cells = MapCells(grid);
    EXPECT_EQ(cellOf(2, 10).look.fill, MapStateFill(kVacation));
    EXPECT_EQ(cellOf(7, 5).look.fill, MapStateFill(kSicknessBenefit));
    EXPECT_EQ(cellOf(7, 6).look.fill, kMapWindowColour);  // tomorrow

    const auto hover = MapHoverAt(grid, X(5), Y(7));
    ASSERT_TRUE(hover);
    EXPECT_EQ(hover->hint, " 05/07/2011 (TER) - Auxílio Doença ");
    ASSERT_TRUE(hover->detail);
    EXPECT_EQ(hover->detail->title, "AUXÍLIO DOENÇA");
    EXPECT_EQ(hover->detail->startText, "20/06/2011");
    EXPECT_EQ(hover->detail->endText, " ---?---");
    const auto plain = MapHoverAt(grid, X(4), Y(3));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->hint, " 04/03/2011 (SEX) ");
    EXPECT_FALSE(plain->detail);
    EXPECT_FALSE(MapHoverAt(grid, X(31), Y(2)));
}
