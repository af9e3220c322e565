#include "common/Legislation.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "common/Calendar.h"
#include "common/Encoding.h"
#include "common/Formats.h"
#include "common/SplitText.h"

namespace kelvora {

namespace {

// Sane amounts of the file: from zero to below a million reais.
const Money kAmountCeiling = Money::FromReais(1'000'000);

bool ReadPercent(const std::string& text)
{
    Rate rate;
    return Rate::FromPercentText(text, rate) && rate >= Rate() && rate <= Rate::Percent(100);
}

bool ReadFraction(const std::string& text)
{
    Rate rate;
    return Rate::FromFractionText(text, rate) && rate >= Rate() && rate <= Rate::Percent(100);
}

bool ReadAmount(const std::string& text)
{
    Money amount;
    return Money::FromText(text, amount) && amount >= Money() && amount < kAmountCeiling;
}

bool ReadWhole(const std::string& text, int low, int high)
{
    if (text.empty() || text.size() > 3) return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return value >= low && value <= high;
}

bool YesOrNo(const std::string& text)
{
    return text == "S" || text == "N";
}

// "yyyy-mm" (its first day) or "yyyy-mm-dd".
bool ReadKey(const std::string& key, DateTime& day)
{
    const auto number = [&](std::size_t from, std::size_t count, int& out) {
        out = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (key[i] < '0' || key[i] > '9') return false;
            out = out * 10 + (key[i] - '0');
        }
        return true;
    };
    int year = 0, month = 0, dayOfMonth = 1;
    if (key.size() != 7 && key.size() != 10) return false;
    if (key[4] != '-' || !number(0, 4, year) || !number(5, 2, month)) return false;
    if (key.size() == 10 && (key[7] != '-' || !number(8, 2, dayOfMonth))) return false;
    if (year < 1900 || month < 1 || month > 12 || dayOfMonth < 1 || dayOfMonth > DaysInMonth(year, month))
        return false;
    day = EncodeDate(year, month, dayOfMonth);
    return true;
}

// Every name the file may set, with the check of its value.
const std::map<std::string, std::function<bool(const std::string&)>>& KnownNames()
{
    static const std::map<std::string, std::function<bool(const std::string&)>> names = {
        {"INSS_EMPREGADOR", ReadPercent},
        {"GILRAT", ReadPercent},
        {"FGTS", ReadPercent},
        {"FGTS_INDENIZACAO", ReadPercent},
        {"FGTS_OBRIGATORIO", YesOrNo},
        {"GUIA", [](const std::string& v) { return v == "GPS" || v == "DAE"; }},
        {"GUIA_DIA", [](const std::string& v) { return ReadWhole(v, 1, 28); }},
        {"GUIA_DIA_NAO_UTIL", [](const std::string& v) { return v == "ANTERIOR" || v == "POSTERIOR"; }},
        {"GUIA_13_DIA", [](const std::string& v) { return ReadWhole(v, 1, 28); }},
        {"IRRF_DESCONTO_SIMPLIFICADO", ReadAmount},
        {"IRRF_REDUCAO_ISENCAO_ATE", ReadAmount},
        {"IRRF_REDUCAO_MAXIMA", ReadAmount},
        {"IRRF_REDUCAO_ATE", ReadAmount},
        {"IRRF_REDUCAO_CONSTANTE", ReadAmount},
        {"IRRF_REDUCAO_FATOR", ReadFraction},
        {"SALARIO_MINIMO", ReadAmount},
        {"IDADE_MINIMA", [](const std::string& v) { return ReadWhole(v, 14, 21); }},
        // Termination, read at the dismissal date.
        {"AVISO_DIAS_POR_ANO", [](const std::string& v) { return ReadWhole(v, 0, 30); }},
        {"AVISO_DIAS_MAXIMO", [](const std::string& v) { return ReadWhole(v, 30, 365); }},
        {"FERIAS_PROPORCIONAIS_JUSTA_CAUSA", YesOrNo},
        {"RESCISAO_PRAZO_DIAS", [](const std::string& v) { return ReadWhole(v, 0, 60); }},
        {"RESCISAO_ACORDO", YesOrNo},
        // Salário-família: quota and income limit of each band.
        {"SALARIO_FAMILIA_COTA", ReadAmount},
        {"SALARIO_FAMILIA_ATE", ReadAmount},
        {"SALARIO_FAMILIA_COTA2", ReadAmount},
        {"SALARIO_FAMILIA_ATE2", ReadAmount},
        // Names an older file may lack (EarlierRule gives what it then computes).
        {"FERIAS_ABONO_IRRF", YesOrNo},
        {"INSS_EMPREGADOR_TETO", YesOrNo},
        {"FERIAS_ENCARGOS_NO_PAGAMENTO", YesOrNo},
        {"FGTS_MULTA_SO_ANTES_DE", [](const std::string& v) { DateTime d = 0; return v.size() == 7 && ReadKey(v, d); }},
        {"GRFC_OPCAO_MINIMA", [](const std::string& v) { DateTime d = 0; return v.size() == 10 && ReadKey(v, d); }},
        {"CONTROLE_JORNADA", YesOrNo},
    };
    return names;
}

Rate PercentOf(const std::string& text)
{
    Rate rate;
    Rate::FromPercentText(text, rate);
    return rate;
}

Money AmountOf(const std::string& text)
{
    Money amount;
    Money::FromText(text, amount);
    return amount;
}

// The day the abono left the income tax (IN RFB 936/2009), as the program held it before the file
// had FERIAS_ABONO_IRRF.
DateTime EarlierAbonoExemptionDay()
{
    return EncodeDate(2009, 5, 1);
}

// What the program computed for `name` on `day` before the rules file had the name: the guide of
// the day stood in for three rules and two dates were in the code. Nothing for every other name,
// and for the fine before the single guide (it ran on every deposit).
std::optional<std::string> EarlierRule(const std::string& name, DateTime day, bool singleGuide)
{
    if (name == "FERIAS_ABONO_IRRF") return DateOnly(day) < EarlierAbonoExemptionDay() ? "S" : "N";
    if (name == "INSS_EMPREGADOR_TETO" || name == "FERIAS_ENCARGOS_NO_PAGAMENTO") return singleGuide ? "S" : "N";
    if (name == "FGTS_MULTA_SO_ANTES_DE" && singleGuide) return "2015-10";
    if (name == "GRFC_OPCAO_MINIMA") return "2000-03-01";
    if (name == "CONTROLE_JORNADA") return DateOnly(day) < EncodeDate(2015, 6, 1) ? "N" : "S";
    return std::nullopt;
}

const char* const kNamesWithEarlierRules[] = {"FERIAS_ABONO_IRRF", "INSS_EMPREGADOR_TETO", "FERIAS_ENCARGOS_NO_PAGAMENTO",
                                              "FGTS_MULTA_SO_ANTES_DE", "GRFC_OPCAO_MINIMA", "CONTROLE_JORNADA"};

DateTime KeyDay(const std::string& text)
{
    DateTime day = 0;
    ReadKey(text, day);
    return day;
}

}  // namespace

