#pragma once

#include <string>
#include <vector>

#include "app/ContractRules.h"
#include "common/DateTime.h"
#include "common/IncomeTax.h"
#include "common/Legislation.h"
#include "common/Money.h"
#include "common/TaxTables.h"
#include "payroll/FamilyAllowance.h"
#include "worktime/VariablePayAverage.h"

namespace kelvora {

// ---- inputs -------------------------------------------------------------------------------------

// The stored termination record (tblRESCISAO) as the calculation reads it.
struct TerminationRecord {
    int code = 0;             // final code (termination_code); 0 while no final code is chosen
    DateTime date = 0;        // DATA, date only: the notice date for 11, 21, 91, else the separation; 0 = unset
    bool paidNotice = false;  // COM_AVPREV "S" (12, 22, 92)
    DateTime childBirth = 0;  // 91, 92: the childbirth, expected or real (MOTIVO as dd/mm/yyyy); 0 = not told
};

// What the calculation needs of the contract.
struct TerminationContract {
    DateTime admission = 0;   // date part of ADMISSAO
    ExperienceTerm experience;  // P and Q of PRAZO; all zero without an experience contract
    int dependants = 0;       // IRRF dependants of the employee
    // The FGTS option of the contract (COM_FGTS, DATA_FGTS): before competence 2015-10 FGTS was
    // optional for a household employee. The default is an option taken at the admission.
    std::string comFgts = "S";
    DateTime dataFgts = 0;    // 0 when empty
};

// The dates fixed by the record and the law of the dismissal date, before anything is read from
// the history: the gathering flow reads the salary at `separation` and the vacation periods at
// `vacationPosition`.
struct TerminationDates {
    DateTime noticeDate = 0;       // DATA
    DateTime separation = 0;       // SeparationDate: DATA + 30 days for 11, 21, 91, else DATA
    int noticeDays = 0;            // the whole notice in days (30, or 30 + 3 a year up to 90); 0 without notice
    int workedNoticeDays = 0;      // days worked of it (30 for 11, 21, 91; else 0)
    int paidNoticeDays = 0;        // days of it the employer pays (the whole notice for 12, 92, AC;
                                   // the days beyond the 30 worked for 11, 91); 0 otherwise
    DateTime projectedEnd = 0;     // last day of the notice counted as service (separation when no
                                   // notice is paid); the thirteenth and vacation months run to it
    DateTime vacationPosition = 0; // the date PendingVacation is asked about
};

// The thirteenth-salary instalments of the separation's year paid before the termination (money
// in reais). An instalment the user said was not paid is not here.
struct ThirteenthPaidBefore {
    Money first;                   // first instalment (VALOR_PARC1, or the vacation's ADIANT13); zero when none
    DateTime firstDate = 0;        // its date (the vacation's start when paid with one); 0 when none
    bool firstWithVacation = false;
    Money second;                  // second instalment before its deductions (VALOR_PARC2); zero when none
    DateTime secondDate = 0;       // DATA_PARC2; 0 when none
    Money inssWithheld;            // the thirteenth's INSS recorded with the second instalment
    Money irrfWithheld;            // the thirteenth's IRRF recorded with it
};

// The facts of the history at those dates (the gathering flow reads them from the tables).
struct TerminationHistory {
    Money salary;                  // S: SalaryAtDate(separation), reais
    // The days still owed of each acquisition period complete at the vacation position, oldest
    // first: 30 for a period without a vacation, fewer when part of it was taken or sold (a split
    // vacation). A period fully taken is not here.
    std::vector<int> vestedDays;
    int proportionalMonths = 0;    // M: months of the running period (PendingVacation)
    int proportionalDueDays = 30;  // the days the running period would earn (fewer for part-time)
    int absences = 0;              // F: unjustified absences (60) in the separation month
    Money advances;                // A: salary advances (80) in the separation month, reais
    ThirteenthPaidBefore thirteenthPaid;  // instalments of the separation year's thirteenth already paid
};

// The averages of habitual variable pay at the hour value of the separation (TST Súmula 347; LC
// 150 art. 23 §5 for the notice), each over the months of what it pays. Empty without a time record.
struct TerminationVariablePay {
    VariablePayAverage lastMonths;  // the 12 months before the separation's month (fewer since the
                                    // admission), ÷ their number: the notice and the vacations
    VariablePayAverage year;        // the separation year's months before its month, ÷ their
                                    // number: the thirteenth's twelfths
};

// Everything the pure calculation reads.
struct TerminationInputs {
    TerminationRecord record;
    TerminationContract contract;
    TerminationHistory history;
    TaxTables tables;              // tables of the separation's competence month
    LawRules monthRules;           // law of the separation's competence month (rates, guide)
    TerminationLaw law;            // termination law on the dismissal date (DATA)
    std::vector<FamilyChild> children;  // the employee's children, for the salário-família of the month
    Rate fgtsFineRate = Rate::Percent(40);  // "FGTS_Aliquota_Multa" of the configuration
    DateTime today = 0;            // date only, from the context's clock
    TerminationVariablePay variablePay;
};

// ---- result -------------------------------------------------------------------------------------

// Who receives the 3,2 % indemnity fund (from competence 2015-10) for the reason chosen.
enum class IndemnityFundTo { None, Employee, Employer, HalfEach };

// "empregado", "empregador", "metade" ("" for None): the command line's text.
std::string IndemnityFundKey(IndemnityFundTo to);
// The summary's sentence ("O fundo de 3,2 % (indenização compensatória) fica com o empregado").
std::string IndemnityFundText(IndemnityFundTo to);

// One row of the summary list. Amounts below 0,01 are not listed and do not count in the totals.
struct TerminationRow {
    enum class Kind { Credit, Debit, Totals, Net };
    std::string label;             // without the two leading blanks the list adds
    Kind kind = Kind::Credit;
    Money credit;                  // shown in the credit column; zero when empty
    Money debit;                   // shown in the debit column; zero when empty
    bool bold = false;             // the "Total LÍQUIDO" label
};

// The whole calculation: every amount and month count the window, the documents and the command
// line show. All amounts are reais, cent-rounded; zero when the item does not apply.
struct TerminationResult {
    bool ok = false;               // false: `error` says why and the rows are empty
    std::string error;             // "Condição de erro: Admissão posterior ao afastamento"

