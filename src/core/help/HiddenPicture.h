#pragma once

#include <cstdint>
#include <functional>

namespace kelvora {

// The About window's hidden picture: "Autoria:" then the author's name, as the first two clicks
// after the window was shown, bring out a small panel that drifts over the window.
class HiddenPictureSequence {
public:
    // Each showing of the window starts again.
    void Reset() { sequence_ = 0; }
    // A click on "Autoria:" (sequence := sequence x 10 + 8).
    void ClickAuthorship() { Append(8); }
    // A click on the author's name: true when the sequence was exactly "8" (the panel shows);
    // then sequence := sequence x 10 + 9.
    bool ClickAuthorName();

private:
    void Append(int digit);
    std::uint64_t sequence_ = 0;
};

// Where the drifting panel goes, one 100 ms tick at a time. Each axis moves by its step while its
// counter is below its limit; at the limit it draws a new limit (0..39) and a new step (-13, 0 or
// +13 pixels). A panel that left the window comes back on the opposite side.
struct DriftAxis {
    int counter;
    int limit = 0;
    int step = 0;
};
struct PanelDrift {
    // As at creation: the counters beyond their limits, so the first tick draws new ones.
    DriftAxis horizontal{1000};
    DriftAxis vertical{12330};
};
struct DriftBox {
    int left, top, width, height;
};

// `random(n)` gives a whole number from 0 to n - 1. Returns the panel's new place (its size
// unchanged) inside a window of `windowWidth` by `windowHeight`. One tick in five (a draw of
// 0..99 below 20) leaves everything as it was.
DriftBox DriftTick(PanelDrift& drift, DriftBox panel, int windowWidth, int windowHeight,
                   const std::function<int(int)>& random);

}  // namespace kelvora
