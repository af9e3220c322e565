// The pay window's month on a large data folder (the demo data: 50 employees, 30 years, about
// 550 000 days of time record): what selecting a month computes, with and without the reading of
// the month's time record, and what a change of a field computes (the taxes alone).
//
//   PayMonthBench [--benchmark options]
//   KELVORA_DEMO_DATA=<folder>      reuses (or fills, when it has no Folha.xml) that folder

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/AppContext.h"
#include "common/Clock.h"
#include "data/DemoData.h"
#include "maintenance/CollectedMessages.h"
#include "payroll/PayMonth.h"
#include "payroll/PaySheetStore.h"
#include "payroll/PayTaxes.h"

using namespace kelvora;

namespace {

std::filesystem::path gFolder;
std::filesystem::path gUserFolder;
constexpr int kEmployee = 25;

struct OpenFolder {
    SystemClock clock;
    CollectedMessages messages;
    std::unique_ptr<AppContext> context;

    OpenFolder()
    {
        AppPaths paths;
        paths.appDir = KELVORA_SOURCE_DIR "/install";
        paths.userDir = gUserFolder;
        paths.dataDirOverride = gFolder;
        paths.configurationFile = gUserFolder / "kelvora.ini";
        context = std::make_unique<AppContext>(paths, clock, messages);
        if (!context->Start()) {
            context.reset();
            return;
        }
        (void)context->DM.ReadDeferredTables();  // as once the main window is up
        context->selection.CurrentEmployee = kEmployee;
        context->selection.PositionCurrentRows();
    }
};

// The month as the window selects it: prepared, its stored sheet, its taxes; with the time
// record read (`withRecord`) or not (the pay before the record existed).
void SelectMonth(benchmark::State& state, bool withRecord)
{
    OpenFolder folder;
    if (!folder.context) {
        state.SkipWithError("the data folder did not open");
        return;
    }
    AppContext& context = *folder.context;
    if (withRecord) (void)context.DM.tblPONTO.Data();  // the first month read the file
    int month = 0;
    for (auto _ : state) {
        PayMonth m = PrepareMonth(context, 2000 + month / 12, month % 12 + 1);
        if (withRecord) ReadMonthWorkTime(context, m);
        StoredPaySheet sheet = LoadPaySheet(context, m.key);
        benchmark::DoNotOptimize(CalculateTaxes(context, m, sheet.lines, sheet.deductINSS, false).irpf);
        month = (month + 1) % 120;
    }
}

void SelectMonthBefore(benchmark::State& state) { SelectMonth(state, false); }
void SelectMonthWithRecord(benchmark::State& state) { SelectMonth(state, true); }

// A change of a field: the taxes of the month shown, the record already read.
void RecalculateTaxes(benchmark::State& state)
{
    OpenFolder folder;
    if (!folder.context) {
        state.SkipWithError("the data folder did not open");
        return;
    }
    AppContext& context = *folder.context;
    PayMonth m = PrepareMonth(context, 2005, 6);
    ReadMonthWorkTime(context, m);
    StoredPaySheet sheet = LoadPaySheet(context, m.key);
    if (m.workTime.empty()) state.SkipWithError("the month has no time record");
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculateTaxes(context, m, sheet.lines, sheet.deductINSS, false).irpf);
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    char pattern[] = "/tmp/kelvora-paybench-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    gUserFolder = pattern;
    if (const char* given = std::getenv("KELVORA_DEMO_DATA")) {
        gFolder = given;
    } else {
        gFolder = gUserFolder / "dados";
    }
    if (!std::filesystem::exists(gFolder / "Folha.xml")) {
        const DemoDataResult demo = MakeDemoData(gFolder, 20110705, 50);
        if (!demo.errors.empty()) {
            std::fprintf(stderr, "%s\n", demo.errors.front().c_str());
            return 1;
        }
        std::printf("Demo data in %s: %zu days of time record\n", gFolder.c_str(), demo.counts.timeRecordDays);
    }
    benchmark::RegisterBenchmark("SelectMonthBefore", SelectMonthBefore)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SelectMonthWithRecord", SelectMonthWithRecord)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RecalculateTaxes", RecalculateTaxes)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(gUserFolder);
    return 0;
}