DateTime LawRules::GuideDueDate(int year, int month) const
{
    const int nextYear = month == 12 ? year + 1 : year;
    const int nextMonth = month == 12 ? 1 : month + 1;
    const DateTime due = EncodeDate(nextYear, nextMonth, guideDueDay);
    return dueDayShift == DueDayShift::PreviousBusinessDay ? PreviousBusinessDay(due) : NextBusinessDay(due);
}

DateTime LawRules::ThirteenthGuideDueDate(int year) const
{
    const DateTime due = SingleGuide() ? EncodeDate(year + 1, 1, thirteenthGuideDay)
                                       : EncodeDate(year, 12, thirteenthGuideDay);
    return PreviousBusinessDay(due);
}

Legislation Legislation::Load(const std::filesystem::path& confFolder, std::vector<TaxTableProblem>& problems)
{
    return LoadFile(confFolder / kLegislationFile, problems);
}

Legislation Legislation::LoadFile(const std::filesystem::path& file, std::vector<TaxTableProblem>& problems)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problems.push_back({kLegislationFile, 0, "não foi possível ler o arquivo; os meses a partir de 10/2015 "
                                                 "seriam calculados pelas regras antigas. Reinstale o programa "
                                                 "ou atualize as tabelas."});
        return Legislation();
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromText(Cp1252ToUtf8(bytes), problems);
}

