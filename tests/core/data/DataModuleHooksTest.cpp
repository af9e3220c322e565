#include <gtest/gtest.h>

#include "common/DocumentNumbers.h"
#include "core/data/DataModuleFixture.h"

using namespace kelvora;

namespace {

// A NIT with the right check digit.
std::string ValidNIT(const std::string& tenDigits)
{
    return tenDigits + *NITCheckDigit(tenDigits);
}

}  // namespace

class DataModuleHooksTest : public kelvora::test::DataModuleTest {};

TEST_F(DataModuleHooksTest, CPFIsCheckedOnBothPersonTablesAndEmptyIsAccepted)
{
    auto dm = OpenModule();
    struct Case { std::string text; bool accepted; };
    const Case cases[] = {
        {"", true},
        {"   ", true},
        {"529.982.247-25", true},
        {"52998224725", true},
        {" 529.982.247-25 ", true},
        {"529.982.247-24", false},
        {"123", false},
        {"abc", false},
        {"0", false},                // one repeated digit: never stored
        {"111.111.111-11", false},
        {"00000000000", false},
    };
    for (Cursor* cursor : {&dm->tblEMP, &dm->tblDOM}) {
        ASSERT_TRUE(cursor->Insert());
        for (const Case& c : cases) {
            SCOPED_TRACE(cursor->Name() + " \"" + c.text + "\"");
            messages.Clear();
            ASSERT_TRUE(cursor->SetText("CPF", "111.444.777-35"));  // a valid value before
            const CursorResult result = cursor->SetFieldText("CPF", c.text);
            EXPECT_EQ(result.ok(), c.accepted);
            if (c.accepted) {
                EXPECT_TRUE(messages.Entries().empty());
            } else {
                EXPECT_EQ(result.status, CursorStatus::Aborted);
                EXPECT_EQ(messages.Texts(), std::vector<std::string>{"CPF inválido"});
                EXPECT_EQ(cursor->AsText("CPF"), "111.444.777-35");  // the value was refused
                EXPECT_EQ(cursor->State(), CursorState::Insert);     // still being edited
            }
        }
        cursor->Cancel();
    }
}

TEST_F(DataModuleHooksTest, NITAndPISAreCheckedWithTheirLabelInTheMessage)
{
    auto dm = OpenModule();
    EXPECT_EQ(dm->tblDOM.DisplayLabel("NIT"), "NIT");
    EXPECT_EQ(dm->tblDOM.DisplayLabel("PIS_PASEP"), "PIS/PASEP");

    const std::string valid = ValidNIT("1234567890");
    struct Case { std::string text; bool accepted; };
    const Case cases[] = {
        {"", true},
        {"  ", true},
        {valid, true},
        {" " + valid + " ", true},
        {"1234567890", false},  // ten digits
        {valid.substr(0, 3) + "." + valid.substr(3, 5) + "." + valid.substr(8, 2) + "-" +
             valid.substr(10),
         false},                // separators are not taken
        {valid.substr(0, 10) + (valid[10] == '9' ? "0" : "9"), false},  // wrong check digit
    };
    ASSERT_TRUE(dm->tblDOM.Insert());
    for (const auto& [field, label] :
         {std::pair{"NIT", "NIT"}, std::pair{"PIS_PASEP", "PIS/PASEP"}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(field) + " \"" + c.text + "\"");
            messages.Clear();
            EXPECT_EQ(dm->tblDOM.SetFieldText(field, c.text).ok(), c.accepted);
            if (c.accepted) {
                EXPECT_TRUE(messages.Entries().empty());
            } else {
                EXPECT_EQ(messages.Texts(), std::vector<std::string>{std::string(label) + " inválido"});
            }
        }
    }
    // The employer has neither field; its CPF hook is the only check there.
    EXPECT_FALSE(dm->tblEMP.HasField("NIT"));
}

TEST_F(DataModuleHooksTest, CPFAndCEPAreShownFormattedAndNullShowsNothing)
{
    auto dm = OpenModule();
    for (Cursor* cursor : {&dm->tblEMP, &dm->tblDOM}) {
        SCOPED_TRACE(cursor->Name());
        ASSERT_TRUE(cursor->Insert());
        EXPECT_EQ(cursor->DisplayText("CPF"), "");
        EXPECT_EQ(cursor->DisplayText("CEP"), "");
        ASSERT_TRUE(cursor->SetText("CPF", "52998224725"));
        ASSERT_TRUE(cursor->SetText("CEP", "01414003"));
        EXPECT_EQ(cursor->DisplayText("CPF"), "529.982.247-25");
        EXPECT_EQ(cursor->DisplayText("CEP"), "01414-003");
        ASSERT_TRUE(cursor->SetText("CEP", "1414-03"));
        EXPECT_EQ(cursor->DisplayText("CEP"), "1414-03");  // not eight characters: as stored
        EXPECT_EQ(cursor->AsText("CPF"), "52998224725");   // stored as typed
        cursor->Cancel();
    }
}

