#include <gtest/gtest.h>

#include "app/ConfigurationFile.h"
#include "app/MainTasks.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedMessages.h"

using namespace kelvora;

TEST(MainTasksTest, KeysAndLetterCaptionsNameTheirTasks)
{
    for (char letter = 'A'; letter <= 'N'; ++letter) {
        EXPECT_EQ(TagForKey(letter), letter - 'A' + 1) << letter;
        EXPECT_EQ(TagForLetterCaption(std::string("[") + letter + "]"), letter - 'A' + 1) << letter;
    }
    EXPECT_EQ(TagForKey('O'), kOtherEmployeeTag);
    for (char other : {'P', 'Z', 'a', '1', '@', '['}) EXPECT_EQ(TagForKey(other), 0) << other;
    EXPECT_EQ(TagForLetterCaption("[O] OUTRO"), 0);
    EXPECT_EQ(TagForLetterCaption("["), 0);
    EXPECT_EQ(TagForLetterCaption(""), 0);
}

TEST(MainTasksTest, EachTaskHasItsCheck)
{
    EXPECT_EQ(TaskAccessOf(1), TaskAccess::None);
    EXPECT_EQ(TaskAccessOf(2), TaskAccess::EmployerExists);
    EXPECT_EQ(TaskAccessOf(3), TaskAccess::ContractButton);
    for (int tag = 4; tag <= 12; ++tag) EXPECT_EQ(TaskAccessOf(tag), TaskAccess::TaskAccessCheck) << tag;
    EXPECT_EQ(TaskAccessOf(13), TaskAccess::None);
    EXPECT_EQ(TaskAccessOf(14), TaskAccess::None);
    EXPECT_EQ(TaskAccessOf(kOtherEmployeeTag), TaskAccess::None);
}

TEST(MainTasksTest, ChecksRefuseWithTheirMessages)
{
    FixedClock clock(EncodeDate(2011, 7, 5) + 0.5);
    test::ScriptedMessages messages;
    test::ProgramFolder program(clock, messages);
    ASSERT_TRUE(program.ok);
    Selection& selection = program.context->selection;

    struct Case {
        int employer, employee, tag;
        bool passes;
        std::string message;
    };
    const Case cases[] = {
        {0, 0, 1, true, ""},
        {0, 0, 2, false, "Você precisa, antes, cadastrar um empregador"},
        {1, 0, 2, true, ""},
        {0, 5, 3, false, "Você precisa inicialmente cadastrar o empregador.\nO primeiro botão dá acesso a essa função."},
        {1, 0, 3, false, "Você precisa antes cadastrar ou selecionar um empregado.\nO segundo botão dá acesso a essa função."},
        {1, 5, 3, true, ""},
        {0, 0, 5, false, "Você precisa inicialmente selecionar (ou cadastrar)\no empregador e o empregado.\nOs dois primeiros botões dão acesso a essas funções."},
        {1, 5, 8, false, "O contrato ainda não está preenchido."},
        {0, 0, 13, true, ""},
        {0, 0, 14, true, ""},
    };
    for (const Case& c : cases) {
        messages.Clear();
        selection.CurrentEmployer = c.employer;
        selection.CurrentEmployee = c.employee;
        selection.RefreshContractState();
        EXPECT_EQ(PassTaskAccess(c.tag, selection, messages), c.passes) << c.tag;
        if (c.message.empty()) {
            EXPECT_TRUE(messages.Texts().empty()) << c.tag;
        } else {
            EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message}) << c.tag;
        }
    }
}

TEST(MainTasksTest, WelcomeFlagIsTakenOnce)
{
    test::TempFolder folder;
    const auto path = folder.Path() / "kelvora.ini";
    std::string error;
    ConfigurationFile first(path);
    EXPECT_TRUE(TakeWelcomeFlag(first, error));
    EXPECT_EQ(error, "");
    ConfigurationFile second(path);
    EXPECT_EQ(second.ReadString("Global", "MostraBoasVindas"), "0");
    EXPECT_FALSE(TakeWelcomeFlag(second, error));

    // Set back to 1 by hand: shown once more. Any other value: not shown, and 0 again.
    ASSERT_TRUE(second.WriteString("Global", "MostraBoasVindas", "1").ok);
    EXPECT_TRUE(TakeWelcomeFlag(second, error));
    ASSERT_TRUE(second.WriteString("Global", "MostraBoasVindas", "2").ok);
    EXPECT_FALSE(TakeWelcomeFlag(second, error));
    EXPECT_EQ(ConfigurationFile(path).MostraBoasVindas(), 0);
}

TEST(MainTasksTest, WelcomeFlagReportsAFailedWrite)
{
    test::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "kelvora.ini");
    ConfigurationFile unreadable(folder.Path() / "kelvora.ini");
    std::string error;
    TakeWelcomeFlag(unreadable, error);
    EXPECT_NE(error, "");
}

TEST(MainTasksTest, UpdatePromptIsDueOnlineWithAnAddressForDrawsBelowFive)
{
    for (int draw = 0; draw < 100; ++draw) {
        EXPECT_EQ(UpdatePromptDue(true, true, draw), draw < 5) << draw;
        EXPECT_FALSE(UpdatePromptDue(true, false, draw)) << draw;
        EXPECT_FALSE(UpdatePromptDue(false, true, draw)) << "no update site configured: " << draw;
    }
}