    int code = 0;                  // the record's final code
    TerminationDates dates;        // SeparationDate is dates.separation
    DateTime admission = 0;
    Money salary;                  // S
    // S plus the monthly average of variable pay each item is paid on (S without a time record).
    TerminationVariablePay variablePay;
    Money noticeRemuneration;      // S + the last months' average: the notice and the vacations
    Money thirteenthRemuneration;  // S + the year's average: the thirteenth's twelfths

    Money noticePaid;              // "Aviso prévio indenizado" (12, 92: S × days ÷ 30; AC: half; 11, 91: the days beyond 30)
    int balanceDays = 0;           // days of the balance, of a 30-day month (a whole month is 30)
    Money salaryBalance;           // "Saldo de salário"
    int thirteenthMonths = 0;      // a of "Décimo terceiro salário (a/12)"
    Money thirteenth;              // proportional thirteenth
    int thirteenthNoticeMonths = 0;  // twelfths added by the paid notice
    Money thirteenthNotice;        // "Décimo terceiro salário indenizado"
    int duePeriods = 0;            // C: periods with days still owed (vestedDays of the history)
    int vacationDueDays = 0;       // days of the newest of them, paid simply
    int vacationDoubleDays = 0;    // days of the older ones, whose concession has ended: paid double
    Money vacationDue;             // "Férias vencidas" (S when C > 0)
    Money vacationDouble;          // "Férias vencidas em dobro (C − 1)": 2 × (C − 1) × S
    int vacationMonths = 0;        // M (0 when not due, e.g. just cause from 02/06/2015)
    int proportionalDueDays = 30;  // days a whole period earns: M/12 of them are paid (part-time: fewer)
    Money vacationProportional;    // "Férias proporcionais (M/12)"
    Money vacationThird;           // "Um terço constitucional s/ férias": V ÷ 3
    // 91, 92: the pregnant employee's stability runs to five months after the childbirth; what
    // the notice does not cover is indemnified: the salaries, and the thirteenth and vacation
    // twelfths of those months (with the third).
    DateTime stabilityEnd = 0;     // childbirth + 5 months; 0 without a childbirth date
    int stabilityMonths = 0;       // twelfths of the indemnified stretch (a month from its 15th day)
    Money pregnancyIndemnity;      // the salaries from the end of the notice to stabilityEnd
    Money pregnancyThirteenth;     // S × stabilityMonths ÷ 12
    Money pregnancyVacation;       // S × stabilityMonths ÷ 12
    Money pregnancyVacationThird;  // pregnancyVacation ÷ 3
    // The salário-família of the separation month, proportional to its days of contract: a credit
    // outside every base, deducted from the month's DAE.
    FamilyAllowance familyAllowance;
    int contractBreakDays = 0;     // b of the broken experience contract
    Money contractBreakCredit;     // 60: b × S ÷ 60
    Money contractBreakDebit;      // 50: b × S ÷ 60
    int absences = 0;
    Money absenceDiscount;         // "Faltas no mês (F)": F × S ÷ 30
    Money advances;                // "Adiantamentos de salário"
    Money inssBase;                // balance − absences, lowered to the table's ceiling
    Money inssSalary;              // "INSS sobre salário"
    Money inssThirteenthBase;
    Money inssThirteenth;          // "INSS sobre décimo terceiro"
    Money employerInssSalary;      // employer's rate × inssBase
    Money employerInssThirteenth;  // employer's rate × inssThirteenthBase
    Money gilratSalary;            // GILRAT on the same bases; zero before 2015-10
    Money gilratThirteenth;
    IncomeTaxResult irrfSalaryTax; // the salary's tax, step by step (base = balance − its INSS)
    Money irrfSalary;              // "IRRF - Salário"
    IncomeTaxResult irrfThirteenthTax;  // the thirteenth's tax, step by step (as the thirteenth window's)
    Money irrfThirteenth;          // "IRRF - Décimo terceiro"
    Money irrfVacation;            // always zero: vacations paid at termination are indemnities
    Money irrfTotal;
    Money thirteenthAdvance;       // "Desconto adiantamento décimo terceiro": the first instalment paid
    Money thirteenthSecondPaid;    // "Desconto 2ª parcela do décimo terceiro": the second instalment paid
    DateTime thirteenthFirstDate = 0;   // their dates (0 when not paid)
    DateTime thirteenthSecondDate = 0;
    Money thirteenthInssWhole;     // the INSS of the whole thirteenth, before the part already withheld
    Money thirteenthIrrfWhole;     // its IRRF, before the part already withheld
    Money thirteenthDeposited;     // of the instalments paid, what a monthly guide before the
                                   // separation's month already carried to the FGTS
    Money noticeDiscount;          // 22: "Desconto do aviso prévio indenizado" := S
    Money totalCredits;
    Money totalDebits;
    Money net;                     // totalCredits − totalDebits (may be negative)

