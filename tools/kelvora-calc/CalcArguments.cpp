#include "CalcArguments.h"

#include <algorithm>

#include "common/MoneyInput.h"

namespace kelvora::calc {

bool CalcArguments::Parse(int argc, char** argv, int first, const std::vector<std::string>& valued,
                          const std::vector<std::string>& flags, std::string& error)
{
    for (int i = first; i < argc; ++i) {
        const std::string name = argv[i];
        const bool isFlag = std::find(flags.begin(), flags.end(), name) != flags.end();
        const bool isValued = std::find(valued.begin(), valued.end(), name) != valued.end();
        if (!isFlag && !isValued) {
            error = "opção desconhecida: " + name;
            return false;
        }
        if (values_.count(name)) {
            error = "opção repetida: " + name;
            return false;
        }
        if (isFlag) {
            values_[name] = "";
            continue;
        }
        if (i + 1 >= argc) {
            error = "falta o valor de " + name;
            return false;
        }
        values_[name] = argv[++i];
    }
    return true;
}

bool ReadMonth(const std::string& text, int& year, int& month)
{
    if (text.size() != 7 || text[4] != '-') return false;
    for (std::size_t i = 0; i < 7; ++i)
        if (i != 4 && (text[i] < '0' || text[i] > '9')) return false;
    year = std::stoi(text.substr(0, 4));
    month = std::stoi(text.substr(5, 2));
    return year >= 1950 && month >= 1 && month <= 12;
}

bool ReadSalary(const std::string& text, Money& salary)
{
    // As in the program's money fields: "3.000,00" has a thousands point, "3.00,00" is refused.
    const std::optional<std::string> plain = MoneyTextWithoutThousands(text);
    Money value;
    if (!plain || plain->find('.') != std::string::npos || !Money::FromText(*plain, value)) return false;
    if (value <= Money() || value >= Money::FromReais(100'000'000)) return false;
    // A salary is paid in cents: "2000,005" is a typing slip, not a salary.
    if (value.Scaled() % 100 != 0) return false;
    salary = value;
    return true;
}

bool ReadCount(const std::string& text, int max, int& count)
{
    if (text.empty() || text.size() > 3) return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value > max) return false;
    count = value;
    return true;
}

bool ReadDate(const std::string& text, DateTime& date)
{
    int year = 0, month = 0, day = 0;
    if (text.size() != 10 || text[7] != '-') return false;
    if (!ReadMonth(text.substr(0, 7), year, month) || !ReadCount(text.substr(8, 2), 31, day)) return false;
    if (!IsValidDate(year, month, day)) return false;
    date = EncodeDate(year, month, day);
    return true;
}

}  // namespace kelvora::calc