Legislation Legislation::FromText(const std::string& text, std::vector<TaxTableProblem>& problems)
{
    Legislation law;
    // Views of the lines: the comments, a good part of the file, are passed over without a copy.
    const std::vector<std::string_view> lines = SplitTextLineViews(text);
    std::vector<std::string> fields;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const std::string_view trimmed = TrimmedView(lines[i]);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        const std::string line(trimmed);
        const auto refuse = [&](const std::string& what) {
            problems.push_back({kLegislationFile, number, what + "; linha ignorada"});
        };
        SplitText(line, fields, '|');
        DateTime day = 0;
        if (fields.empty() || !ReadKey(fields[0], day)) {
            refuse("a chave \"" + (fields.empty() ? std::string() : fields[0])
                   + "\" não é um mês aaaa-mm nem uma data aaaa-mm-dd");
            continue;
        }
        if (fields.size() < 2) {
            refuse("a linha não diz o que muda");
            continue;
        }
        std::map<std::string, std::string> values;
        bool good = true;
        for (std::size_t f = 1; f < fields.size() && good; ++f) {
            const std::string_view field = fields[f];
            const std::size_t equals = field.find('=');
            const std::string name(TrimmedView(field.substr(0, equals)));
            const std::string value = equals == std::string::npos ? std::string() : std::string(TrimmedView(field.substr(equals + 1)));
            const auto known = KnownNames().find(name);
            if (equals == std::string::npos || known == KnownNames().end()) {
                refuse("\"" + fields[f] + "\" não é NOME=valor de um nome conhecido");
                good = false;
            } else if (!known->second(value)) {
                refuse("o valor \"" + value + "\" de " + name + " não pode ser lido ou está fora do razoável");
                good = false;
            } else {
                values[name] = value;
            }
        }
        if (!good) continue;
        // Two lines setting one name from the same day would make the value depend on their order.
        for (const auto& [name, value] : values) {
            if (law.changes_[name].contains(day)) {
                refuse(name + " já foi definido para a mesma data numa linha anterior");
                good = false;
            }
        }
        if (!good) continue;
        for (const auto& [name, value] : values) law.changes_[name][day] = value;
    }
    return law;
}

const std::string* Legislation::ValueAt(const std::string& name, DateTime day) const
{
    const auto values = changes_.find(name);
    if (values == changes_.end()) return nullptr;
    auto after = values->second.upper_bound(DateOnly(day));
    if (after == values->second.begin()) return nullptr;
    return &std::prev(after)->second;
}

std::optional<std::string> Legislation::ValueOrEarlierRule(const std::string& name, DateTime day) const
{
    if (const std::string* value = ValueAt(name, day)) return *value;
    const std::string* guide = ValueAt("GUIA", day);
    return EarlierRule(name, day, guide && *guide == "DAE");
}

std::vector<DateTime> Legislation::ChangeDays() const
{
    std::set<DateTime> days;
    for (const auto& [name, values] : changes_)
        for (const auto& [day, value] : values) days.insert(day);
    // The earlier abono rule changes on a day of its own; the others change with the guide.
    if (!changes_.contains("FERIAS_ABONO_IRRF")) days.insert(EarlierAbonoExemptionDay());
    return {days.begin(), days.end()};
}

std::map<std::string, std::string> Legislation::ValuesAt(DateTime day) const
{
    std::map<std::string, std::string> values;
    for (const auto& [name, changes] : changes_) {
        const std::string* value = ValueAt(name, day);
        if (!value) continue;
        // "8", "8,0" and "08" are one number: compared by what they read as.
        Rate number;
        values[name] = Rate::FromFractionText(*value, number) ? number.FractionText() : *value;
    }
    // A file with these names and one without them compare by what they compute.
    for (const char* name : kNamesWithEarlierRules) {
        if (const std::optional<std::string> value = ValueOrEarlierRule(name, day)) values[name] = *value;
    }
    return values;
}

