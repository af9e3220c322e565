// The program's start against a bare Qt window's, in the same run: the wall time from starting
// "kelvora --sair-ao-mostrar" (which ends once its main window is shown) to its end, against the
// same for BareQtWindow, on an empty data folder and on the demo folder (50 employees, about
// 150 000 pay lines). Runs take turns so that all meet the same machine. Aim: 1,2x or less on
// the empty folder, 2x or less on the demo one. A third figure, the bare window holding a line of
// text ("BareQtWindow --texto"), shows what looking up the fonts adds to any window with words.
//
//   StartupBench [runs]            (default 5; the platform is Qt's, e.g. QT_QPA_PLATFORM=offscreen)
//
// The program runs from a copy of the installation folder, with the user's folders (XDG_DATA_HOME,
// XDG_CONFIG_HOME) inside the bench's own temporary folder: the user's data and settings are never
// touched, and the demo tables go where the program reads its data.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/DemoData.h"

namespace {

// Seconds from the start of `program` to its end, or a negative number when it failed.
double TimedRun(const std::filesystem::path& program, const std::vector<std::string>& arguments)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        std::vector<char*> argv;
        std::string name = program.string();
        argv.push_back(name.data());
        std::vector<std::string> copies = arguments;
        for (std::string& argument : copies) argv.push_back(argument.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Means {
    double program = 0;
    double bare = 0;
    double withText = 0;  // the bare window with a line of text
};

// The mean of `runs` turns of each, or nothing when a run failed.
bool Measure(const std::filesystem::path& program, const std::filesystem::path& bare, int runs, Means& mean)
{
    for (int i = 0; i < runs; ++i) {
        const double a = TimedRun(program, {"--sair-ao-mostrar"});
        const double b = TimedRun(bare, {});
        const double c = TimedRun(bare, {"--texto"});
        if (a < 0 || b < 0 || c < 0) return false;
        mean.program += a / runs;
        mean.bare += b / runs;
        mean.withText += c / runs;
    }
    return true;
}

void Print(const char* label, const Means& means)
{
    std::printf("%-44s %8.1f ms / %8.1f ms = %5.2fx   (with text: %6.1f ms, %5.2fx)\n", label,
                means.program * 1e3, means.bare * 1e3, means.program / means.bare, means.withText * 1e3,
                means.program / means.withText);
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    char pattern[] = "/tmp/kelvora-startup-XXXXXX";
    if (!::mkdtemp(pattern)) return 1;
    const std::filesystem::path copy = std::filesystem::path(pattern) / "Kelvora";
    std::error_code code;
    std::filesystem::create_directories(copy);
    for (const auto& entry : std::filesystem::directory_iterator(KELVORA_APPDIR)) {
        if (entry.path().filename() == "dados") continue;  // the installation's data stay out
        std::filesystem::copy(entry.path(), copy / entry.path().filename(),
                              std::filesystem::copy_options::recursive, code);
        if (code) {
            std::fprintf(stderr, "cannot copy %s: %s\n", entry.path().c_str(), code.message().c_str());
            return 1;
        }
    }
    const std::filesystem::path program = copy / "bin" / "kelvora";
    const std::filesystem::path bare = BARE_QT_WINDOW;
    const std::filesystem::path dataHome = std::filesystem::path(pattern) / "xdg";
    ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (std::filesystem::path(pattern) / "xdg-config").c_str(), 1);

    Means empty, demo;
    // The first start lays out the empty data folder from the seed tables: not measured.
    if (TimedRun(program, {"--sair-ao-mostrar"}) < 0 || !Measure(program, bare, runs, empty)) {
        std::fprintf(stderr, "a run failed (empty folder)\n");
        return 1;
    }
    const kelvora::DemoDataResult made = kelvora::MakeDemoData(dataHome / "kelvora" / "dados");
    if (!made.errors.empty()) {
        std::fprintf(stderr, "%s\n", made.errors.front().c_str());
        return 1;
    }
    if (!Measure(program, bare, runs, demo)) {
        std::fprintf(stderr, "a run failed (demo folder)\n");
        return 1;
    }
    std::printf("Start until the main window is shown, mean of %d runs (ours / bare Qt window)\n", runs);
    Print("empty data folder (aim: 1,2x or less)", empty);
    Print("demo folder, 150 000 pay lines (aim: 2x or less)", demo);
    std::filesystem::remove_all(pattern, code);
    return 0;
}
