#pragma once

#include <map>
#include <memory>

#include "core/payroll/PayrollFixture.h"
#include "thirteenth/ThirteenthSalary.h"

namespace kelvora::test {

// A program folder with the installed tax tables and rules, an employer, and the thirteenth
// salary of the selected employee; a vacation's advance is set per year in `advances`.
class ThirteenthFixture : public PayrollFixture {
protected:
    ThirteenthFixture()
    {
        const std::filesystem::path install = std::filesystem::path(KELVORA_SOURCE_DIR) / "install/conf";
        for (const char* table : {"Tabela_INSS.dat", "Tabela_IRPF.dat"})
            std::filesystem::copy_file(install / table, paths.ConfDir() / table,
                                       std::filesystem::copy_options::overwrite_existing);
    }

    // The employee admitted on `admission` at `salary`, with today `today`.
    int Hire(DateTime today, DateTime admission, Money salary)
    {
        clock.Set(today + 0.5);
        return Employee(admission, salary);
    }

    ThirteenthSalary& Thirteenth()
    {
        thirteenth = std::make_unique<ThirteenthSalary>(*context, [this](int year) -> std::optional<VacationAdvance> {
            const auto found = advances.find(year);
            if (found == advances.end()) return std::nullopt;
            return found->second;
        });
        thirteenth->Activate();
        return *thirteenth;
    }

    // Both instalments of `year` saved through the window's steps.
    void SaveBoth(ThirteenthSalary& t, int year, const std::string& first, const std::string& second)
    {
        t.SelectYear(year);
        ASSERT_TRUE(t.ShowPage(ThirteenthPage::First));
        if (!first.empty()) {
            ASSERT_TRUE(t.LeaveFirstDate(first));
            ASSERT_TRUE(t.Save());
        }
        ASSERT_TRUE(t.ShowPage(ThirteenthPage::Second));
        ASSERT_TRUE(t.LeaveSecondDate(second));
        ASSERT_TRUE(t.Save());
    }

    // The saved record of `year` (the cursor positioned on it).
    const Cursor& Record(int year)
    {
        EXPECT_TRUE(context->DM.tblDECTERC.Locate(
            "ID_DOM;ANO", {Value::Int(context->selection.CurrentEmployee), Value::Int(year)}));
        return context->DM.tblDECTERC;
    }

    std::string Amount(int year, const char* field)
    {
        const Cursor& row = Record(year);
        return row.IsNull(field) ? "(vazio)" : FormatMoneyN(row.AsMoney(field));
    }

    std::map<int, VacationAdvance> advances;
    std::unique_ptr<ThirteenthSalary> thirteenth;
};

}  // namespace kelvora::test
