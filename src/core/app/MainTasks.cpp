#include "app/MainTasks.h"

#include <string>

#include "app/ConfigurationFile.h"
#include "app/Selection.h"
#include "common/Messages.h"

namespace kelvora {

TaskAccess TaskAccessOf(int tag)
{
    switch (tag) {
    case 1: return TaskAccess::None;              // employer record
    case 2: return TaskAccess::EmployerExists;    // employee record
    case 3: return TaskAccess::ContractButton;    // hiring contract
    case 13: return TaskAccess::None;             // questions and answers
    case 14: return TaskAccess::None;             // tools
    case kOtherEmployeeTag: return TaskAccess::None;  // the employee list
    default: return TaskAccess::TaskAccessCheck;  // the tasks over a contract, 4 to 12
    }
}

bool PassTaskAccess(int tag, Selection& selection, Messages& messages)
{
    switch (TaskAccessOf(tag)) {
    case TaskAccess::None:
        return true;
    case TaskAccess::EmployerExists:
        if (selection.CurrentEmployer > 0) return true;
        messages.ShowMsg(std::string(kEmployerFirstMessage));
        return false;
    case TaskAccess::ContractButton:
        if (selection.CurrentEmployer <= 0) {
            messages.ShowMsg(std::string(kContractNeedsEmployerMessage));
            return false;
        }
        if (selection.CurrentEmployee <= 0) {
            messages.ShowMsg(std::string(kContractNeedsEmployeeMessage));
            return false;
        }
        return true;
    case TaskAccess::TaskAccessCheck:
        return selection.TaskAccessCheck();
    }
    return false;
}

int TagForKey(char letter)
{
    if (letter >= 'A' && letter <= 'N') return letter - 'A' + kFirstTaskTag;
    if (letter == 'O') return kOtherEmployeeTag;
    return 0;
}

int TagForLetterCaption(std::string_view caption)
{
    if (caption.size() < 2) return 0;
    const char letter = caption[1];
    return letter >= 'A' && letter <= 'N' ? letter - 'A' + kFirstTaskTag : 0;
}

bool TakeWelcomeFlag(ConfigurationFile& configuration, std::string& error)
{
    const int value = configuration.MostraBoasVindas();
    const FileWriteResult written =
        configuration.WriteInteger(ConfigurationFile::kSection, ConfigurationFile::kMostraBoasVindas, 0);
    error = written.ok ? std::string() : written.error;
    return value == 1;
}

bool UpdatePromptDue(bool addressConfigured, bool online, int draw)
{
    return addressConfigured && online && draw >= 0 && draw < kUpdatePromptChance;
}

}  // namespace kelvora
