#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvora {

class ConfigurationFile;
class Messages;
class Selection;

// The fourteen task buttons of the main window are numbered by their Tag, 1 ("[A]", the employer)
// to 14 ("[N]", the tools); "[O] OUTRO" is 15.
constexpr int kFirstTaskTag = 1;
constexpr int kLastTaskTag = 14;
constexpr int kOtherEmployeeTag = 15;

// The check a task passes before its window opens.
enum class TaskAccess {
    None,             // opens at once
    EmployerExists,   // the employee record needs an employer first
    ContractButton,   // the hiring contract: an employer, then an employee
    TaskAccessCheck,  // the full check of the selection (it also sets CurrentSalary)
};

TaskAccess TaskAccessOf(int tag);

// Runs the task's check; shows the refusal and answers false when the task may not open.
bool PassTaskAccess(int tag, Selection& selection, Messages& messages);

// The tag a key of the main window clicks: "A".."N" the task buttons, "O" "[O] OUTRO"; 0 for
// every other key. The letter is the key's upper-case character (Shift, Ctrl, Alt not looked at).
int TagForKey(char letter);

// The tag a letter button clicks: the second character of its caption ("[C]" -> 3); 0 when that
// character is not "A".."N".
int TagForLetterCaption(std::string_view caption);

// Messages of the main window.
inline constexpr std::string_view kEmployerFirstMessage = "Você precisa, antes, cadastrar um empregador";
inline constexpr std::string_view kContractNeedsEmployerMessage =
    "Você precisa inicialmente cadastrar o empregador.\nO primeiro botão dá acesso a essa função.";
inline constexpr std::string_view kContractNeedsEmployeeMessage =
    "Você precisa antes cadastrar ou selecionar um empregado.\nO segundo botão dá acesso a essa função.";
// Shown by the tasks whose windows this version does not have yet.
inline constexpr std::string_view kNotAvailableMessage =
    "Esta função ainda não está disponível nesta versão do Kelvora.";

// The welcome window is due once: reads "MostraBoasVindas" (default 1) and always writes 0.
// True when the value read was 1. A failed write is returned in `error` (empty when written).
bool TakeWelcomeFlag(ConfigurationFile& configuration, std::string& error);

// The update prompt: asked only when an update site is configured ("URL1"; a new installation has
// none, and asking would only end in a failed connection), the computer is online and the draw
// (0..99) falls below 5, a 5 % chance each time the main window is activated.
inline constexpr int kUpdatePromptChance = 5;
bool UpdatePromptDue(bool addressConfigured, bool online, int draw);

inline constexpr std::string_view kUpdatePromptQuestion =
    "Você deseja verificar agora se existe uma nova versão do aplicativo 'Kelvora' disponível "
    "para download?";

}  // namespace kelvora
