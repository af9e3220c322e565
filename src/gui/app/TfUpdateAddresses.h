#pragma once

#include <QDialog>

class QLineEdit;

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

// "ENDEREÇOS DE ATUALIZAÇÃO": the update addresses of the configuration, typed by the user (the
// version site, the tax-table site, the usage report), checked and written on "Salvar".
class TfUpdateAddresses final : public QDialog {
    Q_OBJECT
public:
    explicit TfUpdateAddresses(AppContext& context, QWidget* parent = nullptr);

    // Shows the addresses now in the configuration; true when new ones were saved.
    bool Execute();

public slots:
    void Save();

private:
    AppContext& context_;
    QLineEdit* edVersao;
    QLineEdit* edTabelas;
    QLineEdit* edRelatorio;
};

}  // namespace kelvora::gui
