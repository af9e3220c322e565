#include "common/DaySalary.h"

#include "common/Rounding.h"

namespace kelvora {

Money SalaryOfDays(Money salary, int days)
{
    return CentRoundedQuotient(salary * days, 30);
}

}  // namespace kelvora
