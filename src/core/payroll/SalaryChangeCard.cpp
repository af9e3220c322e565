#include "payroll/SalaryChangeCard.h"

#include "common/Formats.h"

namespace kelvora {

namespace {

// The byte offset of the character `index` (from 0) of UTF-8 text; the size when it is shorter.
std::size_t CharacterOffset(const std::string& text, std::size_t index)
{
    std::size_t offset = 0;
    for (std::size_t seen = 0; offset < text.size() && seen < index; ++seen) {
        ++offset;
        while (offset < text.size() && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80)
            ++offset;
    }
    return offset;
}

}  // namespace

std::vector<SalaryChangeCardText> SalaryChangeCardTexts(DateTime changeDate, Money amount,
                                                        const std::string& cargo)
{
    const CalendarDate date = DecodeDate(changeDate);
    return {
        {121, 95, PadNumber(date.day, 2)},
        {162, 95, PadNumber(date.month, 2)},
        {204, 95, PadNumber(date.year, 4)},
        {303, 96, "R$ " + FormatMoneyN(amount)},
        {110, 118, cargo.substr(CharacterOffset(cargo, 10))},
        {69, 141, cargo.substr(0, CharacterOffset(cargo, 7))},
        {287, 141, " reajuste salarial"},
    };
}

}  // namespace kelvora
