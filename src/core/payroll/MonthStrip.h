#pragma once

#include <optional>
#include <string>

#include "common/DateTime.h"

namespace kelvora {

// A calendar month as one number: year × 12 + (month − 1), so that months add and compare.
struct MonthIndex {
    int value = 0;

    static MonthIndex Of(int year, int month) { return {year * 12 + month - 1}; }
    static MonthIndex Of(DateTime day) { return Of(YearOf(day), MonthOf(day)); }
    int Year() const { return value / 12; }
    int Month() const { return value % 12 + 1; }
    MonthIndex operator+(int months) const { return {value + months}; }
    MonthIndex operator-(int months) const { return {value - months}; }
    int operator-(MonthIndex other) const { return value - other.value; }
    auto operator<=>(const MonthIndex&) const = default;
};

// Where the strip stands: its first month and the selected month (inside the twelve shown).
struct StripPosition {
    MonthIndex first;
    MonthIndex selected;
    bool operator==(const StripPosition&) const = default;
};

// The pay window's strip of twelve consecutive month buttons and its arrows. Months after the
// current calendar month are disabled, and the strip never starts before the admission month.
class MonthStrip {
public:
    static constexpr int kButtons = 12;

    // On activation: the first time, the current month is selected; later the last selection is
    // kept. The strip starts five months before the selection, but not before the admission.
    void Activate(DateTime today, DateTime admission);
    bool Activated() const { return activated_; }

    const StripPosition& Position() const { return position_; }
    MonthIndex Selected() const { return position_.selected; }
    int SelectedButton() const { return position_.selected - position_.first; }  // 0..11

    MonthIndex ButtonMonth(int button) const { return position_.first + button; }
    std::string ButtonText(int button) const;      // "mm/yyyy"
    bool ButtonEnabled(int button) const;          // not after the current month

    // Pressing button `button` (0..11): the month from there back to the first that is not after
    // the current month; none when every month up to it is after.
    std::optional<StripPosition> PressTarget(int button) const;
    // The one-step arrows: the selection one month back or forward, the strip shifted by one when
    // the selection is at its end; none before the admission month or after the current month.
    std::optional<StripPosition> StepTarget(int delta) const;
    // The double arrows: the strip twelve months back (fewer when the admission month is nearer)
    // or twelve forward (only when the selection would not pass the current month), keeping the
    // selected button; none when it cannot move.
    std::optional<StripPosition> ShiftTarget(int direction) const;

    // The strip showing `month` selected: as it stands when the month is on it, else starting
    // there (or earlier, so that the twelfth button is not after the current month). None for a
    // month before the admission or after the current month.
    std::optional<StripPosition> MonthTarget(MonthIndex month) const;

    void MoveTo(const StripPosition& position) { position_ = position; }

private:
    bool activated_ = false;
    StripPosition position_;
    MonthIndex current_;    // the current calendar month at the last activation
    MonthIndex admission_;  // the admission month (the earliest month shown)
};

}  // namespace kelvora
