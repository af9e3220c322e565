/*
 * Lists the .xml files directly inside a folder, reads each one as a table, and records either its
 * row and field counts or its read error. CheckLine then turns each result into one line of text.
 * Files are checked in sorted path order. The error's label is cut down to the file name, so an
 * error line names only the file.
 */
#include "data/TableFolderCheck.h"

#include <algorithm>

#include "common/Formats.h"
#include "data/TableFile.h"

namespace kelvora {

namespace {

// Count(1, "registro", "registros") gives "1 registro", Count(12, ...) gives "12 registros", and
// zero takes the plural.
std::string Count(int n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::vector<TableFileCheck> CheckTableFolder(const std::filesystem::path& folder,
                                             std::string* folderError)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // The error_code form does not throw: a folder that cannot be listed yields an empty list and
    // sets folderError.
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        if (folderError) *folderError = "não foi possível ler a pasta " + folder.string();
        return {};
    }
    for (const auto& entry : entries) {
        const std::string extension = LowerCaseText(entry.path().extension().string());
        // A directory named like x.xml is skipped. An entry whose status cannot be read counts as
        // not a directory and is kept.
        if (extension == ".xml" && !entry.is_directory(error)) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());

    std::vector<TableFileCheck> checks;
    for (const auto& file : files) {
        TableFileCheck check;
        check.file = file;
        TableReadResult read = ReadTableFile(file);
        if (read.ok()) {
            check.rows = static_cast<int>(read.table.rows.size());
            check.fields = static_cast<int>(read.table.fields.size());
        } else {
            // ReadTableFile labels its errors with the full path; this cuts the label down to the
            // name.
            read.error->file = file.filename().string();
            check.error = read.error;
        }
        checks.push_back(std::move(check));
    }
    return checks;
}

std::string CheckLine(const TableFileCheck& check)
{
    if (check.error) return "ERRO: " + check.error->Text();
    return check.file.filename().string() + ": " + Count(check.rows, "registro", "registros") + ", "
           + Count(check.fields, "campo", "campos");
}

}  // namespace kelvora
