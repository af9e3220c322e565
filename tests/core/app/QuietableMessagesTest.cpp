// The context's messages pass through, except inside a quiet scope, where they are counted and a
// question is answered "Não".

#include <gtest/gtest.h>

#include "app/QuietableMessages.h"
#include "support/ScriptedMessages.h"

namespace kelvora {
namespace {

TEST(QuietableMessages, PassThroughOutsideAQuietScopeAndHeldBackInside)
{
    test::ScriptedMessages script;
    QuietableMessages messages(script);
    script.QueueAnswer(kAnswerYes);
    messages.ShowMsg("um");
    EXPECT_EQ(messages.AskMsg("dois?", "SN"), kAnswerYes);
    {
        QuietScope quiet(messages);
        messages.ShowMsg("três");
        messages.PlainMessage("quatro");
        {
            QuietScope inner(messages);
            EXPECT_EQ(messages.AskMsg("cinco?", "SN"), kAnswerNo);
        }
        messages.ShowMsg("seis");  // still quiet: the outer scope holds
        EXPECT_EQ(messages.HeldBack(), 4);
    }
    messages.PlainMessage("sete");
    EXPECT_EQ(script.Texts(), (std::vector<std::string>{"um", "dois?", "sete"}));
    QuietScope again(messages);
    EXPECT_EQ(messages.HeldBack(), 0);  // each outer scope counts anew
}

}  // namespace
}  // namespace kelvora
