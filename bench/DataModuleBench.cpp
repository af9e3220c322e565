// The data module on a large data folder (50 employees, 30 years of pay sheets, about 150 000
// pay lines), side by side with pugixml's bare work on the same files in the same run:
//   - opening all ten cursors  vs  pugixml parsing the same ten file reads;
//   - writing tblFOLHA (SaveTable)  vs  pugixml saving the parsed Folha.xml, bare and through
//     the same atomic write (temporary file, fsync, rename).
// The ratios are printed at the end. Aim: both within 2x of pugixml's bare work.
//
// Two settings, because on a virtual machine memory new to a process costs more than the work
// done in it (a page fault each 4 KB), and what a benchmark inherits from the ones before it
// would otherwise decide its figure:
//   - in this process, memory once taken is kept (see KeepFreedMemory): every benchmark after
//     its first iteration measures its own work, whatever ran before it;
//   - "FreshProcess" pairs run each iteration in a new process, as the program's start-up does:
//     the work and the memory it first takes from the system.
//
//   DataModuleBench [--benchmark options]
//   KELVORA_DEMO_DATA=<folder>      reuses (or fills, when it has no Folha.xml) that folder
//   KELVORA_BENCH_EMPLOYEES=<n>     a smaller or larger demo folder than 50 employees

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <pugixml.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/Clock.h"
#include "common/Messages.h"
#include "data/DemoData.h"
#include "worktime/VariablePayGathering.h"
#include "data/TDM.h"
#include "data/TableDefinitions.h"
#include "data/TableFile.h"
#include "maintenance/CollectedMessages.h"
#include "worktime/EmployeeWorkTime.h"

using namespace kelvora;

namespace {

std::filesystem::path gFolder;

// Any message during a measurement is a fault of the set-up: it is counted and reported.
using QuietMessages = CollectedMessages;

// The files the ten cursors read, in module order (two of them twice).
std::vector<std::filesystem::path> CursorFiles()
{
    std::vector<std::filesystem::path> files;
    for (const TableDefinition& definition : CursorDefinitions()) {
        files.push_back(gFolder / definition.fileName);
    }
    return files;
}

void OpenCursors(benchmark::State& state, bool asTheProgramStarts)
{
    const SystemClock clock;
    for (auto _ : state) {
        QuietMessages messages;
        auto dm = std::make_unique<TDM>(gFolder, gFolder / "seed", messages, clock);
        dm->ReadLargeTablesOnDemand(asTheProgramStarts);
        if (!dm->OpenAll() || !messages.texts.empty()) {
            state.SkipWithError(messages.texts.empty() ? "OpenAll failed" : messages.texts[0].c_str());
            break;
        }
        if (!asTheProgramStarts) benchmark::DoNotOptimize(dm->tblFOLHA.RecordCount());
        state.PauseTiming();
        dm.reset();
        state.ResumeTiming();
    }
}

// Every table read whole.
void OpenAllCursors(benchmark::State& state) { OpenCursors(state, false); }
// As the program's start opens them: the pay lines and the occurrences left to be read when the
// main window is up.
void OpenCursorsAtStart(benchmark::State& state) { OpenCursors(state, true); }

// The time record (a row per day: about 550 000) is read the first time a window needs a month of
// it. The first month costs the reading of the whole file; every later one a pass over its rows.
std::unique_ptr<TDM> OpenAtStart(QuietMessages& messages, const Clock& clock)
{
    auto dm = std::make_unique<TDM>(gFolder, gFolder / "seed", messages, clock);
    dm->ReadLargeTablesOnDemand(true);
    if (!dm->OpenAll() || !messages.texts.empty()) return nullptr;
    return dm;
}

void TimeRecordFirstMonth(benchmark::State& state)
{
    const SystemClock clock;
    for (auto _ : state) {
        state.PauseTiming();
        QuietMessages messages;
        auto dm = OpenAtStart(messages, clock);
        if (!dm) {
            state.SkipWithError("OpenAll failed");
            break;
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(WorkTimeOfMonth(*dm, 25, Money::FromReais(1000), 2005, 6).hours.worked);
        state.PauseTiming();
        dm.reset();
        state.ResumeTiming();
    }
}

// The module opened as at the start, its time record then read; null (and the benchmark skipped)
// when it did not open.
std::unique_ptr<TDM> OpenWithTimeRecordRead(benchmark::State& state, QuietMessages& messages, const Clock& clock)
{
    auto dm = OpenAtStart(messages, clock);
    if (!dm) {
        state.SkipWithError("OpenAll failed");
        return nullptr;
    }
    (void)dm->tblPONTO.Data();
    return dm;
}

void TimeRecordNextMonth(benchmark::State& state)
{
    const SystemClock clock;
    QuietMessages messages;
    auto dm = OpenWithTimeRecordRead(state, messages, clock);
    if (!dm) return;
    int month = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            WorkTimeOfMonth(*dm, 25, Money::FromReais(1000), 1990 + month / 12, month % 12 + 1).hours.worked);
        month = (month + 1) % 240;
    }
}

