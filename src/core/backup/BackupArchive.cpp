#include "backup/BackupArchive.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>

namespace kelvora {

namespace {

// The largest table the program could meet: the pay lines of 50 employees over 30 years take
// about 40 MB (the demo folder); a household's take a few hundred kilobytes. A larger entry is
// not a table (or is a compressed bomb), and all the tables together stay below the second
// limit, so a hostile archive never writes more than that beside the data folder.
constexpr std::int64_t kLargestTable = std::int64_t{128} << 20;
constexpr std::int64_t kLargestTablesTotal = std::int64_t{256} << 20;

struct ReadCloser {
    void operator()(archive* a) const { archive_read_free(a); }
};
struct WriteCloser {
    void operator()(archive* a) const { archive_write_free(a); }
};
struct EntryFree {
    void operator()(archive_entry* e) const { archive_entry_free(e); }
};

std::string ErrorOf(archive* a, const std::string& what)
{
    const char* reason = archive_error_string(a);
    return what + (reason ? std::string(": ") + reason : std::string());
}

// An archive open for reading: only gzip-compressed tar is taken (the backups are ".tar.gz"; a
// plain tar, which the tar reader would also take, is refused at its first entry by
// ReadNextHeader, so that listing and restoring agree).
std::unique_ptr<archive, ReadCloser> OpenForReading(const std::filesystem::path& file, std::string& error)
{
    std::unique_ptr<archive, ReadCloser> reader(archive_read_new());
    archive_read_support_filter_gzip(reader.get());
    archive_read_support_format_tar(reader.get());
    if (archive_read_open_filename(reader.get(), file.c_str(), 64 * 1024) != ARCHIVE_OK) {
        error = ErrorOf(reader.get(), "não foi possível abrir o arquivo " + file.string());
        return nullptr;
    }
    return reader;
}

// archive_read_next_header, refusing an archive that is not gzip-compressed.
int ReadNextHeader(archive* reader, archive_entry** entry, std::string& error)
{
    const int status = archive_read_next_header(reader, entry);
    if (status == ARCHIVE_OK || status == ARCHIVE_EOF) {
        // The filters from the outermost in; the last is the plain reading of the file.
        if (archive_filter_count(reader) < 2 || archive_filter_code(reader, 0) != ARCHIVE_FILTER_GZIP) {
            error = "o arquivo não é um tar comprimido com gzip (.tar.gz)";
            return ARCHIVE_FATAL;
        }
    }
    return status;
}

ArchiveEntry Describe(archive_entry* entry)
{
    ArchiveEntry described;
    const char* path = archive_entry_pathname(entry);
    described.path = path ? path : "";
    const auto type = archive_entry_filetype(entry);
    described.link = type == AE_IFLNK || archive_entry_hardlink(entry) != nullptr;
    described.regularFile = type == AE_IFREG && !described.link;
    described.directory = type == AE_IFDIR;
    described.size = archive_entry_size(entry);
    return described;
}

bool IsDataFolderEntry(const std::string& path)
{
    return path == "dados" || path == "dados/" || path == "./dados" || path == "./dados/" || path == "./"
           || path == ".";
}

std::optional<std::string> WriteFile(archive* writer, const std::filesystem::path& file, const std::string& stored)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return "não foi possível ler " + file.string();
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return "não foi possível ler " + file.string();
    std::unique_ptr<archive_entry, EntryFree> entry(archive_entry_new());
    archive_entry_set_pathname(entry.get(), stored.c_str());
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), 0644);
    archive_entry_set_size(entry.get(), static_cast<la_int64_t>(bytes.size()));
    std::error_code code;
    const auto changed = std::filesystem::last_write_time(file, code);
    if (!code) {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
            std::chrono::file_clock::to_sys(changed).time_since_epoch());
        archive_entry_set_mtime(entry.get(), static_cast<time_t>(seconds.count()), 0);
    }
    if (archive_write_header(writer, entry.get()) != ARCHIVE_OK) return ErrorOf(writer, "falha ao gravar " + stored);
    if (!bytes.empty() && archive_write_data(writer, bytes.data(), bytes.size()) != static_cast<la_ssize_t>(bytes.size()))
        return ErrorOf(writer, "falha ao gravar " + stored);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> WriteTablesArchive(const std::filesystem::path& target,
                                              const std::filesystem::path& folder,
                                              const std::vector<std::string>& names)
{
    std::unique_ptr<archive, WriteCloser> writer(archive_write_new());
    archive_write_add_filter_gzip(writer.get());
    archive_write_set_format_pax_restricted(writer.get());
    if (archive_write_open_filename(writer.get(), target.c_str()) != ARCHIVE_OK)
        return ErrorOf(writer.get(), "não foi possível criar " + target.string());
    std::unique_ptr<archive_entry, EntryFree> folderEntry(archive_entry_new());
    archive_entry_set_pathname(folderEntry.get(), kArchiveDataFolder);
    archive_entry_set_filetype(folderEntry.get(), AE_IFDIR);
    archive_entry_set_perm(folderEntry.get(), 0755);
    if (archive_write_header(writer.get(), folderEntry.get()) != ARCHIVE_OK)
        return ErrorOf(writer.get(), "falha ao gravar " + target.string());
    for (const std::string& name : names)
        if (auto error = WriteFile(writer.get(), folder / name, kArchiveDataFolder + name)) return error;
    // Closing writes the end of the archive and the gzip trailer: its failure is a failed archive.
    if (archive_write_close(writer.get()) != ARCHIVE_OK)
        return ErrorOf(writer.get(), "falha ao concluir " + target.string());
    return std::nullopt;
}

