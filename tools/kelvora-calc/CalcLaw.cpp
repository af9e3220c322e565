#include "CalcLaw.h"

#include "common/ConfiguredRates.h"
#include "common/Formats.h"
#include "common/TaxTablesLoader.h"

namespace kelvora::calc {

CalcLaw::CalcLaw(std::filesystem::path confFolder, Messages& messages)
    : conf_(std::move(confFolder)), messages_(messages)
{
    std::vector<TaxTableProblem> problems;
    law_ = Legislation::Load(conf_, problems);
    ShowOnce(problems);
}

TaxTables CalcLaw::Tables(int year, int month) const
{
    TaxTables tables;
    ShowOnce(LoadTaxTables(CompetenceKey(year, month), conf_, tables, messages_).problems);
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
