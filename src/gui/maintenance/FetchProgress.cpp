#include "maintenance/FetchProgress.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <algorithm>
#include <thread>

namespace kelvora::gui {

namespace {

constexpr int kStepsPerFile = 100;

}  // namespace

void RunWithProgress(QWidget* parent, const QString& label, int maximum,
                     const std::function<void(const std::atomic<bool>& cancel, std::atomic<int>& reached)>& work)
{
    QProgressDialog dialog(label, QStringLiteral("Cancelar"), 0, maximum, parent);
    dialog.setObjectName(QStringLiteral("pdObter"));
    dialog.setWindowTitle(QStringLiteral("Comunicação com o servidor"));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(0);
    dialog.setValue(0);

    std::atomic<bool> cancel{false};
    std::atomic<int> reached{0};
    std::atomic<bool> done{false};
    QObject::connect(&dialog, &QProgressDialog::canceled, [&cancel] { cancel = true; });
    std::thread worker([&] {
        work(cancel, reached);
        done = true;
    });
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(30);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!dialog.wasCanceled()) dialog.setValue(reached);
        if (done) loop.quit();
    });
    poll.start();
    dialog.show();
    loop.exec();
    worker.join();
}

FetchedTables FetchWithProgress(QWidget* parent, const UpdateSettings& settings)
{
    FetchedTables fetched;
    const int files = static_cast<int>(std::size(kUpdatableFiles));
    RunWithProgress(parent, QStringLiteral("Obtendo as tabelas do servidor..."), files * kStepsPerFile,
                    [&](const std::atomic<bool>& cancel, std::atomic<int>& reached) {
                        fetched = FetchTableFiles(settings, &cancel, [&reached](std::size_t file, std::uint64_t bytes,
                                                                                std::uint64_t announced) {
                            // Without the size announced, half way is all that can be said.
                            const int part = announced ? static_cast<int>(std::min<std::uint64_t>(
                                                             bytes * kStepsPerFile / announced, kStepsPerFile - 1))
                                                       : kStepsPerFile / 2;
                            reached = static_cast<int>(file) * kStepsPerFile + part;
                        });
                    });
    return fetched;
}

HttpTextResult FetchVersionWithProgress(QWidget* parent, const UpdateSettings& settings)
{
    HttpTextResult answer;
    // A busy bar (no steps): the version file is a few bytes.
    RunWithProgress(parent, QStringLiteral("Verificando se existe uma nova versão..."), 0,
                    [&](const std::atomic<bool>& cancel, std::atomic<int>&) {
                        answer = FetchVersionText(settings, &cancel);
                    });
    return answer;
}

}  // namespace kelvora::gui
