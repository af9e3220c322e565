#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/DateTime.h"
#include "common/Money.h"
#include "documents/DocumentLines.h"
#include "documents/TemplatePaths.h"

namespace kelvora {

class DocumentService;
class TDM;

// One month of the year as its stored pay sheet has it (money in reais).
struct IncomeStatementMonth {
    bool sheetStored = false;  // the sheet of the month exists
    bool inContract = false;   // the contract ran in the month (from the admission to the termination)
    bool termination = false;  // the month of the termination: its figures come from it
    Money income;              // PSAL + PDFR + PATM - DFLT and the working-time rows (credits
                               // less debits): the taxable remuneration
    Money inss;                // DPRV: the employee's INSS withheld
    Money irrf;                // DIRP: the income tax withheld
    Money familyAllowance;     // PSFM: the salário-família paid (exempt)
};

// The employee's yearly income statement ("Comprovante de Rendimentos Pagos e de Imposto sobre a
// Renda Retido na Fonte") of calendar year `year`, from the stored pay sheets, vacations and
// thirteenth salary, and the termination's amounts when the contract ended in the year (a
// termination ends the months looked at). Money in reais.
struct IncomeStatement {
    int year = 0;
    int dependants = 0;                       // NUM_DEP of the employee
    std::array<IncomeStatementMonth, 13> months{};  // [1..12]
    std::vector<int> monthsWithoutSheet;      // contract months up to today without a stored sheet

    // 3. Taxable income.
    Money monthlyIncome;      // the months' remuneration
    Money vacationIncome;     // vacation pay begun in the year: days, double pay and the third
    Money officialPension;    // the employee's INSS withheld (months and vacations)
    Money irrfWithheld;       // the income tax withheld (months and vacations)
    // 4. Exempt income.
    Money familyAllowance;    // salário-família
    Money abonoPecuniario;    // the vacation days sold (abono) of vacations begun in the year
    Money indemnities;        // the termination's indemnities: notice and vacations paid with their
                              // third, the broken contract's and the stability's indemnity
    // 5. Income taxed at source alone.
    Money thirteenth;         // the thirteenth salary of the year (gross)
    Money thirteenthINSS;     // its INSS
    Money thirteenthIRRF;     // its income tax

    Money TaxableIncome() const { return monthlyIncome + vacationIncome; }
    Money ExemptIncome() const { return familyAllowance + abonoPecuniario + indemnities; }
};

// What a termination in the year adds to the statement, sorted as the income tax sorts it.
struct TerminationIncome {
    DateTime separation = 0;
    Money taxable;             // the salary balance less the absences
    Money inss;                // its INSS
    Money irrf;                // its income tax
    Money familyAllowance;     // the salário-família of the month
    Money indemnities;         // exempt (Lei 7.713 art. 6 V; vacations paid at termination, STJ Súmula 386)
    Money thirteenth;          // the whole thirteenth of the year, the notice's twelfths included
    Money thirteenthINSS;      // its whole INSS (what the instalments withheld included)
    Money thirteenthIRRF;      // its whole income tax
};

// Adds the termination to `statement` of its year: the separation month is covered by it (no
// missing sheet), its thirteenth is the year's whole thirteenth (it already counts the instalments
// paid). A termination of another year changes nothing.
void AddTerminationIncome(IncomeStatement& statement, const TerminationIncome& termination);

// Reads the statement of employee `employeeId` for `year` from the tables of `dm`; `today` ends
// the months looked at for a missing sheet.
IncomeStatement BuildIncomeStatement(const TDM& dm, int employeeId, int year, DateTime today);

// The warning for the months without a stored sheet, or empty when none is missing:
// "Atenção: não há contracheque salvo para 03/2025 e 04/2025; os valores desses meses não entram
// no comprovante."
std::string MissingSheetsWarning(const IncomeStatement& statement);

// The statement's figures as "field;value" lines (values "1234,56"), for the command line.
std::vector<std::pair<std::string, std::string>> IncomeStatementFields(const IncomeStatement& statement);

// The document: "{Ano}", "{AnoExercicio}", the amounts "{Rend}", "{Prev}", "{IRRF}", "{SalFam}",
// "{Abono}", "{Indenizacoes}", "{Isentos}", "{Decimo}", "{DecimoINSS}", "{DecimoIRRF}", "{Dependentes}",
// "{Aviso}" (the warning, or empty), "{Meses}" (the months' table rows) and "{DataEmissao}".
inline constexpr const char* kIncomeStatementCode = "INFORME";
void FillIncomeStatement(DocumentLines& lines, const IncomeStatement& statement, DateTime today);

// The filler of kIncomeStatementCode for `statement`, computed before the document is asked for.
void RegisterIncomeStatementFiller(DocumentService& documents, IncomeStatement statement, DateTime today);

}  // namespace kelvora
