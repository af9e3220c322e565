#include "common/Extenso.h"

#include <array>

namespace kelvora {

namespace {

// Every word ends with one blank; index 0 is the empty word.
const std::array<const char*, 10> kUnits = {
    "", "um ", "dois ", "três ", "quatro ", "cinco ", "seis ", "sete ", "oito ", "nove "};
const std::array<const char*, 10> kTens = {
    "", "dez ", "vinte ", "trinta ", "quarenta ", "cinquenta ", "sessenta ", "setenta ",
    "oitenta ", "noventa "};
const std::array<const char*, 10> kHundreds = {
    "", "cem ", "duzentos ", "trezentos ", "quatrocentos ", "quinhentos ", "seiscentos ",
    "setecentos ", "oitocentos ", "novecentos "};
const std::array<const char*, 10> kTeens = {
    "dez ", "onze ", "doze ", "treze ", "quatorze ", "quinze ", "dezesseis ", "dezessete ",
    "dezoito ", "dezenove "};

// The names of the classes above the thousands: index 0 is the millions.
struct ClassName { const char* singular; const char* plural; };
const std::array<ClassName, 4> kLargeClasses = {{
    {"milhão ", "milhões "}, {"bilhão ", "bilhões "}, {"trilhão ", "trilhões "},
    {"quatrilhão ", "quatrilhões "},
}};
constexpr std::size_t kMaxIntegerDigits = 6 + 3 * kLargeClasses.size();

int Digit(char c) { return c - '0'; }

bool AllDigits(const std::string& text)
{
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

bool AllZeros(const std::string& digits) { return digits.find_first_not_of('0') == std::string::npos; }

bool IsOne(const std::string& digits)
{
    return digits.find_first_not_of('0') == digits.size() - 1 && digits.back() == '1';
}

// Two digit characters.
std::string Tens2(char a, char b)
{
    if (a == '1') return kTeens[Digit(b)];
    if (b == '0') return kTens[Digit(a)];
    if (a == '0') return kUnits[Digit(b)];
    return std::string(kTens[Digit(a)]) + "e " + kUnits[Digit(b)];
}

// One to three digits. With a leading "0" of three digits the words begin with "e ", which is
// what follows "mil " in 1045 ("um mil e quarenta e cinco").
std::string Group3(const std::string& d)
{
    if (d.size() == 1) return kUnits[Digit(d[0])];
    if (d.size() == 2) return Tens2(d[0], d[1]);
    if (d[1] == '0' && d[2] == '0') return kHundreds[Digit(d[0])];
    if (d[0] == '1') return "cento e " + Tens2(d[1], d[2]);
    return std::string(kHundreds[Digit(d[0])]) + "e " + Tens2(d[1], d[2]);
}

bool IsRoundHundreds(const std::string& cls)
{
    return cls.size() == 3 && cls[0] != '0' && cls[1] == '0' && cls[2] == '0';
}

// Four to six digits. A round hundred after the thousands takes "e" ("um mil e quinhentos",
// "dois mil e cem"); other hundreds do not ("um mil quatrocentos e cinquenta").
std::string Group6(const std::string& d)
{
    const std::string leading = d.substr(0, d.size() - 3);
    const std::string last = d.substr(d.size() - 3);
    if (AllZeros(leading)) return Group3(last);
    return Group3(leading) + "mil " + (IsRoundHundreds(last) ? "e " : "") + Group3(last);
}

// "e " between a large class name and the rest when the rest is one class of round hundreds
// ("um milhão e duzentos mil", "um milhão e trezentos"). A rest below one hundred already begins
// with "e " (Group3 of "0xx").
std::string Junction(const std::string& rest)
{
    int nonZeroClasses = 0;
    bool roundHundreds = false;
    for (std::size_t i = 0; i < rest.size(); i += 3) {
        const std::string cls = rest.substr(i, 3);
        if (AllZeros(cls)) continue;
        ++nonZeroClasses;
        roundHundreds = IsRoundHundreds(cls);
    }
    return nonZeroClasses == 1 && roundHundreds ? "e " : "";
}

// The words of an integer without leading zeros, up to kMaxIntegerDigits digits.
std::string IntegerWords(const std::string& digits)
{
    if (digits.size() <= 3) return Group3(digits);
    if (digits.size() <= 6) return Group6(digits);

    // Seven digits or more: the large classes from the top, then the last six digits.
    const std::size_t largeDigits = digits.size() - 6;
    const std::size_t topLength = largeDigits % 3 == 0 ? 3 : largeDigits % 3;
    std::string words;
    std::size_t pos = 0;
    for (std::size_t length = topLength; pos < largeDigits; pos += length, length = 3) {
        const std::string cls = digits.substr(pos, length);
        if (AllZeros(cls)) continue;
        if (!words.empty()) words += Junction(digits.substr(pos));
        const ClassName& name = kLargeClasses[(largeDigits - pos - length) / 3];
        words += Group3(cls) + (IsOne(cls) ? name.singular : name.plural);
    }
    const std::string lastSix = digits.substr(largeDigits);
    if (!AllZeros(lastSix)) words += Junction(lastSix) + Group6(lastSix);
    return words;
}

}  // namespace

void TExtenso::SetMoeda(const std::string& name) { moeda_ = name; Recompute(); }
void TExtenso::SetPluralMoeda(const std::string& name) { pluralMoeda_ = name; Recompute(); }
void TExtenso::SetFracao(const std::string& name) { fracao_ = name; Recompute(); }
void TExtenso::SetPluralFracao(const std::string& name) { pluralFracao_ = name; Recompute(); }

void TExtenso::SetNumero(const std::string& number)
{
    const std::size_t comma = number.find(',');
    std::string whole = number.substr(0, comma);
    std::string fraction = comma == std::string::npos ? "" : number.substr(comma + 1);
    if (whole.empty()) whole = "0";
    fraction = fraction.substr(0, 2);
    fraction.append(2 - fraction.size(), '0');
    numero_ = whole + "," + fraction;
    Recompute();
}

void TExtenso::Recompute()
{
    extenso_.clear();
    const std::size_t comma = numero_.find(',');
    std::string whole = numero_.substr(0, comma);
    const std::string fraction = numero_.substr(comma + 1);
    if (!AllDigits(whole) || !AllDigits(fraction) || fraction.size() != 2) return;

    // Leading zeros would read as "e um mil" in "001000"; the words count from the first digit.
    const std::size_t first = whole.find_first_not_of('0');
    whole = first == std::string::npos ? "0" : whole.substr(first);
    if (whole.size() > kMaxIntegerDigits) return;
    const bool noReais = whole == "0";
    const bool noCents = fraction == "00";
    if (noReais && noCents) return;

    const std::string singularFraction = "um " + fracao_;
    if (noReais) {
        extenso_ = fraction == "01" ? singularFraction : Tens2(fraction[0], fraction[1]) + pluralFracao_;
        return;
    }
    extenso_ = IntegerWords(whole);
    // Whole millions take "de": "um milhão de reais".
    if (whole.size() > 6 && AllZeros(whole.substr(whole.size() - 6))) extenso_ += "de ";
    extenso_ += (whole == "1" ? moeda_ : pluralMoeda_) + " ";
    if (!noCents)
        extenso_ += "e " + (fraction == "01" ? singularFraction : Tens2(fraction[0], fraction[1]) + pluralFracao_);
}

std::string CountInWords(long long count)
{
    if (count <= 0) return "zero";
    std::string words = IntegerWords(std::to_string(count));
    if (!words.empty() && words.back() == ' ') words.pop_back();
    return words;
}

}  // namespace kelvora