    bool valuesMayChange = false;  // the yellow note: separation after today with code 11 or 21
    DateTime paymentDeadline = 0;  // "Prazo legal para o pagamento:"
    std::string paymentDeadlineText;  // " Até o dia dd/mm/yyyy (Seg) "

    bool gpsEnabled = false;       // INSS parts sum above 0
    bool darfEnabled = false;      // total IRRF above 0
    bool grfcEnabled = false;      // FGTS termination guide: 11, 12, 60, 91, 92 and AC; every reason
                                   // from competence 2015-10, when the FGTS is owed in every case
    bool singleGuide = false;      // separation month is in the single-guide (DAE) era: the INSS and
                                   // IRRF go in the month's DAE and FGTS in the termination DAE
    IndemnityFundTo indemnityFund = IndemnityFundTo::None;  // None before competence 2015-10
    Rate fgtsFineRate;             // the 40 % fine (half in the agreement) where it still applies:
                                   // only on deposits before 2015-10; zero when the reason owes none
    DateTime fineOnlyOnDepositsBefore = 0;  // the fine covers only the optional deposits of the
                                   // competences before this month (2015-10); 0: all deposits
    bool fgtsDue = true;           // the contract deposits FGTS in the separation's month (its option
                                   // before 2015-10, always from then)
    bool optionalDepositsUnderFine = false;  // the contract had opted into FGTS before
                                   // fineOnlyOnDepositsBefore: the fine on those deposits is still owed
    DateTime grfcEarliestOption = 0;  // the termination guide prints no option date before it
    bool unemploymentInsurance = false;  // the reason lets the employee claim it (not the agreement)

    std::vector<TerminationRow> rows;  // the summary list, totals and net last
};

// The dates of the record under the law of its dismissal date (SeparationDate, notice days,
// projection). Pure.
TerminationDates PlanTermination(const TerminationRecord& record, DateTime admission, const TerminationLaw& law);

// The termination, steps 1 to 20, from its inputs alone. Pure: callable from a test.
TerminationResult CalculateTermination(const TerminationInputs& inputs);

}  // namespace kelvora
