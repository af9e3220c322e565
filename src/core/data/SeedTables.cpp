#include "data/SeedTables.h"

#include <system_error>

#include "common/SystemErrorText.h"
#include "data/TableDefinitions.h"
#include "data/TableFile.h"

namespace kelvora {

std::vector<TableError> WriteSeedTables(const std::filesystem::path& folder,
                                        const AtomicFileWriter& writer)
{
    std::vector<TableError> errors;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        errors.push_back({folder.string(), 0, "não foi possível criar a pasta: " + SystemErrorText(error)});
        return errors;
    }
    for (const TableDefinition* definition : SeedTableDefinitions()) {
        const Table empty = Table::WithFields(definition->fields);
        if (auto failure = WriteTableFile(empty, folder / definition->fileName, writer)) {
            errors.push_back(*failure);
        }
    }
    return errors;
}

}  // namespace kelvora
