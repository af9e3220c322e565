#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kelvora {

// The page set-up of printed documents, kept in the configuration file's section "PageSetup"
// with the names and text forms the browser's own store used: margins in inches with a decimal
// point ("0.50"), header and footer as texts (empty = none). A missing value reads as empty.
struct PageSetupValues {
    std::string header;        // printed at the top of each page; empty = none
    std::string footer;        // printed at the bottom of each page; empty = none
    std::string marginBottom;  // inches, "0.50"; empty = not set
    std::string marginTop;
    std::string marginLeft;
    std::string marginRight;
    bool operator==(const PageSetupValues&) const = default;
};

inline constexpr std::string_view kPageSetupSection = "PageSetup";

// What documents are printed with: no header or footer, half an inch above and below, 0.4 inch
// at the sides.
PageSetupValues PrintingPageSetup();

struct PageMarginsInches {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool operator==(const PageMarginsInches&) const = default;
};

// The margins as numbers of inches ("0.50" or "0,50"); an empty or unreadable margin is 0.
PageMarginsInches MarginsInInches(const PageSetupValues& values);

struct PrintOutcome {
    bool restored = true;  // the file holds the values found before the print
    std::string error;     // the last write that failed, for the user; empty = none
};

// Prints with the printing set-up in the store: reads and keeps the six values, writes the
// printing values, calls `print` with them (it shows the page set-up and print dialogs and
// prints), then writes back the kept values, so the store is as before (a value that was missing
// is then present and empty). When the printing values cannot be written the print still runs
// with them; `restored` says whether the file ended as it was before.
PrintOutcome PrintWithPageSetup(const std::filesystem::path& configurationFile,
                                const std::function<void(const PageSetupValues&)>& print);

}  // namespace kelvora
