#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "core/data/DataModuleFixture.h"
#include "data/DataFolderLock.h"

using namespace kelvora;

namespace {

const char* const kDataInUse =
    "Os dados do Kelvora já estão abertos em outra janela do programa. "
    "Feche-a e tente novamente.";

}  // namespace

class DataFolderLockTest : public kelvora::test::DataModuleTest {};

TEST_F(DataFolderLockTest, ASecondOpenerIsToldTheDataIsInUseAndOpensNothing)
{
    auto first = OpenModule();
    test::ScriptedMessages secondMessages;
    TDM second(data, seed, secondMessages, clock);

    EXPECT_FALSE(second.OpenAll());

    EXPECT_TRUE(second.StartAborted);
    EXPECT_EQ(secondMessages.Texts(), std::vector<std::string>{kDataInUse});
    for (Cursor* cursor : second.Cursors()) EXPECT_FALSE(cursor->Active()) << cursor->Name();
    EXPECT_TRUE(first->tblFOLHA.Active());
}

TEST_F(DataFolderLockTest, TheLockEndsWhenTheTablesAreClosed)
{
    auto first = OpenModule();
    ASSERT_TRUE(first->SaveAndCloseAllTables());
    auto second = OpenModule();  // no message: the folder is free again
    ASSERT_TRUE(second->CloseAllTables());
    auto third = OpenModule();
}

TEST_F(DataFolderLockTest, ALockLeftByAProcessThatDiedDoesNotBlockTheNextStart)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The other copy of the program: takes the lock and then dies without releasing it.
        close(ready[0]);
        DataFolderLock lock;
        const char answer = lock.Acquire(data) == DataFolderLock::Outcome::Acquired ? 'y' : 'n';
        (void)!write(ready[1], &answer, 1);
        for (;;) pause();
    }
    close(ready[1]);
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    close(ready[0]);
    ASSERT_EQ(answer, 'y');

    {
        DataFolderLock whileAlive;
        EXPECT_EQ(whileAlive.Acquire(data), DataFolderLock::Outcome::InUse);
    }

    kill(child, SIGKILL);  // a crash: no destructor, no unlock
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    EXPECT_TRUE(std::filesystem::exists(data / DataFolderLock::kLockFileName));
    auto dm = OpenModule();
    EXPECT_FALSE(dm->StartAborted);
}

TEST(DataFolderLock, AFolderWithoutRoomForTheLockFileIsReportedAsUnavailable)
{
    test::TempFolder temp;
    DataFolderLock lock;
    std::string reason;
    EXPECT_EQ(lock.Acquire(temp.Path() / "nao-existe", &reason),
              DataFolderLock::Outcome::Unavailable);
    EXPECT_FALSE(reason.empty());
    EXPECT_FALSE(lock.Held());
}
