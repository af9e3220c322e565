#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/data/DataModuleFixture.h"
#include "data/DataFolderLock.h"

using namespace kelvora;

namespace {

const char* const kDataInUse =
    "Os dados do Kelvora já estão abertos em outra janela do programa. "
    "Feche-a e tente novamente.";

// A lock file this user may only read, as one another user left with mode 0644 (the tests run
// as root, who could write it anyway): every open for writing is refused.
class ReadOnlyLockFile : public DataFolderLock {
public:
    mutable int writeOpens = 0;

protected:
    int OpenLockFile(const std::filesystem::path& file, int flags) const override
    {
        if ((flags & O_ACCMODE) != O_RDONLY) {
            ++writeOpens;
            errno = EACCES;
            return -1;
        }
        return DataFolderLock::OpenLockFile(file, flags);
    }
};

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

TEST_F(DataFolderLockTest, ALockFileThisUserMayOnlyReadStillLocksTheFolder)
{
    temp.Write("dados/kelvora.lock", "");

    ReadOnlyLockFile readOnly;
    ASSERT_EQ(readOnly.Acquire(data), DataFolderLock::Outcome::Acquired);
    EXPECT_EQ(readOnly.writeOpens, 1);
    EXPECT_TRUE(readOnly.Held());
    {
        // Another copy of the program is kept out, whichever way it opens the file.
        DataFolderLock other;
        EXPECT_EQ(other.Acquire(data), DataFolderLock::Outcome::InUse);
        ReadOnlyLockFile otherReadOnly;
        EXPECT_EQ(otherReadOnly.Acquire(data), DataFolderLock::Outcome::InUse);
    }
    readOnly.Release();

    // And the other way round: held by a copy that could write it, the read-only one waits.
    DataFolderLock writer;
    ASSERT_EQ(writer.Acquire(data), DataFolderLock::Outcome::Acquired);
    ReadOnlyLockFile late;
    EXPECT_EQ(late.Acquire(data), DataFolderLock::Outcome::InUse);
}

TEST_F(DataFolderLockTest, AFolderThatCannotBeLockedIsNotOpenedAndTheUserIsToldWhy)
{
    // A lock file that can be neither created nor opened, whoever runs the test: a link to a
    // place that does not exist.
    std::filesystem::create_symlink(temp.Path() / "nao-existe" / "kelvora.lock",
                                    data / DataFolderLock::kLockFileName);
    auto dm = MakeModule();

    EXPECT_FALSE(dm->OpenAll());

    EXPECT_TRUE(dm->StartAborted);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{
                  "Não foi possível reservar a pasta de dados '" + data.string()
                  + "' para este programa (o arquivo ou a pasta não existe (código ENOENT)). Sem "
                    "essa reserva, outra janela do programa poderia gravar os mesmos arquivos ao "
                    "mesmo tempo, por isso os dados não foram abertos. Verifique se a pasta existe "
                    "e se você tem permissão para gravar nela, e tente novamente."});
    for (Cursor* cursor : dm->Cursors()) EXPECT_FALSE(cursor->Active()) << cursor->Name();
}

TEST_F(DataFolderLockTest, TemporaryFilesOfWritesCutShortAreRemovedOnceTheLockIsHeld)
{
    // What a write killed half way leaves: a hidden copy as large as the table.
    const auto leftover = temp.Write("dados/.Folha.xml.tmp-k3Xq9Z", std::string(200000, 'x'));
    const auto other = temp.Write("dados/.Ocorrencias.xml.tmp-000001", "<DATAPACKET");
    const auto notOurs = temp.Write("dados/.Folha.xml.tmp-k3Xq9Z.copia", "guardar");

    auto first = OpenModule();
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_FALSE(std::filesystem::exists(other));
    EXPECT_EQ(test::ReadFileBytes(notOurs), "guardar");

    // A copy that does not get the lock touches nothing: the files may be the first copy's
    // writes under way.
    const auto underWay = temp.Write("dados/.Folha.xml.tmp-AAAAAA", "em andamento");
    test::ScriptedMessages secondMessages;
    TDM second(data, seed, secondMessages, clock);
    EXPECT_FALSE(second.OpenAll());
    EXPECT_EQ(test::ReadFileBytes(underWay), "em andamento");
}
