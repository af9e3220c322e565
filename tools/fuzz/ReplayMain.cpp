// A main for the fuzz targets without libFuzzer: runs the target once on each file named on the
// command line (or on standard input when none is named). The ordinary build compiles every
// target with it, so a target that no longer compiles breaks the build; it also replays an input
// a fuzzer found, under any compiler.
//
//   fuzz_<name>_replay --rate FILE...
// runs the target on the files over and over for about two seconds of processor time (each file
// read once) and prints the inputs it took a second, the figure a fuzzer's speed depends on: per
// second of processor time, which other work on the machine does not change, and per second of
// the clock, which counts the waits for the disk too.

#include <chrono>
#include <ctime>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

int RunOn(const std::string& bytes)
{
    return LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::optional<std::string> ReadInput(const char* name)
{
    std::ifstream in(name, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", name);
        return std::nullopt;
    }
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int PrintRate(const std::vector<std::string>& inputs)
{
    const std::clock_t start = std::clock();
    const auto wallStart = std::chrono::steady_clock::now();
    long runs = 0;
    double seconds = 0;
    while (seconds < 2.0) {
        for (const std::string& bytes : inputs) RunOn(bytes);
        runs += static_cast<long>(inputs.size());
        seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("%ld inputs: %.0f a second of processor time, %.0f a second of the clock\n", runs,
                runs / seconds, runs / wall);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        const std::string bytes((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
        return RunOn(bytes);
    }
    const bool rate = std::strcmp(argv[1], "--rate") == 0;
    std::vector<std::string> inputs;
    for (int i = rate ? 2 : 1; i < argc; ++i) {
        const std::optional<std::string> bytes = ReadInput(argv[i]);
        if (!bytes) return 2;
        if (!rate) RunOn(*bytes);
        else inputs.push_back(*bytes);
    }
    if (rate) {
        if (inputs.empty()) {
            std::fprintf(stderr, "usage: %s --rate FILE...\n", argv[0]);
            return 2;
        }
        return PrintRate(inputs);
    }
    return 0;
}