TEST_F(DataModuleHooksTest, DeletionIsConfirmedAndNaoKeepsTheRowSilently)
{
    auto dm = OpenModule();
    Cursor& rescisao = dm->tblRESCISAO;
    for (int id : {1, 2}) {
        ASSERT_TRUE(rescisao.Append());
        ASSERT_TRUE(rescisao.SetInteger("ID_DOM", id));
        ASSERT_TRUE(rescisao.Post());
    }
    ASSERT_TRUE(rescisao.First());

    messages.QueueAnswer(kAnswerNo);
    EXPECT_EQ(dm->DeleteCurrentIfAny(rescisao).status, CursorStatus::Aborted);
    EXPECT_EQ(rescisao.RecordCount(), 2);
    ASSERT_EQ(messages.Entries().size(), 1u);
    EXPECT_EQ(messages.Entries()[0].kind, "ask");
    EXPECT_EQ(messages.Entries()[0].text, "DESEJA REALMENTE EXCLUIR ESTE REGISTRO?");
    EXPECT_EQ(messages.Entries()[0].buttons, "SN");

    messages.Clear();
    messages.QueueAnswer(kAnswerCancel);  // anything but Sim keeps the row
    EXPECT_FALSE(rescisao.Delete().ok());
    EXPECT_EQ(rescisao.RecordCount(), 2);

    messages.Clear();
    messages.QueueAnswer(kAnswerYes);
    EXPECT_TRUE(dm->DeleteCurrentIfAny(rescisao).ok());
    EXPECT_EQ(rescisao.RecordCount(), 1);
    EXPECT_EQ(rescisao.AsInteger("ID_DOM"), 2);
    EXPECT_EQ(messages.Entries().size(), 1u);

    messages.Clear();
    dm->SilentDelete = true;
    EXPECT_TRUE(dm->DeleteCurrentIfAny(rescisao).ok());
    EXPECT_TRUE(rescisao.IsEmpty());
    EXPECT_TRUE(messages.Entries().empty());

    // On an empty table there is nothing to delete and nothing to ask.
    dm->SilentDelete = false;
    EXPECT_TRUE(dm->DeleteCurrentIfAny(rescisao).ok());
    EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(DataModuleHooksTest, EveryCursorAsksBeforeDeleting)
{
    auto dm = OpenModule();
    for (Cursor* cursor : dm->Cursors()) {
        SCOPED_TRACE(cursor->Name());
        messages.Clear();
        ASSERT_TRUE(cursor->Append());
        ASSERT_TRUE(cursor->SetInteger("ID_DOM", 7).ok() || !cursor->HasField("ID_DOM"));
        ASSERT_TRUE(cursor->Post());
        messages.QueueAnswer(kAnswerNo);
        EXPECT_FALSE(cursor->Delete().ok());
        EXPECT_EQ(messages.Texts().back(), "DESEJA REALMENTE EXCLUIR ESTE REGISTRO?");
        EXPECT_FALSE(cursor->IsEmpty());
    }
}

// A NUL byte or bytes that are not UTF-8, pasted or passed on, are cleaned before they reach the
// table: memory holds what the file holds after it is written and read again.
TEST_F(DataModuleHooksTest, TextsWithNulOrInvalidUtf8AreCleanedTheSameInMemoryAndOnDisk)
{
    struct Case {
        const char* name;
        std::string typed;
        std::string kept;
    };
    const Case cases[] = {
        {"NUL inside", std::string("ANA\0MARIA", 9), "ANAMARIA"},
        {"NUL at the end", std::string("BIA\0", 4), "BIA"},
        {"Windows-1252 bytes", "JO\xC3O DA CONCEI\xC7\xC3O", "JOÃO DA CONCEIÇÃO"},
        {"a lone continuation byte", "CAF\xA9", "CAF©"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            auto dm = OpenModule();
            ASSERT_TRUE(dm->tblEMP.Insert());
            ASSERT_TRUE(dm->tblEMP.SetFieldText("NOME", c.typed));
            EXPECT_EQ(dm->tblEMP.AsText("NOME"), c.kept);
            ASSERT_TRUE(dm->tblEMP.Post());
            ASSERT_TRUE(dm->SaveTable(dm->tblEMP));
            EXPECT_EQ(dm->tblEMP.AsText("NOME"), c.kept);
            ASSERT_TRUE(dm->CloseAllTables());
        }
        auto again = OpenModule();
        ASSERT_TRUE(again->tblEMP.Last());
        EXPECT_EQ(again->tblEMP.AsText("NOME"), c.kept);
    }
}
