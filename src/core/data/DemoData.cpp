#include "data/DemoData.h"

#include <array>
#include <random>
#include <system_error>

#include "common/DateTime.h"
#include "common/DocumentNumbers.h"
#include "common/Formats.h"
#include "common/Rounding.h"
#include "common/SystemErrorText.h"
#include "data/TableDefinitions.h"
#include "data/TableFile.h"

namespace kelvora {
namespace {

constexpr int kFirstYear = 1981;
constexpr int kYears = 30;

const std::array<const char*, 20> kFirstNames = {
    "MARIA", "ANA", "FRANCISCA", "ANTÔNIA", "ADRIANA", "JULIANA", "MÁRCIA", "FERNANDA",
    "PATRÍCIA", "ALINE", "JOSÉ", "JOÃO", "ANTÔNIO", "FRANCISCO", "CARLOS", "PAULO",
    "CONCEIÇÃO", "LÚCIA", "SEBASTIANA", "RAIMUNDA"};
const std::array<const char*, 16> kSurnames = {
    "DA SILVA", "DOS SANTOS", "PEREIRA", "ALVES", "FERREIRA", "RODRIGUES", "GOMES", "ARAÚJO",
    "RIBEIRO", "CARVALHO", "SOUZA", "LIMA", "MENDES", "BARBOSA", "CASTRO", "CONCEIÇÃO"};
const std::array<const char*, 6> kStreets = {
    "RUA DAS FLORES", "AV. BRASIL", "RUA SÃO JOÃO", "TRAVESSA DO ROSÁRIO", "RUA DA CONSOLAÇÃO",
    "RUA DR. ARNALDO"};

// Fills one table's rows by field name; the field list comes from the table definitions.
class TableBuilder {
public:
    explicit TableBuilder(const std::string& cursorName)
        : table_(Table::WithFields(FindTableDefinition(cursorName)->fields)),
          file_(FindTableDefinition(cursorName)->fileName)
    {
    }

    TableBuilder& Row()
    {
        table_.rows.emplace_back(table_.fields.size());
        const int key = table_.AutoincIndex();
        if (key >= 0) {
            const std::int32_t next = table_.autoIncValue.value_or(1);
            table_.rows.back()[key] = Value::Int(next);
            table_.autoIncValue = next + 1;
        }
        return *this;
    }
    TableBuilder& Set(std::string_view field, Value value)
    {
        table_.rows.back()[table_.FieldIndex(field)] = std::move(value);
        return *this;
    }
    std::int32_t LastKey() const { return table_.rows.back()[table_.AutoincIndex()].AsInteger(); }
    std::size_t Rows() const { return table_.rows.size(); }

    void WriteTo(const std::filesystem::path& folder, std::vector<std::string>& errors) const
    {
        if (auto error = WriteTableFile(table_, folder / file_)) errors.push_back(error->Text());
    }

private:
    Table table_;
    std::string file_;
};

class DemoMaker {
public:
    DemoMaker(std::uint32_t seed, int employees) : random_(seed), employees_(employees) {}

    DemoDataResult Make(const std::filesystem::path& folder);

private:
    std::mt19937 random_;
    int employees_;
    TableBuilder folha_{"tblFOLHA"};
    TableBuilder emp_{"tblEMP"};
    TableBuilder dom_{"tblDOM"};
    TableBuilder contrato_{"tblCONTRATO"};
    TableBuilder ferias_{"tblFERIAS"};
    TableBuilder decterc_{"tblDECTERC"};
    TableBuilder rescisao_{"tblRESCISAO"};
    TableBuilder ocorrencias_{"tblOCORRENCIAS"};
    TableBuilder ponto_{"tblPONTO"};

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
    std::string Digits(int count);
    std::string ValidCPF();
    std::string ValidNIT();
    std::string PersonName();

