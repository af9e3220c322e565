#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/ConfiguredRates.h"
#include "common/DateTime.h"
#include "common/Money.h"
#include "common/Rate.h"
#include "common/TaxTablesLoader.h"

namespace kelvora {

// The rules file of the household-employment law, in the configuration folder beside the tax
// tables. Windows-1252 text; "#" starts a comment line. Every other line is one change of the law:
//
//   key | NAME=value | NAME=value ...
//
// The key is the first competence month ("2015-10") or the first date ("2008-06-12") the change
// applies to. Each value holds from its line's key until a later line sets it again: for a month
// (or a date) the value in force is the one of the last line, in the order of the keys, whose key
// is not after it. A line that does not parse (a bad key, an unknown name, a value that cannot be
// read) is reported and never used. The numbers live in the file; the formulas stay in the code.
// Six names came after the first files (FERIAS_ABONO_IRRF, INSS_EMPREGADOR_TETO,
// FERIAS_ENCARGOS_NO_PAGAMENTO, FGTS_MULTA_SO_ANTES_DE, GRFC_OPCAO_MINIMA, CONTROLE_JORNADA): on a
// day no line sets one of them, it holds what the program computed before the file had it (the
// guide of the day, or the date the code held), so an older file computes every month as it did.
inline constexpr const char* kLegislationFile = "Legislacao.dat";

// Which collection guide a month's contributions go in.
enum class CollectionGuide {
    GpsAndDarf,  // INSS by GPS, IRRF by DARF, FGTS by its own guide (until competence 2015-09)
    Dae,         // the household employer's single guide, issued by eSocial (from 2015-10)
};

// Which way a due date that is not a business day moves.
enum class DueDayShift { NextBusinessDay, PreviousBusinessDay };

// The 2026 reduction of the monthly income tax (Lei 15.270/2025), on the monthly taxable income R
// (gross, before deductions): up to `exemptUpTo` the reduction takes the whole tax, at most
// `exemptMaximum`; up to `phaseOutUpTo` it is `constant` − `factor` × R; above, none. Never more
// than the tax.
struct IncomeTaxReduction {
    bool inForce = false;
    Money exemptUpTo;     // reais (5 000,00)
    Money exemptMaximum;  // reais (312,89)
    Money phaseOutUpTo;   // reais (7 350,00)
    Money constant;       // reais (978,62)
    Rate factor;          // a fraction (0,133145)
};

// The termination rules in force on the dismissal date (the record's DATA). The defaults are the
// rules before 13/10/2011.
struct TerminationLaw {
    int noticeDaysPerYear = 0;          // days of notice added per full year of service (3); 0: always 30
    int noticeMaximumDays = 30;         // the notice never passes this many days (90)
    bool justCauseProportionalVacation = true;  // false: no proportional vacation on just cause
    int paymentDays = 0;                // calendar days from the end of the contract to pay, in every
                                        // case; 0: the older deadlines (next business day or tenth day)
    bool agreement = false;             // the mutual agreement (half the paid notice) exists
};

// The salário-família of a competence month (Lei 8.213 arts. 65-68, for household employees from
// competence 2015-10): one quota per eligible child when the month's remuneration is at most
// `limit`; with two bands (until 2019-10), `quota2` when it is above `limit` and at most `limit2`.
// No quota at all when `quota` is zero (months before the domestic employee had the right).
struct FamilyAllowanceLaw {
    Money quota;    // reais per child (2026: 67,54)
    Money limit;    // reais: the remuneration up to which `quota` is due (2026: 1 980,38)
    Money quota2;   // reais: the second band's quota; zero when there is one band
    Money limit2;   // reais: the second band's upper limit; zero when there is one band