// A year's average of variable pay, as a vacation or a thirteenth gathers it: twelve months of one
// employee's record, each with its hour bank replayed.
void VariablePayAverageYear(benchmark::State& state)
{
    const SystemClock clock;
    QuietMessages messages;
    auto dm = OpenWithTimeRecordRead(state, messages, clock);
    if (!dm) return;
    int year = 0;
    for (auto _ : state) {
        const ReferenceMonths months{(1991 + year) * 12, 12, 12};
        benchmark::DoNotOptimize(VariablePayAverageOf(*dm, 25, months, Money::FromReais(1000)).Monthly());
        year = (year + 1) % 19;
    }
}

void PugixmlParsePonto(benchmark::State& state)
{
    for (auto _ : state) {
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_file((gFolder / "Ponto.xml").c_str()));
    }
}

void PugixmlParse(benchmark::State& state, pugi::xml_encoding encoding)
{
    const std::vector<std::filesystem::path> files = CursorFiles();
    for (auto _ : state) {
        std::vector<std::unique_ptr<pugi::xml_document>> documents;
        for (const auto& file : files) {
            documents.push_back(std::make_unique<pugi::xml_document>());
            if (!documents.back()->load_file(file.c_str(), pugi::parse_default, encoding)) {
                state.SkipWithError("pugixml could not parse a file");
                break;
            }
        }
        benchmark::DoNotOptimize(documents.data());
        state.PauseTiming();
        documents.clear();
        state.ResumeTiming();
    }
}

void PugixmlParseAll(benchmark::State& state) { PugixmlParse(state, pugi::encoding_auto); }

// The files are Windows-1252 and name no encoding, so pugixml takes them as UTF-8 and leaves
// accented letters as they are; read as Latin-1 (the same cost as Windows-1252), their text is
// converted, as the program must.
void PugixmlParseAllLatin1(benchmark::State& state) { PugixmlParse(state, pugi::encoding_latin1); }

// ---- the same two, each iteration in a new process ----

