// A cursor opened on demand reads its file the first time anything of its rows is asked for, and
// then behaves as if it had been opened in full.

#include <gtest/gtest.h>

#include <functional>

#include "common/DateTime.h"
#include "data/Cursor.h"
#include "data/TableFile.h"
#include "support/TempFolder.h"

namespace kelvora {
namespace {

std::vector<FieldDef> PayLineFields()
{
    return {FieldDef::Autoinc("ID"), FieldDef::Integer("ID_DOM"), FieldDef::Text("MES", 7),
            FieldDef::MoneyField("VALOR")};
}

// Rows (ID_DOM, MES), in this stored order, with keys 1, 2, 3...
Table PayLines(const std::vector<std::pair<int, std::string>>& rows)
{
    Table table = Table::WithFields(PayLineFields());
    int key = 1;
    for (const auto& [employee, month] : rows)
        table.rows.push_back({Value::Int(key++), Value::Int(employee), Value::Text(month), Value()});
    table.autoIncValue = key;
    return table;
}

class CursorOnDemand : public ::testing::Test {
protected:
    test::TempFolder temp;
    std::filesystem::path file = temp.Path() / "Folha.xml";
    Cursor cursor{"tblFOLHA"};

    void SetUp() override
    {
        ASSERT_FALSE(WriteTableFile(PayLines({{3, "2011-02"}, {1, "2011-01"}, {3, "2011-01"}}), file));
        cursor.SetFileName(file);
        cursor.DefineFields(PayLineFields());
    }

