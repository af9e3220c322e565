#pragma once

#include <QDialog>
#include <QList>
#include <filesystem>
#include <string>
#include <vector>

class QPushButton;
class QScrollArea;

namespace kelvora {
class Messages;
}

namespace kelvora::gui {

class UrlOpener;

// fLinks, the useful links: one link button per entry of the links file, re-read at every
// showing so an edited file counts without a restart. A click opens the entry's address in the
// user's browser. "Fechar" or Esc closes.
class TfLinks final : public QDialog {
    Q_OBJECT
public:
    TfLinks(std::filesystem::path linksFile, UrlOpener& opener, Messages& messages, QWidget* parent = nullptr);

    // Reads the file and shows the window; a file that cannot be read is said and nothing shows.
    void Execute();
    // The activation: the previous buttons go, the file is read and a button made per entry.
    // False (the error said) when the file could not be read.
    bool Reload();

    const std::vector<std::string>& Targets() const { return targets_; }

private:
    void LinkClick(int index);

    std::filesystem::path linksFile_;
    UrlOpener& opener_;
    Messages& messages_;
    std::vector<std::string> targets_;
    QList<QPushButton*> buttons_;
    QWidget* pLinks;  // the buttons' panel, inside a scroll area
    QScrollArea* scroll_;
};

}  // namespace kelvora::gui
