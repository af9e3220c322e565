#include "app/MonthLaw.h"

#include <system_error>

#include "app/AppContext.h"
#include "common/Formats.h"
#include "common/TaxTablesLoader.h"

namespace kelvora {

namespace {

// Size and modification time of each file the calculations read: a change of any gives a new state.
std::string FilesState(const AppPaths& paths)
{
    std::string state;
    for (const char* name : {kINSSTableFile, kIRPFTableFile, kLegislationFile}) {
        std::error_code error;
        const std::filesystem::path file = paths.ConfFile(name);
        const auto size = std::filesystem::file_size(file, error);
        const auto time = std::filesystem::last_write_time(file, error);
        state += file.string() + ":" + std::to_string(error ? 0 : size) + ":"
                 + std::to_string(error ? 0 : time.time_since_epoch().count()) + ";";
    }
    return state;
}

// Shows the plain messages of the tax-table loader once per change of the files, like the problems.
class OnceMessages : public Messages {
public:
    OnceMessages(AppContext& context) : context_(context) {}
    void ShowMsg(const std::string& text) override { if (First(text)) context_.messages.ShowMsg(text); }
    int AskMsg(const std::string& text, const std::string& buttons) override
    {
        return context_.messages.AskMsg(text, buttons);
    }
    void PlainMessage(const std::string& text) override
    {
        if (First(text)) context_.messages.PlainMessage(text);
    }

private:
    bool First(const std::string& text)
    {
        return context_.fileNotices.FirstTime(context_.Paths(), text);
    }
    AppContext& context_;
};

}  // namespace

Legislation LoadLegislation(AppContext& context)
{
    std::vector<TaxTableProblem> problems;
    Legislation law = Legislation::LoadFile(context.Paths().ConfFile(kLegislationFile), problems);
    OnceMessages messages(context);
    for (const TaxTableProblem& problem : problems) messages.ShowMsg(problem.Text());
    return law;
}

bool FileNotices::FirstTime(const AppPaths& paths, const std::string& text)
{
    return shown_.insert({FilesState(paths), text}).second;
}

MonthLaw ReadMonthLaw(AppContext& context, int year, int month)
{
    MonthLaw law;
    OnceMessages messages(context);
    const TaxTablesLoadResult result =
        LoadTaxTableFiles(CompetenceKey(year, month), context.Paths().ConfFile(kIRPFTableFile),
                          context.Paths().ConfFile(kINSSTableFile), law.tables, messages);
    for (const TaxTableProblem& problem : result.problems) messages.ShowMsg(problem.Text());
    law.keyAccepted = result.keyAccepted;
    law.rules = LoadLegislation(context).ForMonth(year, month, context.rates);
    return law;
}

LawRules LoadLawAt(AppContext& context, DateTime day)
{
    return LoadLegislation(context).AtDate(day, context.rates);
}

}  // namespace kelvora