    std::vector<int> Keys()
    {
        std::vector<int> keys;
        for (cursor.First(); !cursor.Eof(); cursor.Next()) keys.push_back(cursor.AsInteger("ID"));
        return keys;
    }
};

TEST_F(CursorOnDemand, TheFileIsReadAtTheFirstQuestionNotAtTheOpening)
{
    ASSERT_TRUE(cursor.OpenOnDemand().ok());
    EXPECT_TRUE(cursor.Active());
    EXPECT_FALSE(cursor.RowsRead());
    // Going to the first row needs no rows yet: once read, they start there.
    ASSERT_TRUE(cursor.First().ok());
    EXPECT_FALSE(cursor.RowsRead());
    // What the file holds when the rows are first needed is what the cursor shows.
    ASSERT_FALSE(WriteTableFile(PayLines({{7, "2012-05"}, {8, "2012-06"}}), file));
    EXPECT_EQ(cursor.RecordCount(), 2);
    EXPECT_TRUE(cursor.RowsRead());
    EXPECT_TRUE(cursor.Bof());
    EXPECT_EQ(cursor.AsInteger("ID_DOM"), 7);
}

TEST_F(CursorOnDemand, EveryWayOfAskingForTheRowsReadsThem)
{
    const std::vector<std::pair<const char*, std::function<void(Cursor&)>>> questions = {
        {"Data", [](Cursor& c) { EXPECT_EQ(c.Data().rows.size(), 3u); }},
        {"Fields", [](Cursor& c) { EXPECT_EQ(c.Fields().size(), 4u); }},
        {"FieldIndex", [](Cursor& c) { EXPECT_EQ(c.FieldIndex("MES"), 2); }},
        {"GetValue", [](Cursor& c) { EXPECT_EQ(c.AsText("MES"), "2011-02"); }},
        {"IsEmpty", [](Cursor& c) { EXPECT_FALSE(c.IsEmpty()); }},
        {"Eof", [](Cursor& c) { EXPECT_FALSE(c.Eof()); }},
        {"Bof", [](Cursor& c) { EXPECT_TRUE(c.Bof()); }},
        {"RecNo", [](Cursor& c) { EXPECT_EQ(c.RecNo(), 1); }},
        {"Last", [](Cursor& c) { ASSERT_TRUE(c.Last().ok()); EXPECT_EQ(c.AsInteger("ID"), 3); }},
        {"Next", [](Cursor& c) { ASSERT_TRUE(c.Next().ok()); EXPECT_EQ(c.AsInteger("ID"), 2); }},
        {"Locate", [](Cursor& c) { EXPECT_TRUE(c.Locate("ID_DOM;MES", {Value::Int(1), Value::Text("2011-01")})); }},
        {"AutoIncValue", [](Cursor& c) { EXPECT_EQ(c.AutoIncValue(), 4); }},
        {"Edit", [](Cursor& c) { EXPECT_TRUE(c.Edit().ok()); c.Cancel(); }},
        {"Insert", [](Cursor& c) { ASSERT_TRUE(c.Insert().ok()); EXPECT_EQ(c.AsInteger("ID"), 4); c.Cancel(); }},
    };
    for (const auto& [name, ask] : questions) {
        SCOPED_TRACE(name);
        cursor.CloseWithoutSaving();
        ASSERT_TRUE(cursor.OpenOnDemand().ok());
        ask(cursor);
        EXPECT_TRUE(cursor.RowsRead());
        EXPECT_EQ(cursor.RecordCount(), 3);
    }
}

TEST_F(CursorOnDemand, AFilterAndAnOrderSetBeforeTheReadApplyToTheRows)
{
    ASSERT_TRUE(cursor.OpenOnDemand().ok());
    ASSERT_TRUE(cursor.SetIndexFieldNames("ID_DOM;MES").ok());
    ASSERT_TRUE(cursor.SetFilter("ID_DOM = 3").ok());
    EXPECT_FALSE(cursor.RowsRead());
    // A field no table of pay lines has is refused before the read as after it.
    EXPECT_EQ(cursor.SetFilter("SALDO = 1").status, CursorStatus::InvalidFilter);
    EXPECT_EQ(cursor.SetIndexFieldNames("SALDO").status, CursorStatus::InvalidOrder);
    EXPECT_FALSE(cursor.RowsRead());
    EXPECT_EQ(Keys(), (std::vector<int>{3, 1}));
    cursor.SetFiltered(false);
    EXPECT_EQ(Keys(), (std::vector<int>{2, 3, 1}));
}

TEST_F(CursorOnDemand, ClosedOrSavedUnreadTheFileKeepsItsBytes)
{
    const std::string before = test::ReadFileBytes(file);
    ASSERT_TRUE(cursor.OpenOnDemand().ok());
    EXPECT_TRUE(cursor.Save().ok());
    EXPECT_FALSE(cursor.RowsRead());
    EXPECT_TRUE(cursor.Close().ok());
    EXPECT_FALSE(cursor.Active());
    EXPECT_EQ(test::ReadFileBytes(file), before);

    // Read, changed and closed, it writes every row, as a cursor opened in full does.
    ASSERT_TRUE(cursor.OpenOnDemand().ok());
    ASSERT_TRUE(cursor.Insert().ok());
    ASSERT_TRUE(cursor.SetInteger("ID_DOM", 9).ok());
    ASSERT_TRUE(cursor.Post().ok());
    ASSERT_TRUE(cursor.Close().ok());
    const TableReadResult written = ReadTableFile(file);
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(written.table.rows.size(), 4u);
}

TEST_F(CursorOnDemand, AFailedReadClosesTheCursorWithoutWritingAndTellsTheHook)
{
    const std::string damaged = "<?xml version=\"1.0\"?><DATAPACKET><METADATA><FIELDS>";
    std::optional<CursorResult> told;
    cursor.SetRowsReadHook([&](Cursor& read, const CursorResult& outcome) {
        EXPECT_EQ(&read, &cursor);
        told = outcome;
    });
    ASSERT_TRUE(cursor.OpenOnDemand().ok());
    temp.Write("Folha.xml", damaged);
    EXPECT_TRUE(cursor.IsEmpty());
    ASSERT_TRUE(told.has_value());
    EXPECT_EQ(told->status, CursorStatus::ReadFailed);
    EXPECT_FALSE(cursor.Active());
    EXPECT_EQ(cursor.Insert().status, CursorStatus::NotActive);
    EXPECT_EQ(cursor.Close().status, CursorStatus::Ok);
    EXPECT_EQ(test::ReadFileBytes(file), damaged);

    // A missing file fails at the opening, as Open does.
    std::filesystem::remove(file);
    const CursorResult missing = cursor.OpenOnDemand();
    EXPECT_EQ(missing.status, CursorStatus::ReadFailed);
    EXPECT_FALSE(cursor.Active());
}

}  // namespace
}  // namespace kelvora
