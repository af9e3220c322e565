// Keys of a rebuilt or replaced table are never given again while other tables still name them.

#include <gtest/gtest.h>

#include "core/data/DataModuleFixture.h"
#include "data/KeyFloor.h"
#include "data/TableFile.h"

using namespace kelvora;
using kelvora::test::ReadFileBytes;

namespace {

// The empty table of `cursorName` with one row per value, holding it in `field`.
Table TableWithRows(const std::string& cursorName, const std::string& field,
                    const std::vector<std::int32_t>& values)
{
    const TableDefinition* definition = FindTableDefinition(cursorName);
    EXPECT_NE(definition, nullptr);
    Table table = Table::WithFields(definition->fields);
    const int column = table.FieldIndex(field);
    const int key = table.AutoincIndex();
    EXPECT_GE(column, 0) << field;
    for (std::int32_t value : values) {
        Row row(table.fields.size());
        // The table's own keys are 1, 2, 3... unless they are the values given.
        if (key >= 0) row[static_cast<std::size_t>(key)] = Value::Int(static_cast<std::int32_t>(table.rows.size()) + 1);
        row[static_cast<std::size_t>(column)] = Value::Int(value);
        table.rows.push_back(row);
    }
    table.SettleAutoIncValue();
    return table;
}

// An employee table with these keys and AUTOINCVALUE, cut off in the middle of its last row.
std::string DamagedEmpregado(const std::vector<std::int32_t>& keys, std::int32_t autoIncValue)
{
    Table table = TableWithRows("tblDOM", "ID", keys);
    table.autoIncValue = autoIncValue;
    const std::string bytes = *TableToBytes(table);
    return bytes.substr(0, bytes.rfind("<ROW") + 12);
}

}  // namespace

class DataModuleKeysTest : public kelvora::test::DataModuleTest {
protected:
    void WriteTable(const std::string& cursorName, const std::string& field,
                    const std::vector<std::int32_t>& values)
    {
        const TableDefinition* definition = FindTableDefinition(cursorName);
        ASSERT_FALSE(WriteTableFile(TableWithRows(cursorName, field, values),
                                    data / definition->fileName));
    }

    // The rows of other tables that still name employees 1 to 3, vacation 5 and employer 2.
    void WriteReferences()
    {
        WriteTable("tblCONTRATO", "ID_DOM", {1, 2});
        WriteTable("tblFOLHA", "ID_DOM", {2, 3, 3});
        WriteTable("tblRESCISAO", "ID_EMP", {2});
        WriteTable("tblOCORRENCIAS", "IDFER", {5});
    }

    // Opens a module on the folder (no question expected), inserts a row in tblDOM and returns
    // the key it got.
    std::int32_t NextEmployeeKey()
    {
        auto dm = OpenModule();
        EXPECT_TRUE(dm->tblDOM.Insert());
        const std::int32_t key = dm->tblDOM.AsInteger("ID");
        dm->tblDOM.Cancel();
        return key;
    }
};

TEST_F(DataModuleKeysTest, ADamagedEmployeeTableRebuiltEmptyGoesOnAboveTheKeysStillNamed)
{
    // The damaged file's own keys and AUTOINCVALUE count too, when they can still be read.
    const struct {
        std::vector<std::int32_t> keys;
        std::int32_t autoIncValue;
        std::int32_t next;
    } cases[] = {
        {{1}, 2, 4},          // the other tables name employees up to 3
        {{1, 2, 7}, 8, 8},    // the damaged file had given keys up to 7
        {{1, 2, 12}, 5, 13},  // a row beyond the stated next key
        {{1}, 40, 40},        // keys given and deleted before the damage
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next);
        WriteReferences();
        WriteData("Empregado.xml", DamagedEmpregado(c.keys, c.autoIncValue));
        {
            messages.Clear();
            messages.QueueAnswer(kAnswerYes);
            auto dm = MakeModule();
            ASSERT_TRUE(dm->OpenAll());
            ASSERT_EQ(messages.Entries().size(), 2u);  // the question and where the file went
            EXPECT_TRUE(dm->tblDOM.IsEmpty());
            EXPECT_EQ(dm->tblDOM.AutoIncValue(), c.next);
        }
        // Kept in the file: the next start gives the same key, without a question.
        messages.Clear();
        const auto written = ReadTableFile(data / "Empregado.xml");
        ASSERT_TRUE(written.ok());
        EXPECT_EQ(written.table.autoIncValue, c.next);
        EXPECT_EQ(NextEmployeeKey(), c.next);
        for (const auto& entry : std::filesystem::directory_iterator(data)) {
            if (entry.path().filename().string().find(".danificado-") != std::string::npos)
                std::filesystem::remove(entry.path());
        }
    }
}

