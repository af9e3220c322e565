#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/DateTime.h"

namespace kelvora {

class AppContext;

// The day counts of one month of the grid (its real days only).
struct MonthOccurrenceCounts {
    int ordinaryDays = 0;            // days in state 1 (contract days without an occurrence)
    int maternityDays = 0;           // days of maternity leave (21)
    int medicalCertificateDays = 0;  // days of medical certificate (32)
    int absenceDays = 0;             // days of unjustified absence (60); two absences on one day count once
    bool hasLeave = false;           // some day holds 21, 31, 32 or 91
};

// The months of a year that count for the thirteenth salary.
struct ThirteenthMonthCount {
    int months = 0;               // months with 15 or more cells in state 1, 32, 60 or 91
    int monthsWithMaternity = 0;  // the same with maternity days (21) counted too
};

// ThirteenthMonths of an employee admitted on `admission` who has no occurrence (the command line's
// typed employee).
ThirteenthMonthCount ThirteenthMonthsWithoutOccurrences(DateTime admission, int year);

// One year of the current employee as a grid of day states, month 1..12 by day 1..31: -1 not a
// contract day (beyond the month's length, or before the admission in the admission year), 1 an
// ordinary day, or the type code (21, 31, 32, 60, 91) of the occurrence covering the day. A second
// grid gives, for each marked day, its entry in PeriodList. Every "today" comes from the
// context's clock. The monthly pay, the vacation and the thirteenth salary count days here; the
// occurrence map draws it. The content is valid until the next build.
class OccurrenceYear {
public:
    explicit OccurrenceYear(AppContext& context);

    // Rebuilds the grid of `year` for the current employee: a leave begun in an earlier year and
    // running into this one is marked from 1 January (only the first such leave, in date order,
    // and never one dated before the admission), then every leave and absence starting in the
    // year, later rows over earlier ones. Open leaves run to today; periods going into a later
    // year stop at 31 December. Shows the absence-inside-leave message once per such absence.
    void BuildOccurrenceYear(int year);

    // Marks one period on the grid of the current build from (startDay, startMonth): adds its
    // PeriodList entry (`start` and `end` as stored; no end = open, drawn to today) and writes
    // every day cell up to the end, days 29-31 of shorter months included. The days before the
    // admission keep their -1. An absence (60) on a day of a leave is reported with ShowMsg.
    void MarkOccurrencePeriod(int startDay, int startMonth, int type, DateTime start,
                              std::optional<DateTime> end);

    // Builds `year` and counts the real days of `month`.
    MonthOccurrenceCounts MonthOccurrenceSummary(int year, int month);

    // Builds `year` and counts, from the month of the later of 1 January and the admission to
    // December, the months with 15 or more counted cells among cells 1-31 (cells beyond the
    // month's length count when a period marked them). A year wholly before the admission
    // counts no month.
    ThirteenthMonthCount ThirteenthMonths(int year);

    int Year() const { return year_; }
    // Today and the admission date as the last build took them (the map draws with them).
    DateTime BuildToday() const { return today_; }
    DateTime BuildAdmission() const { return admission_; }
    // The state of a cell; -1 for a month or day out of 1..12 / 1..31.
    int DayState(int month, int day) const;
    // The PeriodList index of a cell; 0 (the empty entry) when unmarked or out of range.
    int PeriodIndex(int month, int day) const;
    const std::vector<std::string>& PeriodList() const { return periodList_; }
    // The PeriodList entry of a cell ("" when unmarked).
    const std::string& DayPeriod(int month, int day) const;

private:
    using Grid = std::array<std::array<int, 32>, 13>;  // [month][day], index 0 unused

    AppContext& context_;
    std::uint16_t year_ = 0;
    Grid states_{};
    Grid indexes_{};
    std::vector<std::string> periodList_{std::string()};
    DateTime today_ = 0;      // the date of the current build
    DateTime admission_ = 0;  // date part of ADMISSAO at the current build; 0 without one

    bool BeforeAdmission(int month, int day) const;
};

}  // namespace kelvora
