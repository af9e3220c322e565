#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

// fBackup, "Manutenção de cópias de segurança": lists, creates, restores and deletes the backup
// archives of a folder typed by the user (an absolute path; it starts with the program's "bkp"
// folder) or of the removable medium, an option shown only while one is mounted. Restore and
// delete act on the selected entry. After a restore the program must end.
class TfBackup final : public QDialog {
    Q_OBJECT
public:
    explicit TfBackup(AppContext& context, QWidget* parent = nullptr);

    void Execute();

    // Where removable media is mounted now (none: the option is hidden). Tests put their own.
    void SetRemovableMedia(std::function<std::optional<std::filesystem::path>()> finder)
    {
        removableMedia_ = std::move(finder);
    }
    // Run when a restore has closed the tables: the program ends (the main window closes).
    void SetProgramEnd(std::function<void()> end) { endProgram_ = std::move(end); }

    // The names of the listed archives, in list order.
    const std::vector<std::string>& Listed() const { return listed_; }

public slots:
    void List();
    void Create();
    void Restore();
    void Delete();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The location typed, or the removable medium when its option is chosen.
    std::string ChosenLocation() const;
    // The location chosen, validated (its folder created); none after the message.
    std::optional<std::filesystem::path> ValidLocation();
    void ClearList();
    void SelectionChanged();
    std::string SelectedName() const;

    AppContext& context_;
    std::function<std::optional<std::filesystem::path>()> removableMedia_;
    std::function<void()> endProgram_;
    std::optional<std::filesystem::path> medium_;
    std::vector<std::string> listed_;

    QRadioButton* rbPasta;
    QLineEdit* edLocal;
    QRadioButton* rbRemovivel;
    QListWidget* lbBackups;
    QPushButton* bRecupera;
    QPushButton* bDel;
};

}  // namespace kelvora::gui
