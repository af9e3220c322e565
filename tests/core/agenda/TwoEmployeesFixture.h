#pragma once

#include "core/payroll/PayrollFixture.h"

namespace kelvora::test {

// Two employees: ANA, admitted in December, with only January's sheet stored; BIA (selected),
// admitted in February; today 10/03/2025.
class TwoEmployeesFixture : public PayrollFixture {
protected:
    void SetUp() override
    {
        clock.Set(D(10, 3, 2025) + 0.5);
        ana = Employee(D(1, 12, 2024), M("1600"), "Feminino", "ANA");
        MonthlyPay& p = Pay(2025, 1);
        p.Build();
        ASSERT_EQ(p.Save().status, PaySaveStatus::Saved);
        pay.reset();
        bia = Employee(D(3, 2, 2025), M("1700"), "Feminino", "BIA");
    }

    int ana = 0, bia = 0;
};

}  // namespace kelvora::test
