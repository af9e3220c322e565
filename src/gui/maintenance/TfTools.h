#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QPushButton;

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

class TfBackup;
class UrlOpener;

// fTools, "FERRAMENTAS" (task N of the main window): the version check, the table update from the
// update server, the installation of a table file chosen on disk, and the backup window. The
// requests run on another thread behind a progress bar with "Cancelar", each bounded by its
// deadline and size. Every outcome is a message.
class TfTools final : public QDialog {
    Q_OBJECT
public:
    TfTools(AppContext& context, UrlOpener& urls, TfBackup& fBackup, QWidget* parent = nullptr);

    void Execute();

    // The file chosen for "Instalar tabela a partir de um arquivo"; empty = cancelled. Tests put
    // their own; by default the platform's file dialog.
    void SetFileChooser(std::function<QString()> chooser) { chooseFile_ = std::move(chooser); }

public slots:
    void ChkNovaVersao();
    void UpdateTables();
    void InstallFromFile();
    void ShowBackups();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* AddLink(const char* name, const QString& caption, const QString& hint);

    AppContext& context_;
    UrlOpener& urls_;
    TfBackup& fBackup_;
    std::function<QString()> chooseFile_;
};

}  // namespace kelvora::gui