    void AddEmployer();
    void AddEmployee(int id);
    void AddMonth(int id, int year, int month, Money salary, bool vacationMonth);
    void AddPayLine(int id, const std::string& key, const char* code, const std::string& legend,
                    Money value, int days = 0, Money base = Money());
    void AddOccurrence(int id, DateTime start, DateTime end, int type, const std::string& text,
                       Money value, std::int32_t vacationId = 0);
    void AddTimeRecord(int id, int year, int month, DateTime awayFrom, DateTime awayTo);
    std::int32_t AddVacation(int id, int year, Money salary, int& startMonth);
    void AddThirteenth(int id, int year, Money salary, bool withVacation, std::int32_t vacationId);
};

std::string DemoMaker::Digits(int count)
{
    std::string digits;
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + Between(0, 9));
    return digits;
}

std::string DemoMaker::ValidCPF()
{
    for (;;) {
        const std::string base = Digits(9);
        for (int checks = 0; checks < 100; ++checks) {
            const std::string candidate = base + PadNumber(checks, 2);
            if (CheckCPF(candidate)) return FormatCPF(candidate);
        }
    }
}

std::string DemoMaker::ValidNIT()
{
    std::string nit = "1";
    nit += Digits(9);
    nit += *NITCheckDigit(nit);
    return nit;
}

std::string DemoMaker::PersonName()
{
    return std::string(kFirstNames[Between(0, kFirstNames.size() - 1)]) + " " +
           kSurnames[Between(0, kSurnames.size() - 1)] + " " +
           kSurnames[Between(0, kSurnames.size() - 1)];
}

void DemoMaker::AddEmployer()
{
    emp_.Row()
        .Set("NOME", Value::Text("HELENA MARQUES DE ALBUQUERQUE"))
        .Set("SEXO", Value::Text("FEMININO"))
        .Set("NAC", Value::Text("BRASILEIRA"))
        .Set("PROFISSAO", Value::Text("ENGENHEIRA"))
        .Set("ESTCIVIL", Value::Text("CASADA"))
        .Set("CPF", Value::Text(ValidCPF()))
        .Set("CEI", Value::Text(Digits(12)))
        .Set("RG", Value::Text(Digits(8)))
        .Set("ORGAO_RG", Value::Text("SSP"))
        .Set("UF_RG", Value::Text("SP"))
        .Set("ENDERECO", Value::Text("RUA HADDOCK LOBO, 1234, APTO. 51"))
        .Set("BAIRRO", Value::Text("CERQUEIRA CÉSAR"))
        .Set("CIDADE", Value::Text("SÃO PAULO"))
        .Set("CEP", Value::Text("01414003"))
        .Set("TELEFONE", Value::Text("(11) 3062-0000"))
        .Set("UF", Value::Text("SP"));
}

void DemoMaker::AddPayLine(int id, const std::string& key, const char* code,
                           const std::string& legend, Money value, int days, Money base)
{
    folha_.Row()
        .Set("ID_DOM", Value::Int(id))
        .Set("MES", Value::Text(key))
        .Set("LEGENDA", Value::Text(code))
        .Set("DESCRICAO", legend.empty() ? Value() : Value::Text(legend))
        .Set("VALOR", Value::Cash(value))
        .Set("PARAM1", Value::Int(days))
        .Set("BASE", Value::Cash(base));
}

void DemoMaker::AddOccurrence(int id, DateTime start, DateTime end, int type,
                              const std::string& text, Money value, std::int32_t vacationId)
{
    ocorrencias_.Row()
        .Set("ID_DOM", Value::Int(id))
        .Set("DATA", Value::Date(start))
        .Set("TIPO", Value::Int(type))
        .Set("DESCRICAO", Value::Text(text))
        .Set("DATA_FIM", Value::Date(end))
        .Set("VALOR", Value::Cash(value))
        .Set("IDFER", vacationId ? Value::Int(vacationId) : Value());
}

// Every day of the month: 08:00–12:00 and 13:00–17:00 on weekdays, the morning on Saturdays, now
// and then two hours more or a day in travel; the days of `awayFrom`–`awayTo` (a certificate or
// absences) and Sundays without times.
void DemoMaker::AddTimeRecord(int id, int year, int month, DateTime awayFrom, DateTime awayTo)
{
    for (int day = 1; day <= DaysInMonth(year, month); ++day) {
        const DateTime date = EncodeDate(year, month, day);
        const int weekday = DayOfWeek(date);  // 1 Sunday .. 7 Saturday
        ponto_.Row().Set("ID_DOM", Value::Int(id)).Set("DATA", Value::Date(date));
        if (weekday == 1 || (date >= awayFrom && date <= awayTo)) continue;
        ponto_.Set("ENTRADA", Value::Text("08:00"));
        if (weekday == 7) {
            ponto_.Set("SAIDA", Value::Text("12:00"));
            continue;
        }
        ponto_.Set("INTERVALO", Value::Text("12:00")).Set("RETORNO", Value::Text("13:00"));
        ponto_.Set("SAIDA", Value::Text(Chance(0.1) ? "19:00" : "17:00"));
        if (Chance(0.01)) ponto_.Set("VIAGEM", Value::Text("S"));
    }
}

void DemoMaker::AddMonth(int id, int year, int month, Money salary, bool vacationMonth)
{
    const std::string key = CompetenceKey(year, month);
    const Money inss = CentRoundedProduct(Rate::Percent(8), salary);
    std::string marker = "O";

    AddPayLine(id, key, "-SB-", "", salary);
    if (vacationMonth) marker += "X";
    int absences = 0;
    DateTime awayFrom = 0, awayTo = -1;
    if (Chance(0.08)) {
        const int days = Between(1, 3);
        const DateTime start = EncodeDate(year, month, Between(1, 20));
        awayFrom = start;
        awayTo = start + days - 1;
        AddOccurrence(id, start, start + days - 1, 32, "Atestado médico", Money());
        AddPayLine(id, key, "PATM", "Atestado médico", CentRoundedQuotient(salary * days, 30), days);
        if (marker.size() == 1) marker += "X";
    }
    if (Chance(0.25)) {
        absences = Between(1, 2);
        const DateTime start = EncodeDate(year, month, Between(1, 25));
        AddOccurrence(id, start, start + absences - 1, 60, "Falta não justificada", Money());
        awayFrom = start;
        awayTo = start + absences - 1;
        marker += "X";
    }
    if (marker.size() > 1) AddPayLine(id, key, marker.c_str(), "", Money::FromReais(1));
    AddTimeRecord(id, year, month, awayFrom, awayTo);

    folha_.Row()
        .Set("ID_DOM", Value::Int(id))
        .Set("MES", Value::Text(key))
        .Set("LEGENDA", Value::Text("PSAL"))
        .Set("DESCRICAO", Value::Text("Salário base"))
        .Set("VALOR", Value::Cash(salary))
        .Set("PARAM1", Value::Int(0))
        .Set("BASE", Value::Cash(Money()))
        .Set("INSSTOTAL", Value::Real(static_cast<double>(salary.Scaled()) / Money::kScale));
    if (vacationMonth) {
        AddPayLine(id, key, "PDFR", "Diferença de férias", Money::FromCents(Between(0, 9999)));
    }
    if (Chance(0.5)) AddPayLine(id, key, "PEX1", "Horas extras", CentRoundedProduct(Rate::Percent(10), salary));
    if (Chance(0.3)) AddPayLine(id, key, "PEX2", "Gratificação", Money::FromReais(Between(20, 150)));

    const Money employer = CentRoundedProduct(Rate::Percent(12), salary);
    folha_.Row()
        .Set("ID_DOM", Value::Int(id))
        .Set("MES", Value::Text(key))
        .Set("LEGENDA", Value::Text("DPRV"))
        .Set("DESCRICAO", Value::Text("INSS"))
        .Set("VALOR", Value::Cash(inss))
        .Set("PARAM1", Value::Int(0))
        .Set("BASE", Value::Cash(salary))
        .Set("INSSTOTAL", Value::Real(static_cast<double>((inss + employer).Scaled()) /
                                      Money::kScale));
    if (Chance(0.6)) {
        AddPayLine(id, key, "DIRP", "IRRF", Money::FromCents(Between(100, 9000)), 0,
                   salary - inss);
    }
    if (absences > 0) {
        AddPayLine(id, key, "DFLT", "Faltas", CentRoundedQuotient(salary * absences, 30),
                   absences);
    }
    if (month % 4 == 0) {
        const Money advance = CentRoundedProduct(Rate::Percent(40), salary);
        AddOccurrence(id, EncodeDate(year, month, 15), EncodeDate(year, month, 15), 80,
                      "Adiantamento salarial", advance);
        AddPayLine(id, key, "DADS", "Adiantamento salarial", advance);
    }
    AddPayLine(id, key, "DVTR", "Vale transporte", CentRoundedProduct(Rate::Percent(6), salary));
    if (Chance(0.9)) AddPayLine(id, key, "DSND", "Mensalidade sindical", CentRoundedProduct(Rate::Percent(1), salary));
    if (Chance(0.5)) AddPayLine(id, key, "DEX1", "Empréstimo", Money::FromReais(Between(50, 300)));
    if (Chance(0.3)) AddPayLine(id, key, "DEX2", "Farmácia", Money::FromCents(Between(1000, 20000)));
}

std::int32_t DemoMaker::AddVacation(int id, int year, Money salary, int& startMonth)
{
    startMonth = Between(1, 12);
    const bool abono = Chance(0.3);
    const bool advance13 = Chance(0.2);
    const int days = abono ? 20 : 30;
    const DateTime start = EncodeDate(year, startMonth, Between(1, 10));
    const Money pay = CentRoundedQuotient(salary * days, 30);
    const Money third = CentRoundedQuotient(pay, 3);
    const Money sold = abono ? CentRoundedQuotient(salary * 10, 30) : Money();
    const Money inss = CentRoundedProduct(Rate::Percent(8), pay + third);
    const Money advance = advance13 ? CentRoundedQuotient(salary, 2) : Money();
    ferias_.Row()
        .Set("ID_DOM", Value::Int(id))
        .Set("PER_AQUIS", Value::Int(year - kFirstYear))
        .Set("DATAINI", Value::Date(start))
        .Set("DIAS", Value::Int(days))
        .Set("COM_ABONO", Value::Text(abono ? "S" : "N"))
        .Set("DIAS_ABONO", Value::Int(abono ? 10 : 0))
        .Set("SALARIO", Value::Cash(salary))
        .Set("COM_AD13", Value::Text(advance13 ? "S" : "N"))
        .Set("DIAS_FALTA", Value::Int(Between(0, 4)))
        .Set("SEM_INSS", Value::Text("N"))
        .Set("COM_FALTAS", Value::Text("N"))
        .Set("ADIANT13", Value::Cash(advance))
        .Set("FERIAS", Value::Cash(pay))
        .Set("DOBRO", Value::Cash(Money()))
        .Set("ABONO", Value::Cash(sold))
        .Set("UMTERCO", Value::Cash(third))
        .Set("INSS", Value::Cash(inss))
        .Set("BASEINSS", Value::Cash(pay + third))
        .Set("BASEIRPF", Value::Cash(pay + third - inss))
        .Set("IRPF", Value::Cash(Money()))
        .Set("DESCONTOS", Value::Cash(inss))
        .Set("LIQUIDO", Value::Cash(pay + third + sold + advance - inss));
    const std::int32_t key = ferias_.LastKey();
    AddOccurrence(id, start, start + days - 1, 91, "Férias", Money(), key);
    return advance13 ? key : 0;
}

void DemoMaker::AddThirteenth(int id, int year, Money salary, bool withVacation,
                              std::int32_t vacationId)
{
    const Money half = CentRoundedQuotient(salary, 2);
    const Money inss = CentRoundedProduct(Rate::Percent(8), salary);
    decterc_.Row()
        .Set("ID_DOM", Value::Int(id))
        .Set("ANO", Value::Int(year))
        .Set("DATA_PARC1", Value::Date(EncodeDate(year, 11, 30)))
        .Set("VALOR_PARC1", Value::Cash(half))
        .Set("EM_FERIAS", Value::Text(withVacation ? "S" : "N"))
        .Set("ID_FERIAS", withVacation ? Value::Int(vacationId) : Value())
        .Set("DATA_PARC2", Value::Date(EncodeDate(year, 12, 20)))
        .Set("LIQUIDO", Value::Cash(salary - inss))
        .Set("BRUTO", Value::Cash(salary))
        .Set("VALOR_PARC2", Value::Cash(salary - half - inss))
        .Set("INSS", Value::Cash(inss))
        .Set("SEM_INSS1", Value::Text("N"))
        .Set("SEM_INSS2", Value::Text("N"))
        .Set("IRRF", Value::Cash(Money()))
        .Set("FGTS_PARC1", Value::Cash(CentRoundedProduct(Rate::Percent(8), half)))
        .Set("FGTS_PARC2", Value::Cash(CentRoundedProduct(Rate::Percent(8), salary - half)))
        .Set("INSS_PAT", Value::Cash(CentRoundedProduct(Rate::Percent(12), salary)));
}

void DemoMaker::AddEmployee(int id)
{
    const bool female = Chance(0.9);
    dom_.Row()
        .Set("NOME", Value::Text(PersonName()))
        .Set("SEXO", Value::Text(female ? "FEMININO" : "MASCULINO"))
        .Set("NAC", Value::Text("BRASILEIRA"))
        .Set("ESTCIVIL", Value::Text(Chance(0.5) ? "SOLTEIRA" : "CASADA"))
        .Set("CTPS", Value::Text(Digits(6)))
        .Set("CTPS_SERIE", Value::Text(Digits(3)))
        .Set("CTPS_UF", Value::Text("SP"))
        .Set("CPF", Value::Text(ValidCPF()))
        .Set("ENDERECO", Value::Text(std::string(kStreets[Between(0, kStreets.size() - 1)]) +
                                     ", " + std::to_string(Between(1, 2000))))
        .Set("BAIRRO", Value::Text("CENTRO"))
        .Set("CIDADE", Value::Text("SÃO PAULO"))
        .Set("NUM_DEP", Value::Int(Between(0, 3)))
        .Set("UF", Value::Text("SP"))
        .Set("PIS_PASEP", Value::Text(ValidNIT()))
        .Set("DATANASC", Value::Date(EncodeDate(Between(1940, 1962), Between(1, 12), Between(1, 28))))
        .Set("CEP", Value::Text(Digits(8)))
        .Set("NOME_MAE", Value::Text(PersonName()))
        .Set("NIT", Value::Text(ValidNIT()));

    Money salary = Money::FromCents(Between(60000, 150000));
    const DateTime admission = EncodeDate(kFirstYear, 1, Between(1, 10));
    contrato_.Row()
        .Set("ID_DOM", Value::Int(id))
        .Set("SALARIO", Value::Cash(salary))
        .Set("ADMISSAO", Value::Date(admission))
        .Set("EXPERIENCIA", Value::Text("S"))
        .Set("COM_FGTS", Value::Text(Chance(0.5) ? "S" : "N"))
        .Set("DATA_FGTS", Value::Date(admission))
        .Set("DIASEXP", Value::Int(90))
        .Set("PRAZO", Value::Text("45 + 45 dias"))
        .Set("TIPOESTAB", Value::Text("RESIDÊNCIA"))
        .Set("CARGO", Value::Text(female ? "EMPREGADA DOMÉSTICA" : "CASEIRO"))
        .Set("CIDADE", Value::Text("SÃO PAULO"));

    for (int year = kFirstYear; year < kFirstYear + kYears; ++year) {
        if (year > kFirstYear) {
            salary = salary + CentRoundedProduct(Rate::FromScaled(Between(30, 80) * (Rate::kScale / 1000)), salary);
            AddOccurrence(id, EncodeDate(year, 1, 1), EncodeDate(year, 1, 1), 70,
                          "Alteração salarial", salary);
        }
        int vacationMonth = 0;
        std::int32_t advanceVacation = 0;
        if (year > kFirstYear) advanceVacation = AddVacation(id, year, salary, vacationMonth);
        for (int month = 1; month <= 12; ++month) {
            AddMonth(id, year, month, salary, month == vacationMonth);
        }
        AddThirteenth(id, year, salary, advanceVacation != 0, advanceVacation);
    }
}

DemoDataResult DemoMaker::Make(const std::filesystem::path& folder)
{
    DemoDataResult result;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        result.errors.push_back(folder.string() + ": não foi possível criar a pasta: "
                                + SystemErrorText(error));
        return result;
    }
    AddEmployer();
    for (int id = 1; id <= employees_; ++id) AddEmployee(id);

    for (const TableBuilder* table : {&folha_, &emp_, &dom_, &contrato_, &ferias_, &decterc_,
                                      &rescisao_, &ocorrencias_, &ponto_}) {
        table->WriteTo(folder, result.errors);
    }
    result.counts = {dom_.Rows(), folha_.Rows(), ferias_.Rows(), decterc_.Rows(),
                     ocorrencias_.Rows(), ponto_.Rows()};
    return result;
}

}  // namespace

DemoDataResult MakeDemoData(const std::filesystem::path& folder, std::uint32_t seed,
                            int employees)
{
    return DemoMaker(seed, employees).Make(folder);
}

}  // namespace kelvora
