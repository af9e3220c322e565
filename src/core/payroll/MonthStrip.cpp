#include "payroll/MonthStrip.h"

#include <algorithm>

#include "common/Formats.h"

namespace kelvora {

void MonthStrip::Activate(DateTime today, DateTime admission)
{
    current_ = MonthIndex::Of(today);
    admission_ = admission > 0 ? MonthIndex::Of(admission) : current_;
    MonthIndex selected = activated_ ? position_.selected : current_;
    selected = std::clamp(selected, std::min(admission_, current_), current_);
    const MonthIndex first = std::min(std::max(selected - 5, admission_), selected);
    position_ = {first, selected};
    activated_ = true;
}

std::string MonthStrip::ButtonText(int button) const
{
    const MonthIndex month = ButtonMonth(button);
    return PadNumber(month.Month(), 2) + "/" + PadNumber(month.Year(), 4);
}

bool MonthStrip::ButtonEnabled(int button) const
{
    return ButtonMonth(button) <= current_;
}

std::optional<StripPosition> MonthStrip::PressTarget(int button) const
{
    for (int b = button; b >= 0; --b) {
        if (ButtonEnabled(b)) return StripPosition{position_.first, ButtonMonth(b)};
    }
    return std::nullopt;
}

std::optional<StripPosition> MonthStrip::StepTarget(int delta) const
{
    const MonthIndex selected = position_.selected + delta;
    if (selected < admission_ || selected > current_) return std::nullopt;
    MonthIndex first = position_.first;
    if (selected < first) first = selected;
    if (selected > first + (kButtons - 1)) first = selected - (kButtons - 1);
    return StripPosition{first, selected};
}

std::optional<StripPosition> MonthStrip::ShiftTarget(int direction) const
{
    int months = 0;
    if (direction < 0) {
        months = -std::min(kButtons, std::max(0, position_.first - admission_));
    } else if (position_.selected + kButtons <= current_) {
        months = kButtons;
    }
    if (months == 0) return std::nullopt;
    return StripPosition{position_.first + months, position_.selected + months};
}

std::optional<StripPosition> MonthStrip::MonthTarget(MonthIndex month) const
{
    if (month < admission_ || month > current_) return std::nullopt;
    MonthIndex first = position_.first;
    if (month < first || month > first + (kButtons - 1)) {
        first = std::max(std::min(month, current_ - (kButtons - 1)), admission_);
    }
    return StripPosition{first, month};
}

}  // namespace kelvora
