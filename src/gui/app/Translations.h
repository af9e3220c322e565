#pragma once

class QCoreApplication;

namespace kelvora::gui {

// Brazilian Portuguese for the whole program: the default locale (numbers, dates, paper in
// millimetres) and Qt's own texts (file, page set-up and print dialogs, standard buttons) from
// the system's "qtbase_pt_BR" translation. False when that translation could not be loaded; the
// program still runs, with Qt's texts in English.
bool InstallPortuguese(QCoreApplication& application);

}  // namespace kelvora::gui