std::optional<std::string> ListArchive(const std::filesystem::path& file, std::vector<ArchiveEntry>& entries)
{
    entries.clear();
    std::string error;
    auto reader = OpenForReading(file, error);
    if (!reader) return error;
    archive_entry* entry = nullptr;
    int status;
    while ((status = ReadNextHeader(reader.get(), &entry, error)) == ARCHIVE_OK) {
        entries.push_back(Describe(entry));
        archive_read_data_skip(reader.get());
    }
    if (!error.empty()) return error;
    if (status != ARCHIVE_EOF) return ErrorOf(reader.get(), "o arquivo " + file.string() + " está danificado");
    return std::nullopt;
}

std::string TableNameOfEntry(const std::string& path, const std::vector<std::string>& tableNames)
{
    std::string name = path;
    if (name.starts_with("./")) name = name.substr(2);
    if (name.starts_with(kArchiveDataFolder)) name = name.substr(std::string_view(kArchiveDataFolder).size());
    return std::find(tableNames.begin(), tableNames.end(), name) != tableNames.end() ? name : std::string();
}

std::optional<std::string> ExtractTablesArchive(const std::filesystem::path& file,
                                                const std::filesystem::path& destination,
                                                const std::vector<std::string>& tableNames,
                                                const std::vector<std::string>& laterNames)
{
    std::vector<std::string> accepted = tableNames;
    accepted.insert(accepted.end(), laterNames.begin(), laterNames.end());
    std::string error;
    auto reader = OpenForReading(file, error);
    if (!reader) return error;
    std::set<std::string> found;
    archive_entry* entry = nullptr;
    int status;
    std::int64_t written = 0;  // all the tables so far
    while ((status = ReadNextHeader(reader.get(), &entry, error)) == ARCHIVE_OK) {
        const ArchiveEntry described = Describe(entry);
        const std::string& path = described.path;
        if (path.starts_with("/")) return "o arquivo contém um caminho absoluto (" + path + ")";
        if (path == ".." || path.starts_with("../") || path.find("/../") != std::string::npos || path.ends_with("/.."))
            return "o arquivo contém um caminho com \"..\" (" + path + ")";
        if (described.link) return "o arquivo contém um atalho (link): " + path;
        if (described.directory && IsDataFolderEntry(path)) continue;
        if (!described.regularFile) return "o arquivo contém algo que não é uma tabela: " + path;
        const std::string name = TableNameOfEntry(path, accepted);
        if (name.empty()) return "o arquivo contém um arquivo que não é uma tabela do programa: " + path;
        if (!found.insert(name).second) return "a tabela " + name + " aparece duas vezes no arquivo";
        if (described.size < 0 || described.size > kLargestTable) return "a tabela " + name + " é grande demais";
        if (written + described.size > kLargestTablesTotal) return "as tabelas do arquivo são grandes demais";
        std::ofstream out(destination / name, std::ios::binary | std::ios::trunc);
        if (!out) return "não foi possível gravar " + (destination / name).string();
        char buffer[64 * 1024];
        std::int64_t total = 0;
        la_ssize_t got;
        while ((got = archive_read_data(reader.get(), buffer, sizeof buffer)) > 0) {
            total += got;
            written += got;
            // The header's size may lie: the bytes themselves are counted too.
            if (total > kLargestTable) return "a tabela " + name + " é grande demais";
            if (written > kLargestTablesTotal) return "as tabelas do arquivo são grandes demais";
            out.write(buffer, got);
        }
        if (got < 0) return ErrorOf(reader.get(), "o arquivo está danificado (" + name + ")");
        out.close();
        if (!out) return "não foi possível gravar " + (destination / name).string();
    }
    if (!error.empty()) return error;
    if (status != ARCHIVE_EOF) return ErrorOf(reader.get(), "o arquivo está danificado");
    for (const std::string& name : tableNames)
        if (!found.count(name)) return "falta a tabela " + name + " no arquivo";
    return std::nullopt;
}

}  // namespace kelvora
