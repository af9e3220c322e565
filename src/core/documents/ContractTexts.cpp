#include "documents/ContractTexts.h"

#include "common/AmountInWords.h"
#include "common/Formats.h"

namespace kelvora {

namespace {

// The byte offset of the character number `count` (0-based), or the size when the text is shorter.
std::size_t ByteOffsetOfCharacter(const std::string& text, std::size_t count)
{
    std::size_t offset = 0;
    for (std::size_t seen = 0; offset < text.size() && seen < count; ++seen) {
        ++offset;
        // Continuation bytes (10xxxxxx) belong to the character just started.
        while (offset < text.size() && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80)
            ++offset;
    }
    return offset;
}

}  // namespace

std::string FirstCharacters(const std::string& text, std::size_t count)
{
    return text.substr(0, ByteOffsetOfCharacter(text, count));
}

std::string CharactersFrom(const std::string& text, std::size_t count)
{
    return text.substr(ByteOffsetOfCharacter(text, count));
}

std::string OccupationTitle(const std::string& cargo)
{
    return CharactersFrom(cargo, 10);
}

std::string OccupationCode(const std::string& cargo)
{
    return FirstCharacters(cargo, 7);
}

std::string NumberInWords(int number)
{
    std::string words = AmountInWords(Money::FromReais(number));
    const std::string currency = "reais";
    for (auto at = words.find(currency); at != std::string::npos; at = words.find(currency, at))
        words.erase(at, currency.size());
    return Trim(words);
}

std::string DaysInWordsText(int days)
{
    return std::to_string(days) + " (" + NumberInWords(days) + ") dias";
}

std::string ContractDateText(DateTime date)
{
    const CalendarDate d = DecodeDate(date);
    return PadNumber(d.day, 2) + " de " + MonthNames[d.month] + " de " + PadNumber(d.year, 4);
}

std::string SalaryInFull(Money salary)
{
    return "R$ " + FormatMoneyN(salary) + " (" + AmountInWords(salary) + ")";
}

}  // namespace kelvora