    bool InForce() const { return quota > Money(); }
};

// The law in force for one competence month (or date).
struct LawRules {
    Rate employerINSS;            // employer's INSS (12 % in the configuration before 2015-10; 8 %)
    Rate gilrat;                  // accident insurance (GILRAT), on the same capped base; zero before 2015-10
    Rate fgts;                    // FGTS deposit on the whole remuneration
    Rate fgtsIndemnity;           // the indemnity fund (3,2 %) on the FGTS base; zero before 2015-10
    bool fgtsMandatory = false;   // every contract deposits FGTS, whatever its option says
    CollectionGuide guide = CollectionGuide::GpsAndDarf;
    int guideDueDay = 15;         // day of the month after the competence
    int thirteenthGuideDay = 20;  // the thirteenth's INSS guide: day of December of its year under
                                  // the GPS, of the following January under the single guide
    DueDayShift dueDayShift = DueDayShift::NextBusinessDay;
    Money simplifiedDiscount;     // reais: the IRRF simplified monthly discount; zero when none
    IncomeTaxReduction reduction;
    Money minimumWage;            // reais: the national monthly minimum wage; zero when unknown
    int minimumAge = 16;          // years an employee must have at the admission
    TerminationLaw termination;   // read at the dismissal date (LoadLawAt)
    FamilyAllowanceLaw familyAllowance;  // the quotas of the month
    bool abonoIncomeTaxed = true;        // the vacation's abono and its third are income-taxed
                                         // (until 2009-04; read at the vacation's start)
    bool employerBaseCapped = false;     // the employer's INSS and GILRAT run on the employee's
                                         // contribution base, capped at the ceiling (from 2015-10)
    bool vacationChargesWhenPaid = false;  // a vacation's FGTS and the thirteenth's advance paid
                                           // with it go in the guide of the month it is paid, not
                                           // of the month it begins (from 2015-10)
    DateTime fineOnlyOnDepositsBefore = 0;  // the first day of the competence from which the FGTS
                                            // fine no longer runs on the deposits (2015-10); 0: it
                                            // runs on them all
    DateTime grfcEarliestOption = 0;     // the termination guide prints no option date before it
                                         // (01/03/2000); 0: the contract's date as it is
    bool workTimeRecord = false;         // the time record's hours are paid: overtime, night, travel,
                                         // hour bank (LC 150, from 2015-06)

    // Which guide the month's contributions go in; never a stand-in for another rule.
    bool SingleGuide() const { return guide == CollectionGuide::Dae; }
    // The due date of the month's guide for competence `month` of `year`.
    DateTime GuideDueDate(int year, int month) const;
    // The due date of the guide of the INSS of the thirteenth salary of `year` (these must be the
    // rules of December of that year), moved back to a business day.
    DateTime ThirteenthGuideDueDate(int year) const;
};

class Legislation {
public:
    // Reads the file; faults go to `problems` (file kLegislationFile, the line and what is wrong).
    // A missing file leaves no change recorded: every month then has the rules of the
    // configuration and the defaults above, and the problem says so.
    static Legislation Load(const std::filesystem::path& confFolder, std::vector<TaxTableProblem>& problems);
    // The same from the file itself.
    static Legislation LoadFile(const std::filesystem::path& file, std::vector<TaxTableProblem>& problems);
    // From the text of the file (UTF-8), for tests and the update's check.
    static Legislation FromText(const std::string& text, std::vector<TaxTableProblem>& problems);

    // The rules in force on `day`; the configured rates fill what no line has set yet.
    LawRules AtDate(DateTime day, const ConfiguredRates& configured) const;
    // The rules of competence month `month` of `year` (those in force on its first day).
    LawRules ForMonth(int year, int month, const ConfiguredRates& configured) const;

    // Every day on which some value changes, in order.
    std::vector<DateTime> ChangeDays() const;
    // The value of each name set on `day`, numbers in one written form ("8,00" reads "8"), so that
    // two files can be compared by what they give.
    std::map<std::string, std::string> ValuesAt(DateTime day) const;

private:
    // Each name's values by the first day they hold (a month key counts from its first day).
    std::map<std::string, std::map<DateTime, std::string>> changes_;

    const std::string* ValueAt(const std::string& name, DateTime day) const;
    // ValueAt, or for a name the file does not set on `day` what the program did before the
    // file had that name (an older rules file keeps computing as it did).
    std::optional<std::string> ValueOrEarlierRule(const std::string& name, DateTime day) const;
};

}  // namespace kelvora
