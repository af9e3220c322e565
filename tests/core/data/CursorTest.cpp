/*
 * Tests Cursor as a dataset over a Table. It covers navigation (Bof, Eof and a 1-based RecNo), the
 * Browse, Insert and Edit states with Post and Cancel, observers and hooks, typed setters and
 * edit-text parsing, a small filter grammar, index ordering and Locate. It also covers persistence
 * through a table file and a replaceable file writer. Occurrences builds tables whose keys run 1,
 * 2, 3... in stored order, and Keys walks the visible view, so most expectations are lists of ID
 * values in display order.
 */
#include <gtest/gtest.h>

#include <optional>

#include "common/DateTime.h"
#include "data/Cursor.h"
#include "data/TableFile.h"
#include "support/TablePrinters.h"
#include "support/TempFolder.h"

namespace kelvora {
namespace {

std::vector<FieldDef> OccurrenceFields()
{
    // Column positions matter to tests that index rows directly: ID 0, ID_DOM 1, DATA 2, TIPO 3,
    // DESCRICAO 4, VALOR 5, MES 6.
    return {FieldDef::Autoinc("ID"), FieldDef::Integer("ID_DOM"), FieldDef::Date("DATA"),
            FieldDef::Integer("TIPO"), FieldDef::Text("DESCRICAO", 10), FieldDef::MoneyField("VALOR"),
            FieldDef::Text("MES", 10)};
}

// Rows: (ID_DOM, DATA day of March 2011, TIPO, MES).
Table Occurrences(const std::vector<std::tuple<int, int, int, std::string>>& rows)
{
    Table table = Table::WithFields(OccurrenceFields());
    int key = 1;
    for (const auto& [dom, day, tipo, mes] : rows) {
        // DESCRICAO and VALOR are left null in every built row.
        table.rows.push_back({Value::Int(key++), Value::Int(dom), Value::Date(EncodeDate(2011, 3, day)),
                              Value::Int(tipo), Value(), Value(), Value::Text(mes)});
    }
    // Stores the next key, one past the last row: two rows give 3.
    table.autoIncValue = key;
    return table;
}

std::vector<int> Keys(Cursor& cursor)
{
    std::vector<int> keys;
    // Keys moves to First itself and leaves the cursor at Eof. First fails when a pending insert
    // or edit cannot be posted, so that failure is reported here.
    EXPECT_TRUE(cursor.First().ok());
    for (; !cursor.Eof(); cursor.Next()) keys.push_back(cursor.AsInteger("ID"));
    return keys;
}

// Records every event as "State:Browse", "Record", "Field:NOME".
struct EventLog {
    std::vector<std::string> events;
    void Attach(Cursor& cursor)
    {
        // The callback captures this, so the EventLog must stay alive as long as the cursor can
        // notify.
        cursor.AddObserver([this](const CursorEvent& event) {
            switch (event.kind) {
            case CursorEventKind::StateChanged: events.push_back(std::string("State:") + StateName(event.state)); break;
            case CursorEventKind::RecordChanged: events.push_back("Record"); break;
            case CursorEventKind::FieldChanged: events.push_back("Field:" + event.field); break;
            }
        });
    }
    // Hands back the events gathered so far and empties the log, so each check sees only what the
    // last call caused.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

using Events = std::vector<std::string>;

TEST(Cursor, ObserversAreToldOfEveryStateAndDataChange)
{
    Cursor cursor("tblOCORRENCIAS");
    EventLog log;
    log.Attach(cursor);
    cursor.OpenTable(Occurrences({{5, 1, 70, "2011-03"}}));
    // Opening reports the state change first, then a record change.
    EXPECT_EQ(log.Take(), (Events{"State:Browse", "Record"}));

    ASSERT_TRUE(cursor.Insert().ok());
    EXPECT_EQ(log.Take(), (Events{"State:Insert", "Record"}));
    ASSERT_TRUE(cursor.SetInteger("ID_DOM", 6).ok());
    EXPECT_EQ(log.Take(), (Events{"Field:ID_DOM"}));
    ASSERT_TRUE(cursor.Post().ok());
    EXPECT_EQ(log.Take(), (Events{"State:Browse", "Record"}));

    ASSERT_TRUE(cursor.Edit().ok());
    // Edit reports only the state; the current row does not change, so there is no Record event.
    EXPECT_EQ(log.Take(), (Events{"State:Edit"}));
    cursor.Cancel();
    EXPECT_EQ(log.Take(), (Events{"State:Browse", "Record"}));

    ASSERT_TRUE(cursor.First().ok());
    EXPECT_EQ(log.Take(), (Events{"Record"}));
    ASSERT_TRUE(cursor.Edit().ok());
    ASSERT_TRUE(cursor.Delete().ok());
    // Delete from Edit goes back to Browse and then moves to another row.
    EXPECT_EQ(log.Take(), (Events{"State:Edit", "State:Browse", "Record"}));

    ASSERT_TRUE(cursor.SetFilter("ID_DOM = 6").ok());
    // A new filter reports only a record change; the state stays Browse.
    EXPECT_EQ(log.Take(), (Events{"Record"}));
    ASSERT_TRUE(cursor.Close().ok());
    EXPECT_EQ(log.Take(), (Events{"State:Inactive", "Record"}));
}

TEST(Cursor, ObserversSeeTheStateAndTheStoredRowWhenTold)
{
    // A window enabling its buttons reads the cursor inside the notification.
    Cursor cursor;
    cursor.OpenTable(Occurrences({}));
    std::vector<std::string> seen;
    const int id = cursor.AddObserver([&](const CursorEvent& event) {
        // Reads the cursor from inside the callback. At the Insert notifications the pending row
        // already makes IsEmpty false while RecordCount is still 0, and at Post's state
        // notification the row is already stored, so the count is 1.
        seen.push_back(std::string(StateName(cursor.State())) + (cursor.IsEmpty() ? " vazio" : " cheio") + " "
                       + std::to_string(cursor.RecordCount()) + (event.kind == CursorEventKind::StateChanged ? " estado" : ""));
    });
    cursor.Insert();
    cursor.SetInteger("ID_DOM", 5);
    cursor.Post();
    cursor.RemoveObserver(id);
    cursor.Delete();
    // Insert gives state and record events, SetInteger one event, and Post state and record
    // events. After RemoveObserver, the Delete adds nothing.
    EXPECT_EQ(seen, (std::vector<std::string>{"Insert cheio 0 estado", "Insert cheio 0", "Insert cheio 0",
                                              "Browse cheio 1 estado", "Browse cheio 1"}));
}

TEST(Cursor, InsertAssignsTheNextKeyAndPostStoresTheRow)
{
    Cursor cursor;
    cursor.OpenTable(Occurrences({{5, 1, 70, "2011-03"}, {5, 2, 80, "2011-03"}}));
    // Rows 1 and 2 exist, so the next key is 3.
    EXPECT_EQ(cursor.AutoIncValue(), 3);
    ASSERT_TRUE(cursor.Append().ok());
    EXPECT_EQ(cursor.State(), CursorState::Insert);
    EXPECT_EQ(cursor.AsInteger("ID"), 3);
    // While inserting, RecNo is 0 because the new row has no place in the view yet.
    EXPECT_EQ(cursor.RecNo(), 0);
    // The key assigned by Append does not count as a user change.
    EXPECT_FALSE(cursor.Modified());
    EXPECT_TRUE(cursor.IsNull("ID_DOM"));
    ASSERT_TRUE(cursor.SetInteger("ID_DOM", 9).ok());
    EXPECT_TRUE(cursor.Modified());
    ASSERT_TRUE(cursor.Post().ok());
    EXPECT_EQ(cursor.State(), CursorState::Browse);
    EXPECT_EQ(cursor.RecordCount(), 3);
    EXPECT_EQ(cursor.AsInteger("ID"), 3);  // the new row is current
    EXPECT_EQ(cursor.AsInteger("ID_DOM"), 9);
    EXPECT_TRUE(cursor.UnsavedChanges());

    // A cancelled insert does not give its key to the next row.
    cursor.Insert();
    // This cancel discards the insert, but its key, 4, is already spent.
    cursor.Cancel();
    EXPECT_EQ(cursor.RecordCount(), 3);
    cursor.Insert();
    // Key 4 went to the insert cancelled above, so this insert gets 5.
    EXPECT_EQ(cursor.AsInteger("ID"), 5);
    cursor.Cancel();
    EXPECT_EQ(cursor.AsInteger("ID"), 3);  // back on the row that was current
}

// After key 3 is deleted and the file reopened, the highest remaining key is 2, yet the next key
// is 4, so the counter is stored with the file rather than derived from the rows.
TEST(Cursor, KeysAreNeverReusedAcrossSaveDeleteAndReopen)
{
    test::TempFolder folder;
    Cursor cursor("tblFERIAS");
    cursor.SetFileName(folder.Path() / "Ferias.xml");
    cursor.DefineFields(OccurrenceFields());
    ASSERT_TRUE(cursor.CreateEmpty().ok());
    for (int i = 0; i < 3; ++i) {
        cursor.Insert();
        cursor.SetInteger("ID_DOM", 1);
        cursor.Post();
    }
    ASSERT_TRUE(cursor.Save().ok());
    ASSERT_TRUE(cursor.Last().ok());
    EXPECT_EQ(cursor.AsInteger("ID"), 3);
    ASSERT_TRUE(cursor.Delete().ok());
    ASSERT_TRUE(cursor.Close().ok());  // writes the deletion
    ASSERT_TRUE(cursor.Open().ok());
    EXPECT_EQ(cursor.RecordCount(), 2);
    cursor.Insert();
    EXPECT_EQ(cursor.AsInteger("ID"), 4);
}

TEST(Cursor, MovingThroughRowsSetsBofAndEof)
{
    Cursor cursor;
    cursor.OpenTable(Occurrences({{1, 1, 70, ""}, {2, 2, 70, ""}, {3, 3, 70, ""}}));
    EXPECT_EQ(Keys(cursor), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(cursor.Eof());
    // Next past the last row sets Eof and leaves RecNo at 3.
    EXPECT_EQ(cursor.RecNo(), 3);
    cursor.Prior();
    cursor.Prior();
    EXPECT_EQ(cursor.RecNo(), 1);
    EXPECT_FALSE(cursor.Bof());
    cursor.Prior();
    // Prior from row 1 sets Bof without moving, so RecNo stays 1.
    EXPECT_TRUE(cursor.Bof());
    EXPECT_EQ(cursor.RecNo(), 1);

    cursor.OpenTable(Occurrences({}));
    EXPECT_TRUE(cursor.IsEmpty());
    EXPECT_TRUE(cursor.Eof());
    EXPECT_TRUE(cursor.Bof());
    // On an empty table, Bof and Eof are both set and RecNo is 0.
    EXPECT_EQ(cursor.RecNo(), 0);
    EXPECT_TRUE(cursor.IsNull("ID"));
    // Edit and Delete need a current row and report NoRecord without one.
    EXPECT_EQ(cursor.Edit().status, CursorStatus::NoRecord);
    EXPECT_EQ(cursor.Delete().status, CursorStatus::NoRecord);
    cursor.Insert();
    EXPECT_FALSE(cursor.IsEmpty());  // a row being inserted counts
}

TEST(Cursor, DeleteRemovesTheCurrentRowAndTheNextBecomesCurrent)
{
    Cursor cursor;
    cursor.OpenTable(Occurrences({{1, 1, 70, ""}, {2, 2, 70, ""}, {3, 3, 70, ""}}));
    cursor.First();
    cursor.Next();
    ASSERT_TRUE(cursor.Delete().ok());
    // Deleting key 2, the middle row, makes key 3 current.
    EXPECT_EQ(cursor.AsInteger("ID"), 3);
    ASSERT_TRUE(cursor.Delete().ok());
    EXPECT_EQ(cursor.AsInteger("ID"), 1);  // the last row went: the one before is current
    while (!cursor.IsEmpty()) ASSERT_TRUE(cursor.Delete().ok());
    EXPECT_EQ(cursor.RecordCount(), 0);
    // Delete while inserting drops the new row only.
    cursor.OpenTable(Occurrences({{1, 1, 70, ""}}));
    cursor.Insert();
    // Delete in Insert state only discards the pending row, so the stored count stays 1.
    ASSERT_TRUE(cursor.Delete().ok());
    EXPECT_EQ(cursor.RecordCount(), 1);
    EXPECT_EQ(cursor.State(), CursorState::Browse);
}

TEST(Cursor, BeforeDeleteHookCanRefuseSilently)
{
    Cursor cursor;
    cursor.OpenTable(Occurrences({{1, 1, 70, ""}, {2, 2, 70, ""}}));
    int asked = 0;
    bool allow = false;
    cursor.SetBeforeDelete([&](Cursor& c) {
        ++asked;
        EXPECT_EQ(c.AsInteger("ID"), 1);  // the hook sees the row about to go
        return allow;
    });
    cursor.First();
    const CursorResult refused = cursor.Delete();
    // A refusal is Aborted with an empty message, so callers have nothing to show, and nothing is
    // marked unsaved.
    EXPECT_EQ(refused.status, CursorStatus::Aborted);
    EXPECT_TRUE(refused.message.empty());
    EXPECT_EQ(cursor.RecordCount(), 2);
    EXPECT_FALSE(cursor.UnsavedChanges());
    allow = true;
    EXPECT_TRUE(cursor.Delete().ok());
    EXPECT_EQ(cursor.RecordCount(), 1);
    // The hook is asked on each attempt: once refused, once allowed.
    EXPECT_EQ(asked, 2);
}

TEST(Cursor, AfterPostHookRunsOnceTheRowIsStored)
{
    test::TempFolder folder;
    Cursor cursor("tblFOLHA");
    cursor.SetFileName(folder.Path() / "Folha.xml");
    cursor.DefineFields(OccurrenceFields());
    ASSERT_TRUE(cursor.CreateEmpty().ok());
    int posts = 0;
    cursor.SetAfterPost([&](Cursor& c) {
        ++posts;
        // The hook runs after the state is back to Browse, so saving from inside it writes the
        // posted row, as the file read below confirms.
        EXPECT_EQ(c.State(), CursorState::Browse);
        EXPECT_TRUE(c.Save().ok());  // the pay lines are written at every post
    });
    cursor.Insert();
    cursor.SetText("DESCRICAO", "Salário");
    ASSERT_TRUE(cursor.Post().ok());
    EXPECT_EQ(posts, 1);
    EXPECT_FALSE(cursor.UnsavedChanges());
    const TableReadResult read = ReadTableFile(folder.Path() / "Folha.xml");
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.table.rows.size(), 1u);
    // Index 4 is DESCRICAO.
    EXPECT_EQ(read.table.rows[0][4], Value::Text("Salário"));
    cursor.Post();  // nothing pending: no second call
    EXPECT_EQ(posts, 1);
}

TEST(Cursor, ValidateHookRefusesAValueAndTheRowStaysInEdit)
{
    Cursor cursor;
    cursor.OpenTable(Occurrences({{1, 1, 70, ""}}));
    std::vector<Value> offered;
    // The hook receives each proposed value. Returning false makes the set Aborted and keeps the
    // previous value.
    cursor.SetValidateHook("DESCRICAO", [&](const Value& value) {
        offered.push_back(value);
        return value.IsNull() || value.AsText() != "ruim";
    });
    cursor.Edit();
    ASSERT_TRUE(cursor.SetText("DESCRICAO", "bom").ok());
    const CursorResult refused = cursor.SetFieldText("DESCRICAO", "ruim");
    EXPECT_EQ(refused.status, CursorStatus::Aborted);
    EXPECT_EQ(cursor.AsText("DESCRICAO"), "bom");
    EXPECT_EQ(cursor.State(), CursorState::Edit);
    ASSERT_TRUE(cursor.SetFieldText("DESCRICAO", "").ok());  // an empty edit is null
    // The refused value and the null from empty text are offered too, so the hook sees every
    // attempt.
    EXPECT_EQ(offered, (std::vector<Value>{Value::Text("bom"), Value::Text("ruim"), Value()}));
}

TEST(Cursor, TextHookGivesTheDisplayTextOfValuesThatAreNotNull)
{
    Cursor cursor;
    cursor.OpenTable(Occurrences({{1, 1, 70, "12345678909"}}));
    cursor.SetTextHook("MES", [](const Value& value) { return "[" + value.AsText() + "]"; });
    EXPECT_EQ(cursor.DisplayText("MES"), "[12345678909]");
    cursor.Edit();
    cursor.SetNull("MES");
    // A null value shows as empty text, not as the hook's bracketed form.
    EXPECT_EQ(cursor.DisplayText("MES"), "");
    // Without a hook: the program's own formats.
    cursor.SetMoney("VALOR", Money::FromCents(123450));
    // 123450 cents is 1234.50. It is shown with a comma decimal, no thousands separator and the
    // trailing zero dropped.
    EXPECT_EQ(cursor.DisplayText("VALOR"), "1234,5");
    EXPECT_EQ(cursor.DisplayText("DATA"), "01/03/2011");
    EXPECT_EQ(cursor.DisplayText("TIPO"), "70");
}

TEST(Cursor, SetValueRefusesWhatTheFieldCannotHold)
{
    Cursor cursor;
    cursor.OpenTable(Occurrences({{1, 1, 70, ""}}));
    // In Browse, every setter is refused with NotEditing.
    EXPECT_EQ(cursor.SetInteger("TIPO", 1).status, CursorStatus::NotEditing);
    cursor.Edit();
    // The autoinc key field cannot be set.
    EXPECT_EQ(cursor.SetInteger("ID", 99).status, CursorStatus::ReadOnlyField);
    EXPECT_EQ(cursor.SetText("TIPO", "70").status, CursorStatus::WrongType);
    EXPECT_EQ(cursor.SetFloat("VALOR", 1.5).status, CursorStatus::WrongType);
    EXPECT_EQ(cursor.SetInteger("NAO_EXISTE", 1).status, CursorStatus::UnknownField);
    // A date in year 10000 is refused as WrongType.
    EXPECT_EQ(cursor.SetDate("DATA", EncodeDate(10000, 1, 1)).status, CursorStatus::WrongType);
    // None of the refused sets marked the row modified.
    EXPECT_FALSE(cursor.Modified());
    ASSERT_TRUE(cursor.SetText("DESCRICAO", "texto longo demais").ok());
    EXPECT_EQ(cursor.AsText("DESCRICAO"), "texto long");  // cut to the width of 10
    ASSERT_TRUE(cursor.SetText("DESCRICAO", "ÁÉÍÓÚÇÃÕÂÊÔ").ok());
    // Eleven accented characters are cut to ten. Each takes two bytes here, so cutting by bytes
    // would keep only five.
    EXPECT_EQ(cursor.AsText("DESCRICAO"), "ÁÉÍÓÚÇÃÕÂÊ");  // characters, not bytes
}

TEST(Cursor, SetFieldTextReadsTheEditFormsOfEachKind)
{
    Cursor cursor;
    cursor.OpenTable(Table::WithFields({FieldDef::Integer("N"), FieldDef::MoneyField("M"),
                                        FieldDef::Date("D"), FieldDef::Float("F"), FieldDef::Text("T", 20)}));
    cursor.Insert();
    struct Case {
        const char* field;
        const char* text;
        Value expected;  // null with ok=false means refused
        bool ok;
    };
    // Money edit text uses "," for decimals and "." only for groups of exactly three digits, with
    // at most four decimals: "0,0001" is one scaled unit, while "12,345678", "1.50" and "15.00,00"
    // are refused. Impossible dates such as 31/02 are refused, integers trim spaces but refuse
    // commas, text keeps its spaces, and empty money becomes null.
    const std::vector<Case> cases = {
        {"N", " 42 ", Value::Int(42), true},
        {"N", "4,2", Value(), false},
        {"M", "1.234,56", Value::Cash(Money::FromCents(123456)), true},
        {"M", "0,0001", Value::Cash(Money::FromScaled(1)), true},
        {"M", "12,345678", Value(), false},
        // "." groups thousands in typed money: never a hundred or a thousand times off.
        {"M", "1.500", Value::Cash(Money::FromReais(1500)), true},
        {"M", "1.234.567", Value::Cash(Money::FromReais(1234567)), true},
        {"M", "1.50", Value(), false},
        {"M", "15.00,00", Value(), false},
        {"D", "05/03/2011", Value::Date(EncodeDate(2011, 3, 5)), true},
        {"D", "31/02/2011", Value(), false},
        {"F", "0,08", Value::Real(0.08), true},
        {"T", " como digitado ", Value::Text(" como digitado "), true},
        {"M", "", Value(), true},
    };
    for (const Case& c : cases) {
        const CursorResult result = cursor.SetFieldText(c.field, c.text);
        EXPECT_EQ(result.ok(), c.ok) << c.field << " " << c.text << ": " << result.message;
        // Every refused text must report InvalidText, not another status.
        if (c.ok) EXPECT_EQ(cursor.GetValue(c.field), c.expected) << c.field << " " << c.text;
        else EXPECT_EQ(result.status, CursorStatus::InvalidText) << c.text;
    }
}

TEST(Cursor, NullIsAllowedInEveryFieldAndRequiredFieldsMustBeFilled)
{
    Cursor cursor;
    Table table = Table::WithFields({FieldDef::Integer("N"), FieldDef::MoneyField("M"), FieldDef::Date("D"),
                                     FieldDef::Float("F"), FieldDef::Text("T", 5)});
    cursor.OpenTable(table);
    cursor.Insert();
    ASSERT_TRUE(cursor.Post().ok());
    // With no defaults in these fields, a posted untouched insert stores nulls in all of them.
    for (const FieldDef& field : cursor.Fields()) EXPECT_TRUE(cursor.IsNull(field.name)) << field.name;

    // Field 4 is T.
    table.fields[4].required = true;
    cursor.OpenTable(table);
    cursor.SetDisplayLabel("T", "Nome");
    cursor.Insert();
    const CursorResult missing = cursor.Post();
    EXPECT_EQ(missing.status, CursorStatus::RequiredMissing);
    // The message uses the display label, not the field name T.
    EXPECT_EQ(missing.message, "O campo Nome precisa ser preenchido.");
    EXPECT_EQ(cursor.State(), CursorState::Insert);
    // A move posts first; when the post fails, the cursor stays where it is.
    EXPECT_EQ(cursor.First().status, CursorStatus::RequiredMissing);
    EXPECT_EQ(cursor.State(), CursorState::Insert);
    cursor.SetText("T", "Ana");
    // Once T is filled, First posts the row and then moves.
    ASSERT_TRUE(cursor.First().ok());
    EXPECT_EQ(cursor.RecordCount(), 1);
}

TEST(Cursor, MarksAndLabelsAreKeptAcrossCloseAndOpen)
{
    test::TempFolder folder;
    Cursor cursor("tblDOM");
    cursor.SetFileName(folder.Path() / "Empregado.xml");
    cursor.DefineFields({FieldDef::Autoinc("ID"), FieldDef::Text("NOME", 60), FieldDef::Text("NIT", 20)});
    ASSERT_TRUE(cursor.CreateEmpty().ok());
    ASSERT_TRUE(cursor.Save().ok());
    // Marks and labels are kept by the cursor across Close and Open. An unmarked field reads 0,
    // and an unlabelled field shows its own name.
    cursor.SetMark("NOME", 10);
    cursor.SetMark("NIT", 20);
    cursor.SetDisplayLabel("NIT", "NIT");
    ASSERT_TRUE(cursor.Close().ok());
    ASSERT_TRUE(cursor.Open().ok());
    EXPECT_EQ(cursor.Mark("NOME"), 10);
    EXPECT_EQ(cursor.Mark("NIT"), 20);
    EXPECT_EQ(cursor.Mark("ID"), 0);
    EXPECT_EQ(cursor.DisplayLabel("NOME"), "NOME");
}

TEST(Cursor, ModifiedFlagAndUnsavedChanges)
{
    test::TempFolder folder;
    Cursor cursor;
    cursor.SetFileName(folder.Path() / "t.xml");
    cursor.OpenTable(Occurrences({{1, 1, 70, ""}}));
    EXPECT_FALSE(cursor.UnsavedChanges());
    cursor.Edit();
    EXPECT_FALSE(cursor.Modified());
    ASSERT_TRUE(cursor.Post().ok());  // posting an unchanged row changes nothing
    EXPECT_FALSE(cursor.UnsavedChanges());
    cursor.Edit();
    cursor.SetInteger("TIPO", 80);
    EXPECT_TRUE(cursor.Modified());
    // Cancel restores TIPO to 70 and clears Modified.
    cursor.Cancel();
    EXPECT_FALSE(cursor.Modified());
    EXPECT_EQ(cursor.AsInteger("TIPO"), 70);
    EXPECT_FALSE(cursor.UnsavedChanges());
    cursor.Edit();
    cursor.SetInteger("TIPO", 80);
    cursor.Post();
    EXPECT_FALSE(cursor.Modified());
    // Post clears Modified but leaves UnsavedChanges set until Save.
    EXPECT_TRUE(cursor.UnsavedChanges());
    ASSERT_TRUE(cursor.Save().ok());
    EXPECT_FALSE(cursor.UnsavedChanges());
}

TEST(Cursor, AcceptsTheFilterFormsOfTheProgram)
{
    Cursor cursor;
    cursor.OpenTable(Occurrences({{5, 1, 70, "2011-03"}, {5, 2, 80, "2011-04"}, {6, 3, 70, "2011-03"},
                                  {5, 4, 70, "2011-03"}}));
    struct Case {
        const char* filter;
        std::vector<int> keys;
    };
    // The accepted grammar is FIELD = literal clauses joined by AND in any letter case, with
    // optional spaces around "=". Text and dd/mm/yyyy dates go in single quotes, and an empty
    // string removes the filter.
    const std::vector<Case> cases = {
        {"ID_DOM = 5", {1, 2, 4}},
        {"ID_DOM = 5 AND MES = '2011-03'", {1, 4}},
        {"ID_DOM = 5 and TIPO = 70", {1, 4}},
        {"ID_DOM=6", {3}},
        {"DATA = '02/03/2011'", {2}},
        {"ID_DOM = 7", {}},
        {"", {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        const CursorResult result = cursor.SetFilter(c.filter);
        ASSERT_TRUE(result.ok()) << c.filter << ": " << result.message;
        EXPECT_EQ(Keys(cursor), c.keys) << c.filter;
        EXPECT_EQ(cursor.IsEmpty(), c.keys.empty());
    }
    cursor.SetFilter("ID_DOM = 5");
    // Turning filtering off keeps the filter text and shows all four rows; turning it back on
    // reapplies it.
    cursor.SetFiltered(false);
    EXPECT_EQ(cursor.RecordCount(), 4);
    cursor.SetFiltered(true);
    EXPECT_EQ(cursor.RecordCount(), 3);
    EXPECT_EQ(cursor.Data().rows.size(), 4u);  // a filter hides rows, it does not drop them
}

TEST(Cursor, RefusesAnyOtherFilterAndKeepsThePreviousOne)
{
    Cursor cursor;
    cursor.OpenTable(Occurrences({{5, 1, 70, "2011-03"}, {6, 2, 70, "2011-03"}}));
    ASSERT_TRUE(cursor.SetFilter("ID_DOM = 5").ok());
    // Each of these breaks the grammar: another operator, OR, a quoted number or an unquoted text,
    // an unknown field, a dangling or missing AND, "==", an open quote, parentheses, AND without
    // spaces, an integer out of range, a decimal for an integer, or NULL.
    for (const char* filter :
         {"ID_DOM > 5", "ID_DOM = 5 OR TIPO = 70", "ID_DOM = '5'", "MES = 2011", "NAO_EXISTE = 1",
          "ID_DOM = 5 AND", "ID_DOM == 5", "ID_DOM = 5 TIPO = 70", "MES = '2011-03", "(ID_DOM = 5)",
          "ID_DOM = 5ANDTIPO = 70", "ID_DOM = 99999999999", "ID_DOM = 1.5", "ID_DOM = NULL"}) {
        const CursorResult result = cursor.SetFilter(filter);
        EXPECT_EQ(result.status, CursorStatus::InvalidFilter) << filter;
        EXPECT_NE(result.message.find("filtro inválido"), std::string::npos) << result.message;
        // A refused filter leaves the previous text and view in place.
        EXPECT_EQ(cursor.Filter(), "ID_DOM = 5");
        EXPECT_EQ(cursor.RecordCount(), 1) << filter;
    }
}

TEST(Cursor, FilterSetBeforeOpenIsAppliedOnOpen)
{
    test::TempFolder folder;
    ASSERT_FALSE(WriteTableFile(Occurrences({{5, 1, 70, ""}, {6, 2, 70, ""}}), folder.Path() / "o.xml"));
    Cursor cursor;
    cursor.SetFileName(folder.Path() / "o.xml");
    // Filter and order are accepted before any fields are known and are applied when Open loads
    // the rows.
    ASSERT_TRUE(cursor.SetFilter("ID_DOM = 6").ok());
    ASSERT_TRUE(cursor.SetIndexFieldNames("ID_DOM;DATA").ok());
    ASSERT_TRUE(cursor.Open().ok());
    EXPECT_EQ(Keys(cursor), (std::vector<int>{2}));
    // A row posted that does not pass the filter leaves the view.
    cursor.Insert();
    cursor.SetInteger("ID_DOM", 5);
    cursor.Post();
    // The new row with ID_DOM 5 is stored, giving three rows, but hidden by ID_DOM = 6.
    EXPECT_EQ(cursor.RecordCount(), 1);
    EXPECT_EQ(cursor.Data().rows.size(), 3u);
}

TEST(Cursor, IndexOrderSortsByTheFieldListAndKeepsTheCurrentRow)
{
    Cursor cursor;
    Table table = Occurrences({{6, 1, 70, ""}, {5, 9, 80, ""}, {5, 9, 21, ""}, {5, 2, 70, ""}});
    // Key 5 has a null DATA.
    table.rows.push_back({Value::Int(5), Value::Int(5), Value(), Value::Int(1), Value(), Value(), Value()});
    cursor.OpenTable(table);
    cursor.Locate("ID", {Value::Int(3)});
    ASSERT_TRUE(cursor.SetIndexFieldNames("ID_DOM;DATA;TIPO").ok());
    EXPECT_EQ(cursor.AsInteger("ID"), 3);
    // The order is ID_DOM, then DATA, then TIPO: 5 (null date), 4 (day 2), 3 (day 9, TIPO 21), 2
    // (day 9, TIPO 80), then 1 (ID_DOM 6).
    EXPECT_EQ(Keys(cursor), (std::vector<int>{5, 4, 3, 2, 1}));  // a null date sorts first
    // An edited row moves to its place and stays current.
    cursor.Locate("ID", {Value::Int(1)});
    cursor.Edit();
    cursor.SetInteger("ID_DOM", 4);
    cursor.Post();
    EXPECT_EQ(cursor.AsInteger("ID"), 1);
    // Moving key 1 to ID_DOM 4 sorts it first, so it stays current at RecNo 1.
    EXPECT_EQ(cursor.RecNo(), 1);
    EXPECT_EQ(cursor.SetIndexFieldNames("ID_DOM;NADA").status, CursorStatus::InvalidOrder);
    // A rejected order keeps the previous field list.
    EXPECT_EQ(cursor.IndexFieldNames(), "ID_DOM;DATA;TIPO");
    ASSERT_TRUE(cursor.SetIndexFieldNames("").ok());
    // An empty order returns to stored order.
    EXPECT_EQ(Keys(cursor), (std::vector<int>{1, 2, 3, 4, 5}));  // stored order
}

TEST(Cursor, PostedRowsTakeTheirPlaceInTheOrderAndTheFilter)
{
    Cursor cursor;
    cursor.OpenTable(Occurrences({{5, 1, 70, "2011-03"}, {5, 2, 70, "2011-01"}, {6, 3, 70, "2011-02"},
                                  {5, 4, 70, "2011-03"}, {5, 5, 70, "2011-02"}}));
    ASSERT_TRUE(cursor.SetIndexFieldNames("ID_DOM;MES").ok());
    ASSERT_TRUE(cursor.SetFilter("ID_DOM = 5").ok());
    EXPECT_EQ(Keys(cursor), (std::vector<int>{2, 5, 1, 4}));
    // Edits the located row, or inserts one when no id is given, then sets ID_DOM and MES (null
    // when absent) and posts.
    const auto post = [&](std::optional<int> id, int dom, std::optional<std::string> mes) {
        if (id) {
            ASSERT_TRUE(cursor.Locate("ID", {Value::Int(*id)}));
            ASSERT_TRUE(cursor.Edit().ok());
        } else {
            ASSERT_TRUE(cursor.Insert().ok());
        }
        cursor.SetInteger("ID_DOM", dom);
        cursor.SetValue("MES", mes ? Value::Text(*mes) : Value());
        ASSERT_TRUE(cursor.Post().ok());
    };
    struct Step {
        std::optional<int> id;  // the row edited; none: a new row
        int dom;
        std::optional<std::string> mes;
        std::vector<int> view;  // the view after the post
        int current;            // the current row after it
    };
    // The view is ordered by ID_DOM then MES under ID_DOM = 5. In step one, key 6 with "2011-02"
    // lands after key 5, which has the same key. The last step's new row gets key 8 because key 7
    // went to step four's hidden insert.
    const std::vector<Step> steps = {
        {std::nullopt, 5, "2011-02", {2, 5, 6, 1, 4}, 6},  // after the rows of the same key
        {4, 5, "2011-01", {2, 4, 5, 6, 1}, 4},             // among equal keys, by stored place
        {1, 6, "2011-03", {2, 4, 5, 6}, 6},                // out of the filter: the last row
        {std::nullopt, 6, "2011-01", {2, 4, 5, 6}, 6},     // not in the filter: nothing moves
        {std::nullopt, 5, std::nullopt, {8, 2, 4, 5, 6}, 8},  // a null key comes first
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        post(steps[i].id, steps[i].dom, steps[i].mes);
        EXPECT_EQ(cursor.AsInteger("ID"), steps[i].current) << "step " << i;
        std::vector<int> view;
        // RecNo is read before the walk and is the 1-based position in the view, hence the minus
        // one.
        const int current = cursor.RecNo();
        for (cursor.First(); !cursor.Eof(); cursor.Next()) view.push_back(cursor.AsInteger("ID"));
        EXPECT_EQ(view, steps[i].view) << "step " << i;
        EXPECT_EQ(view.at(static_cast<std::size_t>(current - 1)), steps[i].current) << "step " << i;
        // The walk left the cursor at Eof; Locate puts it back on the expected row before the next
        // step.
        ASSERT_TRUE(cursor.Locate("ID", {Value::Int(steps[i].current)}));
    }
    ASSERT_TRUE(cursor.SetFilter("").ok());
    // Unfiltered, the ID_DOM 5 rows come first (8 with null MES, then 2, 4, 5, 6), followed by the
    // ID_DOM 6 rows by month: 7, 3, 1.
    EXPECT_EQ(Keys(cursor), (std::vector<int>{8, 2, 4, 5, 6, 7, 3, 1}));
}

TEST(Cursor, LocateFindsTheFirstRowWithEveryKeyValue)
{
    Cursor cursor;
    cursor.OpenTable(Occurrences({{5, 1, 70, "2011-03"}, {5, 2, 70, "2011-04"}, {6, 2, 70, "2011-04"}}));
    // Field names are separated by ";", and there is one value per name, in the same order.
    EXPECT_TRUE(cursor.Locate("ID_DOM;MES", {Value::Int(6), Value::Text("2011-04")}));
    EXPECT_EQ(cursor.AsInteger("ID"), 3);
    EXPECT_TRUE(cursor.Locate("ID_DOM;DATA", {Value::Int(5), Value::Date(EncodeDate(2011, 3, 2))}));
    EXPECT_EQ(cursor.AsInteger("ID"), 2);
    // Not found, unknown field, wrong count, other type: false and the cursor stays.
    EXPECT_FALSE(cursor.Locate("ID_DOM;MES", {Value::Int(6), Value::Text("2011-03")}));
    EXPECT_FALSE(cursor.Locate("ID_DOM;NADA", {Value::Int(5), Value::Int(1)}));
    EXPECT_FALSE(cursor.Locate("ID_DOM;MES", {Value::Int(5)}));
    // A text value never matches an integer field; no conversion is tried.
    EXPECT_FALSE(cursor.Locate("ID_DOM", {Value::Text("5")}));
    EXPECT_EQ(cursor.AsInteger("ID"), 2);
    EXPECT_TRUE(cursor.Locate("VALOR", {Value()}));  // a null matches a null
    EXPECT_EQ(cursor.AsInteger("ID"), 1);
    // Locate sees only the filtered rows.
    cursor.SetFilter("ID_DOM = 6");
    // Key 1 exists but is hidden by the filter.
    EXPECT_FALSE(cursor.Locate("ID", {Value::Int(1)}));
}

TEST(Cursor, ASecondCursorOnTheSameFileSeesWhatWasSavedWhenReopened)
{
    test::TempFolder folder;
    const auto file = folder.Path() / "Ocorrencias.xml";
    ASSERT_FALSE(WriteTableFile(Occurrences({{5, 1, 70, ""}}), file));
    Cursor writer("tblOCORRENCIAS");
    Cursor reader("tblOCR_AUX");
    writer.SetFileName(file);
    reader.SetFileName(file);
    // The reader defines only a subset of the file's fields; extra fields in the file are allowed.
    reader.DefineFields({FieldDef::Integer("ID_DOM"), FieldDef::Date("DATA"), FieldDef::Integer("TIPO")});
    ASSERT_TRUE(writer.Open().ok());
    ASSERT_TRUE(reader.Open().ok());
    writer.Insert();
    writer.SetInteger("ID_DOM", 5);
    writer.SetInteger("TIPO", 91);
    writer.Post();
    // Each cursor holds its own rows, so the writer's post is invisible here.
    EXPECT_EQ(reader.RecordCount(), 1);  // its own copy until reopened
    ASSERT_TRUE(writer.Save().ok());
    ASSERT_TRUE(reader.Close().ok());
    ASSERT_TRUE(reader.Open().ok());
    // After the Save and a reopen, the reader sees both rows.
    EXPECT_EQ(reader.RecordCount(), 2);
    EXPECT_TRUE(reader.Locate("TIPO", {Value::Int(91)}));
    EXPECT_FALSE(reader.UnsavedChanges());
}

TEST(Cursor, OpenFailsWithTheReasonWhenTheFileIsMissingDamagedOrLacksAField)
{
    test::TempFolder folder;
    Cursor cursor("tblFERIAS");
    cursor.SetFileName(folder.Path() / "Ferias.xml");
    CursorResult result = cursor.Open();
    EXPECT_EQ(result.status, CursorStatus::ReadFailed);
    ASSERT_TRUE(result.fileError.has_value());
    EXPECT_EQ(result.fileError->reason, "arquivo não encontrado");
    EXPECT_FALSE(cursor.Active());

    folder.Write("Ferias.xml", "<DATAPACKET Version=\"2.0\"><METADATA>");
    result = cursor.Open();
    EXPECT_EQ(result.status, CursorStatus::ReadFailed);
    EXPECT_NE(result.message.find("XML inválido"), std::string::npos);

    ASSERT_FALSE(WriteTableFile(Table::WithFields({FieldDef::Integer("DIAS_FALTA"), FieldDef::Text("SEM_INSS", 1)}),
                                folder.Path() / "Ferias.xml"));
    cursor.DefineFields({FieldDef::Integer("DIAS_FALTA"), FieldDef::Text("SEM_INSS", 1), FieldDef::MoneyField("INSS_PAT")});
    result = cursor.Open();
    EXPECT_EQ(result.status, CursorStatus::ReadFailed);
    EXPECT_EQ(result.fileError->reason, "falta o campo INSS_PAT");
    cursor.DefineFields({FieldDef::MoneyField("DIAS_FALTA")});
    result = cursor.Open();
    // The reason names the type found in the file.
    EXPECT_EQ(result.fileError->reason, "o campo DIAS_FALTA tem outro tipo (i4)");
    cursor.DefineFields({FieldDef::Integer("DIAS_FALTA")});
    EXPECT_TRUE(cursor.Open().ok());
    EXPECT_TRUE(cursor.HasField("SEM_INSS"));  // fields of the file beyond the defined ones stay
}

TEST(Cursor, CloseWritesUnsavedChangesAndDropsAPendingEdit)
{
    test::TempFolder folder;
    const auto file = folder.Path() / "o.xml";
    ASSERT_FALSE(WriteTableFile(Occurrences({{5, 1, 70, ""}}), file));
    {
        Cursor cursor;
        cursor.SetFileName(file);
        ASSERT_TRUE(cursor.Open().ok());
        cursor.Insert();
        cursor.SetInteger("ID_DOM", 8);
        cursor.Post();
        cursor.First();
        cursor.Edit();
        cursor.SetInteger("TIPO", 21);  // never posted
        // Close writes the posted insert and drops the unposted TIPO change.
        ASSERT_TRUE(cursor.Close().ok());
    }
    TableReadResult read = ReadTableFile(file);
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.table.rows.size(), 2u);
    // Column 3 is TIPO, still 70.
    EXPECT_EQ(read.table.rows[0][3], Value::Int(70));
    EXPECT_EQ(read.table.rows[1][1], Value::Int(8));
    {
        // The end of the program: a cursor going away with unsaved rows writes them.
        Cursor cursor;
        cursor.SetFileName(file);
        ASSERT_TRUE(cursor.Open().ok());
        ASSERT_TRUE(cursor.Insert().ok());
        ASSERT_TRUE(cursor.Post().ok());
    }
    read = ReadTableFile(file);
    ASSERT_TRUE(read.ok());
    // The cursor that went out of scope wrote its unsaved insert, bringing the file to three rows.
    EXPECT_EQ(read.table.rows.size(), 3u);
}

TEST(Cursor, AFailedSaveIsReportedKeepsTheOldFileAndTheChangesUnsaved)
{
    test::TempFolder folder;
    const auto file = folder.Path() / "Folha.xml";
    ASSERT_FALSE(WriteTableFile(Occurrences({{5, 1, 70, ""}}), file));
    const std::string before = test::ReadFileBytes(file);
    Cursor cursor("tblFOLHA");
    cursor.SetFileName(file);
    ASSERT_TRUE(cursor.Open().ok());
    FailingFileWriter full;
    // The serialized table exceeds 200 bytes, so the save fails partway through.
    full.failAfterBytes = 200;
    // From here on, the cursor writes through the given writer.
    cursor.SetFileWriter(&full);
    cursor.Insert();
    cursor.SetInteger("ID_DOM", 5);
    cursor.Post();
    const CursorResult saved = cursor.Save();
    EXPECT_EQ(saved.status, CursorStatus::WriteFailed);
    ASSERT_TRUE(saved.fileError.has_value());
    EXPECT_EQ(saved.fileError->file, file.string());
    EXPECT_NE(saved.message.find("disco cheio"), std::string::npos);
    EXPECT_TRUE(cursor.UnsavedChanges());
    EXPECT_EQ(test::ReadFileBytes(file), before);
    // Closing tries again, fails again and says so; the cursor keeps its rows for another try.
    EXPECT_EQ(cursor.Close().status, CursorStatus::WriteFailed);
    EXPECT_EQ(test::ReadFileBytes(file), before);
    EXPECT_TRUE(cursor.Active());
    EXPECT_EQ(cursor.RecordCount(), 2);

    // A FailingFileWriter with no failure set writes normally.
    FailingFileWriter healthy;
    cursor.SetFileWriter(&healthy);
    ASSERT_TRUE(cursor.Close().ok());
    ASSERT_TRUE(cursor.Open().ok());
    EXPECT_EQ(cursor.RecordCount(), 2);
    // Dropping changes on purpose.
    cursor.Insert();
    cursor.Post();
    // The posted insert is discarded, so the reopened file still has two rows.
    cursor.CloseWithoutSaving();
    ASSERT_TRUE(cursor.Open().ok());
    EXPECT_EQ(cursor.RecordCount(), 2);
}

TEST(Cursor, OperationsOnAClosedCursorAreRefused)
{
    Cursor cursor;
    EXPECT_FALSE(cursor.Active());
    EXPECT_EQ(cursor.Insert().status, CursorStatus::NotActive);
    EXPECT_EQ(cursor.Edit().status, CursorStatus::NotActive);
    EXPECT_EQ(cursor.Delete().status, CursorStatus::NotActive);
    EXPECT_EQ(cursor.Next().status, CursorStatus::NotActive);
    EXPECT_EQ(cursor.Save().status, CursorStatus::NotActive);
    EXPECT_TRUE(cursor.GetValue("ID").IsNull());
    EXPECT_FALSE(cursor.Locate("ID", {Value::Int(1)}));
    EXPECT_EQ(cursor.CreateEmpty().status, CursorStatus::ReadFailed);  // no fields defined
}

TEST(Cursor, TableBuiltByHandGetsItsNextKeyAndFullRows)
{
    Cursor cursor;
    Table table = Table::WithFields({FieldDef::Autoinc("ID"), FieldDef::Text("NOME", 10)});
    // The short row is padded with nulls. With no stored counter, the next key is the highest key
    // plus one: 7 gives 8.
    table.rows.push_back({Value::Int(7)});  // short row, no next key stated
    table.autoIncValue.reset();
    cursor.OpenTable(table);
    EXPECT_TRUE(cursor.IsNull("NOME"));
    ASSERT_TRUE(cursor.Insert().ok());
    EXPECT_EQ(cursor.AsInteger("ID"), 8);
    cursor.Cancel();

    // Keys used up: the table opens, inserting says why it cannot.
    table.rows = {{Value::Int(2147483647), Value()}};
    // With the key at the 32-bit maximum, no next key fits. The table still opens, but Insert is
    // refused with a reason and the state stays Browse.
    cursor.OpenTable(table);
    EXPECT_EQ(cursor.RecordCount(), 1);
    const CursorResult refused = cursor.Insert();
    EXPECT_FALSE(refused.ok());
    EXPECT_NE(refused.message.find("se esgotaram"), std::string::npos);
    EXPECT_EQ(cursor.State(), CursorState::Browse);
}

TEST(Cursor, FilterOnMoneyAndNegativeNumbers)
{
    Cursor cursor;
    cursor.OpenTable(Table::WithFields({FieldDef::Integer("N"), FieldDef::MoneyField("VALOR")}));
    // Money is in scaled units of 1/10000: 105000 is 10.5 and 100000 is 10.
    const std::vector<std::pair<int, std::int64_t>> rows = {{-3, 105000}, {1, 100000}, {2, 105000}};
    for (const auto& [n, scaled] : rows) {
        cursor.Insert();
        cursor.SetInteger("N", n);
        cursor.SetMoney("VALOR", Money::FromScaled(scaled));
        cursor.Post();
    }
    // Filters take unquoted money with a "." decimal, unlike edit text, which uses ",".
    ASSERT_TRUE(cursor.SetFilter("VALOR = 10.5").ok());
    EXPECT_EQ(cursor.RecordCount(), 2);
    ASSERT_TRUE(cursor.SetFilter("VALOR = 10 AND N = 1").ok());
    EXPECT_EQ(cursor.RecordCount(), 1);
    ASSERT_TRUE(cursor.SetFilter("N = -3").ok());
    // The negative literal leaves only N = -3, whose VALOR is 10.5.
    EXPECT_EQ(cursor.AsMoney("VALOR"), Money::FromScaled(105000));
    // Quoted money is refused, just as a quoted integer is.
    EXPECT_EQ(cursor.SetFilter("VALOR = '10.5'").status, CursorStatus::InvalidFilter);
}

}  // namespace
}  // namespace kelvora
