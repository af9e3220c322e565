#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelvora {

// An exact rate: a fraction kept as a whole number of hundred-millionths (7,5 % is 0,075, held as
// 7 500 000). Rates come from decimal texts ("7,65" in a table, "0,12" in the configuration), and a
// binary double would turn 0,075 into 0,07499999…, so that 7,5 % of 1 045,00 would miss its tie.
// There is no conversion from or to double on purpose; CentRoundedProduct multiplies exactly.
class Rate {
public:
    static constexpr std::int64_t kScale = 100'000'000;  // hundred-millionths per unit (100 %)

    constexpr Rate() = default;

    static constexpr Rate FromScaled(std::int64_t hundredMillionths) { return Rate(hundredMillionths); }
    // A whole percentage: Percent(8) is 8 %.
    static constexpr Rate Percent(std::int64_t percent) { return Rate(percent * (kScale / 100)); }
    // Hundredths of a percent: PercentHundredths(765) is 7,65 %.
    static constexpr Rate PercentHundredths(std::int64_t hundredths) { return Rate(hundredths * (kScale / 10000)); }

    // "7,65" (a percentage) or "0,0765" (a fraction): an optional sign, digits, one decimal comma or
    // point, no thousands separators; as many decimals as the rate holds (six for a percentage,
    // eight for a fraction) and no more. False, leaving `out` alone, for anything else.
    static bool FromPercentText(std::string_view text, Rate& out);
    static bool FromFractionText(std::string_view text, Rate& out);

    constexpr std::int64_t Scaled() const { return scaled_; }
    constexpr bool IsZero() const { return scaled_ == 0; }

    // The fraction with a decimal comma and the fewest decimals that keep it ("0,12", "0,133145",
    // "1"): how the configuration file writes a rate.
    std::string FractionText() const;
    // The percentage with `decimals` decimals, thousands separated, rounded half away from zero
    // ("7,50", "0,80", "11,00").
    std::string PercentText(int decimals = 2) const;

    constexpr auto operator<=>(const Rate&) const = default;

private:
    constexpr explicit Rate(std::int64_t scaled) : scaled_(scaled) {}

    std::int64_t scaled_ = 0;
};

}  // namespace kelvora