// Runs `DataModuleBench --fresh-process <what> <folder>` and gives the seconds the child
// measured for its work alone, or a negative number when it failed.
double InFreshProcess(const char* what)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], 1);
        ::close(pipeEnds[0]);
        ::execl("/proc/self/exe", "DataModuleBench", "--fresh-process", what, gFolder.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    std::string answer;
    char buffer[64];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, got);
    ::close(pipeEnds[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::atof(answer.c_str());
}

// The child's side: does `what` once, prints the seconds it took.
int FreshProcessMain(std::string_view what)
{
    const auto start = std::chrono::steady_clock::now();
    if (what == "open") {
        const SystemClock clock;
        QuietMessages messages;
        TDM dm(gFolder, gFolder / "seed", messages, clock);
        if (!dm.OpenAll() || !messages.texts.empty()) return 1;
        benchmark::DoNotOptimize(dm.tblFOLHA.RecordCount());
        std::printf("%.9f\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        return 0;
    }
    if (what == "pugixml") {
        std::vector<std::unique_ptr<pugi::xml_document>> documents;
        for (const auto& file : CursorFiles()) {
            documents.push_back(std::make_unique<pugi::xml_document>());
            if (!documents.back()->load_file(file.c_str())) return 1;
        }
        benchmark::DoNotOptimize(documents.data());
        std::printf("%.9f\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        return 0;
    }
    return 2;
}

void FreshProcess(benchmark::State& state, const char* what)
{
    for (auto _ : state) {
        const double seconds = InFreshProcess(what);
        if (seconds < 0) {
            state.SkipWithError("the fresh process failed");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void FreshProcessOpenAllCursors(benchmark::State& state) { FreshProcess(state, "open"); }
void FreshProcessPugixmlParseAll(benchmark::State& state) { FreshProcess(state, "pugixml"); }

// Memory freed stays with the process, for the next iteration (glibc would otherwise hand
// large blocks back to the system at once, and take them anew, a page fault at a time).
void KeepFreedMemory()
{
    ::mallopt(M_MMAP_MAX, 0);              // every block comes from the heap
    ::mallopt(M_TRIM_THRESHOLD, INT_MAX);  // and the heap is never trimmed
}

void SaveFolha(benchmark::State& state)
{
    const SystemClock clock;
    QuietMessages messages;
    TDM dm(gFolder, gFolder / "seed", messages, clock);
    if (!dm.OpenAll()) {
        state.SkipWithError("OpenAll failed");
        return;
    }
    for (auto _ : state) {
        if (!dm.SaveTable(dm.tblFOLHA)) {
            state.SkipWithError("SaveTable failed");
            break;
        }
    }
}

void PugixmlSaveFolha(benchmark::State& state)
{
    pugi::xml_document document;
    document.load_file((gFolder / "Folha.xml").c_str());
    const auto target = gFolder / "Folha.pugixml.xml";
    for (auto _ : state) {
        if (!document.save_file(target.c_str(), "", pugi::format_raw)) {
            state.SkipWithError("pugixml could not save");
            break;
        }
    }
    std::filesystem::remove(target);
}

void PugixmlSaveFolhaAtomic(benchmark::State& state)
{
    pugi::xml_document document;
    document.load_file((gFolder / "Folha.xml").c_str());
    const auto target = gFolder / "Folha.pugixml.xml";
    const AtomicFileWriter writer;
    for (auto _ : state) {
        std::ostringstream bytes;
        document.save(bytes, "", pugi::format_raw);
        if (writer.Write(target, bytes.str())) {
            state.SkipWithError("atomic write failed");
            break;
        }
    }
    std::filesystem::remove(target);
}

// Where the time goes: the engine's reader and serializer alone, against pugixml's.
void ReadFolhaTable(benchmark::State& state)
{
    for (auto _ : state) {
        TableReadResult read = ReadTableFile(gFolder / "Folha.xml");
        benchmark::DoNotOptimize(read.table.rows.size());
        state.PauseTiming();
        read = TableReadResult();
        state.ResumeTiming();
    }
}

// The same read through a cursor put in "ID_DOM;MES" order, as the data module opens it.
void OpenFolhaCursor(benchmark::State& state)
{
    for (auto _ : state) {
        auto cursor = std::make_unique<Cursor>("tblFOLHA");
        cursor->SetFileName(gFolder / "Folha.xml");
        cursor->DefineFields(FindTableDefinition("tblFOLHA")->fields);
        cursor->SetIndexFieldNames("ID_DOM;MES");
        if (!cursor->Open()) {
            state.SkipWithError("Open failed");
            break;
        }
        state.PauseTiming();
        cursor.reset();
        state.ResumeTiming();
    }
}

void PugixmlParseFolha(benchmark::State& state)
{
    for (auto _ : state) {
        auto document = std::make_unique<pugi::xml_document>();
        document->load_file((gFolder / "Folha.xml").c_str());
        benchmark::DoNotOptimize(document.get());
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
}

void FolhaToBytes(benchmark::State& state)
{
    const TableReadResult read = ReadTableFile(gFolder / "Folha.xml");
    for (auto _ : state) {
        std::optional<std::string> bytes = TableToBytes(read.table);
        benchmark::DoNotOptimize(bytes->size());
    }
}

void PugixmlFolhaToBytes(benchmark::State& state)
{
    pugi::xml_document document;
    document.load_file((gFolder / "Folha.xml").c_str());
    for (auto _ : state) {
        std::ostringstream bytes;
        document.save(bytes, "", pugi::format_raw);
        benchmark::DoNotOptimize(bytes.str().size());
    }
}

// Keeps the mean real time per iteration of every benchmark, for the ratios: the "mean"
// aggregate when repetitions are asked for, else the average of its runs.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Iteration) {
                runs_[name].first += seconds;
                runs_[name].second += 1;
            } else if (run.aggregate_name == "mean") {
                means_[name] = seconds;
            }
        }
    }

    std::optional<double> Mean(const std::string& name) const
    {
        if (const auto mean = means_.find(name); mean != means_.end()) return mean->second;
        if (const auto run = runs_.find(name); run != runs_.end())
            return run->second.first / run->second.second;
        return std::nullopt;
    }

private:
    std::map<std::string, double> means_;
    std::map<std::string, std::pair<double, int>> runs_;  // sum of seconds, count
};

void PrintRatio(const RatioReporter& reporter, const char* label, const char* ours,
                const char* reference)
{
    const std::optional<double> a = reporter.Mean(ours);
    const std::optional<double> b = reporter.Mean(reference);
    if (!a || !b) return;
    std::printf("%-58s %9.1f ms / %9.1f ms = %5.2fx\n", label, *a * 1e3, *b * 1e3, *a / *b);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string_view(argv[1]) == "--fresh-process") {
        gFolder = argv[3];
        return FreshProcessMain(argv[2]);
    }
    benchmark::Initialize(&argc, argv);

    std::string made;
    if (const char* given = std::getenv("KELVORA_DEMO_DATA")) {
        gFolder = given;
    } else {
        char pattern[] = "/tmp/kelvora-bench-XXXXXX";
        if (!mkdtemp(pattern)) return 1;
        gFolder = pattern;
        made = pattern;
    }
    if (!std::filesystem::exists(gFolder / "Folha.xml")) {
        const char* employees = std::getenv("KELVORA_BENCH_EMPLOYEES");
        const DemoDataResult demo =
            MakeDemoData(gFolder, 20110705, employees ? std::atoi(employees) : 50);
        if (!demo.errors.empty()) {
            std::fprintf(stderr, "%s\n", demo.errors.front().c_str());
            return 1;
        }
        std::printf("Demo data in %s: %zu employees, %zu pay lines, %zu vacations, "
                    "%zu thirteenth salaries, %zu occurrences, %zu days of time record\n",
                    gFolder.c_str(), demo.counts.employees, demo.counts.payLines,
                    demo.counts.vacations, demo.counts.thirteenth, demo.counts.occurrences,
                    demo.counts.timeRecordDays);
    }

    KeepFreedMemory();
    benchmark::RegisterBenchmark("OpenAllCursors", OpenAllCursors)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("OpenCursorsAtStart", OpenCursorsAtStart)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PugixmlParseAll", PugixmlParseAll)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PugixmlParseAllLatin1", PugixmlParseAllLatin1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("TimeRecordFirstMonth", TimeRecordFirstMonth)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("TimeRecordNextMonth", TimeRecordNextMonth)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("VariablePayAverageYear", VariablePayAverageYear)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PugixmlParsePonto", PugixmlParsePonto)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SaveFolha", SaveFolha)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PugixmlSaveFolha", PugixmlSaveFolha)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PugixmlSaveFolhaAtomic", PugixmlSaveFolhaAtomic)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReadFolhaTable", ReadFolhaTable)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("OpenFolhaCursor", OpenFolhaCursor)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PugixmlParseFolha", PugixmlParseFolha)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FolhaToBytes", FolhaToBytes)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PugixmlFolhaToBytes", PugixmlFolhaToBytes)
        ->Unit(benchmark::kMillisecond);

    benchmark::RegisterBenchmark("FreshProcessOpenAllCursors", FreshProcessOpenAllCursors)
        ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
    benchmark::RegisterBenchmark("FreshProcessPugixmlParseAll", FreshProcessPugixmlParseAll)
        ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nRatios (ours / pugixml, mean real time per iteration; aim: 2x or less)\n");
    PrintRatio(reporter, "open all ten cursors / parse the same ten files", "OpenAllCursors",
               "PugixmlParseAll");
    PrintRatio(reporter, "open all ten cursors / parse them, text read as Latin-1", "OpenAllCursors",
               "PugixmlParseAllLatin1");
    PrintRatio(reporter, "open as the start does / parse all ten, Latin-1 (aim: 1,0x)", "OpenCursorsAtStart",
               "PugixmlParseAllLatin1");
    PrintRatio(reporter, "write tblFOLHA / bare pugixml save", "SaveFolha", "PugixmlSaveFolha");
    PrintRatio(reporter, "write tblFOLHA / pugixml save with the same atomic write",
               "SaveFolha", "PugixmlSaveFolhaAtomic");
    PrintRatio(reporter, "read Folha.xml into a table / parse it", "ReadFolhaTable",
               "PugixmlParseFolha");
    PrintRatio(reporter, "open tblFOLHA in its order / parse Folha.xml", "OpenFolhaCursor",
               "PugixmlParseFolha");
    PrintRatio(reporter, "Folha table to bytes / pugixml save to memory", "FolhaToBytes",
               "PugixmlFolhaToBytes");
    PrintRatio(reporter, "open all ten cursors / parse them, each in a new process",
               "FreshProcessOpenAllCursors", "FreshProcessPugixmlParseAll");

    if (!made.empty()) std::filesystem::remove_all(made);
    return 0;
}