TEST_F(DataModuleKeysTest, ATableReplacedByItsSeedCopyGoesOnAboveTheKeysStillNamed)
{
    // A missing file is replaced by the seed copy before the module opens (the data folder
    // check), or rebuilt by the module: either way the rows that name its keys are still there.
    WriteReferences();
    WriteTable("tblDECTERC", "ID_FERIAS", {6});
    std::filesystem::remove(data / "Empregado.xml");
    std::filesystem::remove(data / "Ferias.xml");
    std::filesystem::remove(data / "Empregador.xml");
    ASSERT_EQ(CopySeedTable(data, seed, "Empregado.xml"), SeedCopyOutcome::Copied);
    messages.QueueAnswer(kAnswerYes);
    messages.QueueAnswer(kAnswerYes);

    auto dm = MakeModule();
    ASSERT_TRUE(dm->OpenAll());

    EXPECT_EQ(dm->tblDOM.AutoIncValue(), 4);
    EXPECT_EQ(dm->tblEMP.AutoIncValue(), 3);
    EXPECT_EQ(dm->tblFERIAS.AutoIncValue(), 7);
    EXPECT_EQ(dm->tblFOLHA.AutoIncValue(), 4);  // its own rows 1 to 3; nothing names them
    ASSERT_TRUE(dm->tblFERIAS.Insert());
    EXPECT_EQ(dm->tblFERIAS.AsInteger("ID"), 7);
}

TEST_F(DataModuleKeysTest, TablesWhoseKeysAreAboveEveryReferenceAreNotRewritten)
{
    WriteTable("tblDOM", "ID", {1, 2, 3});
    WriteTable("tblCONTRATO", "ID_DOM", {1, 3});
    const std::string before = ReadFileBytes(data / "Empregado.xml");
    const auto timeBefore = std::filesystem::last_write_time(data / "Empregado.xml");

    auto dm = OpenModule();

    EXPECT_EQ(dm->tblDOM.AutoIncValue(), 4);
    EXPECT_FALSE(dm->tblDOM.UnsavedChanges());
    EXPECT_EQ(ReadFileBytes(data / "Empregado.xml"), before);
    EXPECT_EQ(std::filesystem::last_write_time(data / "Empregado.xml"), timeBefore);
}

TEST(SalvageNextKey, ReadsWhatIsLeftOfADamagedFile)
{
    const struct {
        const char* text;
        std::optional<std::int32_t> next;
    } cases[] = {
        {R"(<PARAMS AUTOINCVALUE="9"/><ROWDATA><ROW ID="3" NOME="A"/><ROW ID="4)", 9},
        {R"(<PARAMS AUTOINCVALUE="2"/><ROWDATA><ROW ID="3"/><ROW ID="17" NOME=)", 18},
        {R"(<FIELD attrname="ID" fieldtype="i4" SUBTYPE="Autoinc"/><PARAMS/><ROWDATA>)", std::nullopt},
        {R"(<ROW ID_DOM="50" PAID="60" ID="5"/><ROW	ID="6"/>)", 7},
        {R"(<ROW NOME="x ID=" ID="-4"/><ROW ID="99999999999"/>)", std::nullopt},
        {"lixo", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(SalvageNextKey(c.text, "ID"), c.next) << c.text;
}
