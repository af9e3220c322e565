#pragma once

#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelvora {

// Fixed-point currency: a signed count of ten-thousandths of a real (four decimal places).
// There is no conversion from or to double on purpose: a rate times an amount goes through
// CentRoundedProduct, a division through CentRoundedQuotient.
class Money {
public:
    static constexpr std::int64_t kScale = 10000;  // ten-thousandths per real

    constexpr Money() = default;

    static constexpr Money FromScaled(std::int64_t tenThousandths) { return Money(tenThousandths); }
    static constexpr Money FromCents(std::int64_t cents) { return Money(cents * 100); }
    static constexpr Money FromReais(std::int64_t reais) { return Money(reais * kScale); }

    // Exact reading of "1234,56", "-0,0001", "12" (decimal comma, at most four decimals, no
    // thousands separators). Returns false and leaves `out` alone on any other text.
    static bool FromText(std::string_view text, Money& out);

    constexpr std::int64_t Scaled() const { return scaled_; }

    // Exact text with a decimal comma and the fewest decimals that keep the value ("1234,5",
    // "12", "-0,0001"). The form table files store money in (with "." there, see the writer).
    std::string ToText(char decimalSeparator = ',') const;

    // The same text written at `out`, which has room for kMaxTextLength characters; returns its
    // end. For writers of many amounts (a table file holds thousands).
    static constexpr std::size_t kMaxTextLength = 26;
    char* ToChars(char* out, char decimalSeparator = ',') const;

    constexpr bool IsZero() const { return scaled_ == 0; }

    // Checked: a result that money cannot hold throws std::overflow_error instead of wrapping.
    constexpr Money operator-() const { return Money(0) - *this; }
    constexpr Money operator+(Money other) const
    {
        std::int64_t sum = 0;
        const bool overflowed = __builtin_add_overflow(scaled_, other.scaled_, &sum);
        return Checked(overflowed, sum);
    }
    constexpr Money operator-(Money other) const
    {
        std::int64_t difference = 0;
        const bool overflowed = __builtin_sub_overflow(scaled_, other.scaled_, &difference);
        return Checked(overflowed, difference);
    }
    constexpr Money operator*(std::int64_t factor) const
    {
        std::int64_t product = 0;
        const bool overflowed = __builtin_mul_overflow(scaled_, factor, &product);
        return Checked(overflowed, product);
    }
    constexpr Money& operator+=(Money other) { return *this = *this + other; }
    constexpr Money& operator-=(Money other) { return *this = *this - other; }

    constexpr auto operator<=>(const Money&) const = default;

private:
    constexpr explicit Money(std::int64_t scaled) : scaled_(scaled) {}
    static constexpr Money Checked(bool overflowed, std::int64_t scaled)
    {
        if (overflowed) throw std::overflow_error("valor fora do alcance");
        return Money(scaled);
    }

    std::int64_t scaled_ = 0;
};

}  // namespace kelvora
