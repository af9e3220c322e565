#pragma once

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

struct RegistrationWindows;
class UrlOpener;

// What the main window's registration buttons do: "[A]" the employer, "[B]" the employee,
// "[C]" the hiring contract (with the FGTS option after a first contract and the CEI question
// when the contract has just started collecting FGTS), "[O] OUTRO" the employee list. Each runs
// its window modally and then updates the selection of the context; the main window refreshes its
// header and the "CONT. INATIVO" marker (selection.ContractLocked()) afterwards.
class RegistrationTasks {
public:
    RegistrationTasks(AppContext& context, RegistrationWindows& windows, UrlOpener& urls);

    // "[A]": the employer record; when it reports a change, selects the employer, runs the
    // experience reminder and repositions the current rows. True when it changed.
    bool EmployerButton();
    // "[B]": refused without an employer ("Você precisa, antes, cadastrar um empregador");
    // otherwise the employee record, and on a change the employee is selected again. True when
    // it changed.
    bool EmployeeButton();
    // "[C]": the hiring contract, steps 1 to 7.
    void ContractButton();
    // "[O] OUTRO": the employee list with "Novo"; the row chosen becomes the employee.
    void OtherButton();

private:
    AppContext& context_;
    RegistrationWindows& windows_;
    UrlOpener& urls_;
};

}  // namespace kelvora::gui
