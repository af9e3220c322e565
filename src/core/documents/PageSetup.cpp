#include "documents/PageSetup.h"

#include <array>
#include <utility>

#include "app/ConfigurationFile.h"

namespace kelvora {

namespace {

// The six values with their names in the store, in the order they are written.
std::array<std::pair<std::string_view, std::string*>, 6> Named(PageSetupValues& values)
{
    return {{{"Header", &values.header},
             {"Footer", &values.footer},
             {"margin_bottom", &values.marginBottom},
             {"margin_top", &values.marginTop},
             {"margin_left", &values.marginLeft},
             {"margin_right", &values.marginRight}}};
}

PageSetupValues Read(const ConfigurationFile& configuration)
{
    PageSetupValues values;
    for (auto& [name, value] : Named(values))
        *value = configuration.ReadString(kPageSetupSection, name);
    return values;
}

// Writes all six even after a failure, so as much as possible is in place; returns the first error.
std::string Write(ConfigurationFile& configuration, PageSetupValues values)
{
    std::string firstError;
    for (auto& [name, value] : Named(values)) {
        const FileWriteResult written = configuration.WriteString(kPageSetupSection, name, *value);
        if (!written.ok && firstError.empty()) firstError = written.error;
    }
    return firstError;
}

double Inches(const std::string& text)
{
    double value = 0;
    return ParseIniFloat(text, value) ? value : 0;
}

}  // namespace

PageSetupValues PrintingPageSetup()
{
    return PageSetupValues{"", "", "0.50", "0.50", "0.40", "0.40"};
}

PageMarginsInches MarginsInInches(const PageSetupValues& values)
{
    return PageMarginsInches{Inches(values.marginLeft), Inches(values.marginTop),
                             Inches(values.marginRight), Inches(values.marginBottom)};
}

PrintOutcome PrintWithPageSetup(const std::filesystem::path& configurationFile,
                                const std::function<void(const PageSetupValues&)>& print)
{
    ConfigurationFile configuration(configurationFile);
    const PageSetupValues kept = Read(configuration);
    const PageSetupValues printing = PrintingPageSetup();
    PrintOutcome outcome;
    outcome.error = Write(configuration, printing);
    print(printing);
    // Read again: whatever the print wrote meanwhile to other keys stays.
    ConfigurationFile after(configurationFile);
    if (std::string restoreError = Write(after, kept); !restoreError.empty())
        outcome.error = std::move(restoreError);
    outcome.restored = Read(ConfigurationFile(configurationFile)) == kept;
    return outcome;
}

}  // namespace kelvora
