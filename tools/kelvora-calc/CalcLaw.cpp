#include "CalcLaw.h"

#include "common/ConfiguredRates.h"
#include "common/Formats.h"
#include "common/TaxTablesLoader.h"

namespace kelvora::calc {

CalcLaw::CalcLaw(AppPaths paths, Messages& messages)
    : paths_(std::move(paths)), messages_(messages)
{
    std::vector<TaxTableProblem> problems;
    law_ = Legislation::LoadFile(paths_.ConfFile(kLegislationFile), problems);
    ShowOnce(problems);
}

TaxTables CalcLaw::Tables(int year, int month) const
{
    TaxTables tables;
    ShowOnce(LoadTaxTableFiles(CompetenceKey(year, month), paths_.ConfFile(kIRPFTableFile),
                               paths_.ConfFile(kINSSTableFile), tables, messages_).problems);
    return tables;
}

LawRules CalcLaw::Rules(int year, int month) const
{
    return law_.ForMonth(year, month, ConfiguredRates());
}

void CalcLaw::ShowOnce(const std::vector<TaxTableProblem>& problems) const
{
    for (const TaxTableProblem& problem : problems) {
        if (shown_.insert(problem.Text()).second) messages_.ShowMsg(problem.Text());
    }
}

}  // namespace kelvora::calc
