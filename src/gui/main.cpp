#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/AppContext.h"
#include "app/Captures.h"
#include "app/CommandLine.h"
#include "app/DialogMessages.h"
#include "app/ProgramWindows.h"
#include "app/TfMain.h"
#include "app/TfMyMsg.h"
#include "app/Translations.h"
#include "common/UrlOpener.h"
#include "common/WindowPlacement.h"
#include "data/FileSizeSignal.h"
#include "documents/TfHTMLViewer.h"
#include "help/HelpWindows.h"

int main(int argc, char* argv[])
{
    using namespace kelvora;
    // Answered before Qt starts: no screen is needed and no data folder is touched.
    if (const auto status = AnswerInformationOptions(std::vector<std::string>(argv, argv + argc), std::cout,
                                                     std::cerr))
        return *status;
    IgnoreFileSizeSignal();
    QApplication application(argc, argv);
    const QString title = QStringLiteral("Kelvora - Orvalen");
    QApplication::setApplicationName(QStringLiteral("Kelvora"));
    gui::InstallPortuguese(application);

    AppPaths paths = AppPaths::ForInstallation(QCoreApplication::applicationFilePath().toStdString(),
                                               UserBaseFolders::FromProcess());
    // Earlier versions kept the tables in the program folder the run command built in the checkout.
    for (const char* older : {KELVORA_BUILD_PROGRAM_FOLDER, KELVORA_CHECKOUT_PROGRAM_FOLDER})
        paths.olderProgramFolders.emplace_back(older);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() >= 2 && arguments[1] == QStringLiteral("--capturas")) {
        if (arguments.size() != 3) {
            std::fprintf(stderr, "uso: kelvora --capturas PASTA\n");
            return 2;
        }
        return gui::RunCaptures(arguments[2], paths);
    }

    SystemClock clock;
    gui::TfMyMsg fMyMsg;
    gui::DialogMessages messages(fMyMsg, title);
    // Declared before the windows so that it outlives them; its data module writes every table
    // with unsaved changes back as it closes.
    AppContext context(paths, clock, messages);
    if (!context.Start()) return 1;
    // Every window opens where it was last closed, whole on the screen's free area.
    gui::WindowPlacement placement(paths.configurationFile);
    application.installEventFilter(&placement);

    gui::TfHTMLViewer fHTMLViewer(context);
    gui::TfMain fMain(context, fHTMLViewer);
    gui::ProgramWindows windows(context, fHTMLViewer, fMain);
    // The help centre (" Ajuda", F1), its windows and the welcome window at the first start.
    gui::DesktopUrlOpener helpLinks(messages);
    gui::HelpWindows help(context, fHTMLViewer, helpLinks, fMain);
    fMain.show();
    if (arguments.size() >= 2 && arguments[1] == QStringLiteral("--sair-ao-mostrar")) {
        // For measuring the start: ends at the first turn of the event loop after the window is
        // shown (as the bench's bare Qt window does), before the activation's welcome and questions.
        QTimer::singleShot(0, &application, &QApplication::quit);
        return application.exec();
    }
    QTimer::singleShot(0, &fMain, &gui::TfMain::FormActivate);
    return application.exec();
}
