#include "help/HiddenPicture.h"

namespace kelvora {

namespace {

// Moves `position` along one axis, or draws the axis's next limit and step.
void Advance(DriftAxis& axis, int& position, const std::function<int(int)>& random)
{
    if (axis.counter < axis.limit) {
        position += axis.step;
        ++axis.counter;
        return;
    }
    axis.counter = 0;
    axis.limit = random(40);
    axis.step = (random(3) - 1) * 13;
}

}  // namespace

void HiddenPictureSequence::Append(int digit)
{
    // Only whether the sequence is exactly 8 matters; a long run of clicks stays "not 8"
    // instead of overflowing.
    constexpr std::uint64_t kCeiling = 1'000'000'000'000'000ULL;
    sequence_ = sequence_ >= kCeiling ? kCeiling : sequence_ * 10 + static_cast<std::uint64_t>(digit);
}

bool HiddenPictureSequence::ClickAuthorName()
{
    const bool shows = sequence_ == 8;
    Append(9);
    return shows;
}

DriftBox DriftTick(PanelDrift& drift, DriftBox panel, int windowWidth, int windowHeight,
                   const std::function<int(int)>& random)
{
    if (random(100) < 20) return panel;
    Advance(drift.horizontal, panel.left, random);
    Advance(drift.vertical, panel.top, random);
    if (panel.left + panel.width < 0)
        panel.left = windowWidth - panel.width;
    else if (panel.left > windowWidth)
        panel.left = -panel.width;
    if (panel.top + panel.height < 0)
        panel.top = windowHeight - panel.height;
    else if (panel.top > windowHeight)
        panel.top = -panel.height;
    return panel;
}

}  // namespace kelvora