LawRules Legislation::AtDate(DateTime day, const ConfiguredRates& configured) const
{
    LawRules rules;
    // Each setter leaves the default in place when no line has set the name yet.
    const auto percent = [&](const char* name, Rate& out) {
        if (const std::string* v = ValueAt(name, day)) out = PercentOf(*v);
    };
    const auto amount = [&](const char* name, Money& out) {
        if (const std::string* v = ValueAt(name, day)) out = AmountOf(*v);
    };
    const auto whole = [&](const char* name, int& out) {
        if (const std::string* v = ValueAt(name, day)) out = std::stoi(*v);
    };
    const auto is = [&](const char* name, const char* value) {
        const std::string* v = ValueAt(name, day);
        return v && *v == value;
    };
    rules.employerINSS = configured.employerINSS;
    rules.fgts = configured.fgts;
    percent("INSS_EMPREGADOR", rules.employerINSS);
    percent("FGTS", rules.fgts);
    percent("GILRAT", rules.gilrat);
    percent("FGTS_INDENIZACAO", rules.fgtsIndemnity);
    rules.fgtsMandatory = is("FGTS_OBRIGATORIO", "S");
    if (is("GUIA", "DAE")) rules.guide = CollectionGuide::Dae;
    whole("GUIA_DIA", rules.guideDueDay);
    if (is("GUIA_DIA_NAO_UTIL", "ANTERIOR")) rules.dueDayShift = DueDayShift::PreviousBusinessDay;
    whole("GUIA_13_DIA", rules.thirteenthGuideDay);
    amount("IRRF_DESCONTO_SIMPLIFICADO", rules.simplifiedDiscount);
    IncomeTaxReduction& reduction = rules.reduction;
    amount("IRRF_REDUCAO_ATE", reduction.phaseOutUpTo);
    amount("IRRF_REDUCAO_ISENCAO_ATE", reduction.exemptUpTo);
    amount("IRRF_REDUCAO_MAXIMA", reduction.exemptMaximum);
    amount("IRRF_REDUCAO_CONSTANTE", reduction.constant);
    if (const std::string* v = ValueAt("IRRF_REDUCAO_FATOR", day)) Rate::FromFractionText(*v, reduction.factor);
    reduction.inForce = reduction.phaseOutUpTo > Money();
    amount("SALARIO_MINIMO", rules.minimumWage);
    whole("IDADE_MINIMA", rules.minimumAge);
    TerminationLaw& termination = rules.termination;
    whole("AVISO_DIAS_POR_ANO", termination.noticeDaysPerYear);
    whole("AVISO_DIAS_MAXIMO", termination.noticeMaximumDays);
    termination.justCauseProportionalVacation = !is("FERIAS_PROPORCIONAIS_JUSTA_CAUSA", "N");
    whole("RESCISAO_PRAZO_DIAS", termination.paymentDays);
    termination.agreement = is("RESCISAO_ACORDO", "S");
    FamilyAllowanceLaw& family = rules.familyAllowance;
    amount("SALARIO_FAMILIA_COTA", family.quota);
    amount("SALARIO_FAMILIA_ATE", family.limit);
    amount("SALARIO_FAMILIA_COTA2", family.quota2);
    amount("SALARIO_FAMILIA_ATE2", family.limit2);
    const auto rule = [&](const char* name) { return ValueOrEarlierRule(name, day); };
    rules.abonoIncomeTaxed = rule("FERIAS_ABONO_IRRF") != "N";
    rules.employerBaseCapped = rule("INSS_EMPREGADOR_TETO") == "S";
    rules.vacationChargesWhenPaid = rule("FERIAS_ENCARGOS_NO_PAGAMENTO") == "S";
    if (const std::optional<std::string> month = rule("FGTS_MULTA_SO_ANTES_DE")) rules.fineOnlyOnDepositsBefore = KeyDay(*month);
    if (const std::optional<std::string> date = rule("GRFC_OPCAO_MINIMA")) rules.grfcEarliestOption = KeyDay(*date);
    rules.workTimeRecord = rule("CONTROLE_JORNADA") == "S";
    return rules;
}

LawRules Legislation::ForMonth(int year, int month, const ConfiguredRates& configured) const
{
    return AtDate(EncodeDate(year, month, 1), configured);
}

}  // namespace kelvora
