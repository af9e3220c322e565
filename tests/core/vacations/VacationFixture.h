#pragma once

#include <string>

#include "core/payroll/PayrollFixture.h"

namespace kelvora::test {

// The payroll fixture with a helper for a saved vacation record of a period.
class VacationFixture : public PayrollFixture {
protected:
    // The installed tax tables and rules of the law, in place of the illustrative tables.
    void UseInstalledLaw()
    {
        const std::filesystem::path conf = KELVORA_SOURCE_DIR "/install/conf";
        for (const char* name : {"Tabela_INSS.dat", "Tabela_IRPF.dat", "Legislacao.dat"}) {
            std::filesystem::copy_file(conf / name, paths.ConfDir() / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }

    // A vacation row of the selected employee for `period`, written to the file; returns its ID.
    int SavedVacation(int period, DateTime start, int days = 30, const std::string& comAd13 = "N",
                      Money adiant13 = Money())
    {
        Cursor& rows = context->DM.tblFERIAS;
        EXPECT_TRUE(rows.Insert());
        const int id = rows.AsInteger("ID");
        EXPECT_TRUE(rows.SetInteger("ID_DOM", context->selection.CurrentEmployee));
        EXPECT_TRUE(rows.SetInteger("PER_AQUIS", period));
        EXPECT_TRUE(rows.SetDate("DATAINI", start));
        EXPECT_TRUE(rows.SetInteger("DIAS", days));
        EXPECT_TRUE(rows.SetText("COM_AD13", comAd13));
        EXPECT_TRUE(rows.SetMoney("ADIANT13", adiant13));
        EXPECT_TRUE(rows.Post());
        EXPECT_TRUE(context->DM.SaveTable(rows));
        return id;
    }
};

}  // namespace kelvora::test
