#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/AtomicFileWriter.h"
#include "data/FileSizeSignal.h"
#include "support/TempFolder.h"

namespace kelvora {
namespace {

// In a child process with a file-size limit of 4 KiB, a write of 64 KiB through the table
// writer. The child reports through its exit code: 0 when the write failed with the
// Portuguese reason and the old file whole, 1 otherwise.
TEST(FileSizeSignal, AWritePastTheSizeLimitFailsAndIsReportedInsteadOfEndingTheProgram)
{
    test::TempFolder folder;
    const auto file = folder.Write("Folha.xml", "velho");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        IgnoreFileSizeSignal();
        rlimit limit{4096, 4096};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
        const auto failure = AtomicFileWriter().Write(file, std::string(65536, 'x'));
        const bool reported = failure && failure->find("(código EFBIG)") != std::string::npos;
        _exit(reported && test::ReadFileBytes(file) == "velho" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // No temporary file is left either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace kelvora
