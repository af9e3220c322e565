#include "occurrences/OccurrenceTypes.h"

namespace kelvora {

std::string OccurrenceTypeName(int type)
{
    switch (type) {
    case kMaternityLeave: return "Licença maternidade";
    case kSicknessBenefit: return "Auxílio doença";
    case kMedicalCertificate: return "Atestado médico";
    case kUnjustifiedAbsence: return "Falta não justificada";
    case kVacation: return "Férias";
    default: return "--?" "?--";  // split so it is not read as a trigraph
    }
}

std::string OccurrenceDisplayName(int state)
{
    switch (state) {
    case kMaternityLeave: return "Licença Maternidade";
    case kSicknessBenefit: return "Auxílio Doença";
    case kMedicalCertificate: return "Atestado médico";
    case kVacation: return "Férias";
    case kUnjustifiedAbsence: return "Falta não justificada";
    default: return "";
    }
}

bool IsLeaveType(int type)
{
    return type == kMaternityLeave || type == kSicknessBenefit || type == kMedicalCertificate
           || type == kVacation;
}

bool IsGridType(int type)
{
    return IsLeaveType(type) || type == kUnjustifiedAbsence;
}

bool IsMapRegistrationType(int type)
{
    return IsGridType(type) && type != kVacation;
}

}  // namespace kelvora
