#include "data/SchemaUpgrade.h"

#include <fstream>
#include <iterator>

#include "data/TableFile.h"

namespace kelvora {
namespace {

constexpr std::string_view kSemInss =
    R"(<FIELD attrname="SEM_INSS" fieldtype="string" WIDTH="1"/>)";
constexpr std::string_view kSemInss1 =
    R"(<FIELD attrname="SEM_INSS1" fieldtype="string" WIDTH="1"/>)";
constexpr std::string_view kSemInss2 =
    R"(<FIELD attrname="SEM_INSS2" fieldtype="string" WIDTH="1"/>)";
constexpr std::string_view kInssPat =
    R"(<FIELD attrname="INSS_PAT" fieldtype="r8" SUBTYPE="Money"/>)";

// The file's bytes, or empty when it is missing or cannot be read.
std::optional<std::string> ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// The file as it stands when its cursor failed to open: its bytes and its declared fields.
// Empty when it is missing, unreadable or not a table at all; such a file is left as it is.
struct FileAsItStands {
    std::string bytes;
    Table table;
};

std::optional<FileAsItStands> ReadFileAsItStands(const std::filesystem::path& file)
{
    std::optional<std::string> bytes = ReadBytes(file);
    if (!bytes) return std::nullopt;
    TableReadResult read = ReadTableBytes(*bytes, file.string());
    if (!read.ok()) return std::nullopt;
    return FileAsItStands{std::move(*bytes), std::move(read.table)};
}

UpgradeResult Rewrite(Cursor& cursor, const std::string& text, const AtomicFileWriter& writer)
{
    cursor.Close();
    if (auto failure = writer.Write(cursor.FileName(), text)) {
        return {UpgradeOutcome::WriteFailed, *failure};
    }
    cursor.Open();  // a failure here is the opening step's to report
    return {UpgradeOutcome::Upgraded, {}};
}

}  // namespace

std::optional<std::string> InsertAfterDeclaration(std::string_view text, std::string_view anchor,
                                                  std::string_view declarations)
{
    const std::size_t p = text.find(anchor);
    if (p == std::string_view::npos) return std::nullopt;
    const std::size_t q = text.find('>', p);
    if (q == std::string_view::npos) return std::nullopt;
    std::string result;
    result.reserve(text.size() + declarations.size());
    result.append(text.substr(0, q + 1));
    result.append(declarations);
    result.append(text.substr(q + 1));
    return result;
}

UpgradeResult UpgradeFeriasFile(Cursor& tblFERIAS, const AtomicFileWriter& writer)
{
    if (tblFERIAS.Open().ok() && tblFERIAS.HasField("SEM_INSS")) return {};

    const std::optional<FileAsItStands> file = ReadFileAsItStands(tblFERIAS.FileName());
    if (!file) return {UpgradeOutcome::Skipped, {}};
    if (file->table.FieldIndex("SEM_INSS") >= 0) return {UpgradeOutcome::NotNeeded, {}};

    const std::optional<std::string> text =
        InsertAfterDeclaration(file->bytes, "DIAS_FALTA", kSemInss);
    if (!text) return {UpgradeOutcome::Skipped, {}};
    return Rewrite(tblFERIAS, *text, writer);
}

UpgradeResult UpgradeDecimoTerceiroFile(Cursor& tblDECTERC, const AtomicFileWriter& writer)
{
    if (tblDECTERC.Open().ok()) return {};

    const std::optional<FileAsItStands> file = ReadFileAsItStands(tblDECTERC.FileName());
    if (!file) return {UpgradeOutcome::Skipped, {}};
    const bool lacksSemInss1 = file->table.FieldIndex("SEM_INSS1") < 0;
    const bool lacksSemInss2 = file->table.FieldIndex("SEM_INSS2") < 0;
    const bool lacksInssPat = file->table.FieldIndex("INSS_PAT") < 0;
    if (!lacksSemInss2 && !lacksInssPat) return {UpgradeOutcome::NotNeeded, {}};

    std::string declarations;
    if (lacksSemInss1) declarations += kSemInss1;
    if (lacksSemInss2) declarations += kSemInss2;
    if (lacksInssPat) declarations += kInssPat;
    const std::optional<std::string> text =
        InsertAfterDeclaration(file->bytes, "\"INSS\"", declarations);
    if (!text) return {UpgradeOutcome::Skipped, {}};
    return Rewrite(tblDECTERC, *text, writer);
}

}  // namespace kelvora

namespace kelvora {

UpgradeResult AddMissingTable(Cursor& cursor)
{
    std::error_code error;
    if (std::filesystem::exists(cursor.FileName(), error) || error) return {UpgradeOutcome::Current, {}};
    cursor.CreateEmpty();
    const CursorResult saved = cursor.Save();
    if (!saved.ok()) {
        // The cursor stays open on the empty table: the next save tries the file again.
        return {UpgradeOutcome::WriteFailed, saved.fileError ? saved.fileError->Text() : saved.message};
    }
    return {UpgradeOutcome::Upgraded, {}};
}

}  // namespace kelvora
