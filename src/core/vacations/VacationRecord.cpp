#include "vacations/VacationRecord.h"

#include "data/Cursor.h"

namespace kelvora {

namespace {

const char* Flag(bool on)
{
    return on ? "S" : "N";
}

}  // namespace

void VacationRecord::Take(const VacationAmounts& a)
{
    dias = a.dias;
    soldDays = a.soldDays;
    adiant13 = a.adiant13;
    ferias = a.ferias;
    dobro = a.dobro;
    abonoValue = a.abono;
    umTerco = a.umTerco;
    inss = a.inss;
    baseInss = a.baseInss;
    baseIrpf = a.baseIrpf;
    irpf = a.irpf;
    descontos = a.descontos;
    liquido = a.liquido;
}

VacationRecord ReadVacationRecord(const Cursor& rows)
{
    VacationRecord r;
    r.id = rows.AsInteger("ID");
    r.idDom = rows.AsInteger("ID_DOM");
    r.period = rows.AsInteger("PER_AQUIS");
    r.start = rows.IsNull("DATAINI") ? 0 : DateOnly(rows.AsDate("DATAINI"));
    r.dias = rows.IsNull("DIAS") ? 30 : rows.AsInteger("DIAS");
    r.abono = rows.AsText("COM_ABONO") == "S";
    r.soldDays = !r.abono ? 0 : rows.IsNull("DIAS_ABONO") ? 10 : rows.AsInteger("DIAS_ABONO");
    r.advance13 = rows.AsText("COM_AD13") == "S";
    r.semInss = rows.AsText("SEM_INSS") == "S";
    r.salario = rows.AsMoney("SALARIO");
    r.adiant13 = rows.AsMoney("ADIANT13");
    r.ferias = rows.AsMoney("FERIAS");
    r.dobro = rows.AsMoney("DOBRO");
    r.abonoValue = rows.AsMoney("ABONO");
    r.umTerco = rows.AsMoney("UMTERCO");
    r.inss = rows.AsMoney("INSS");
    r.baseInss = rows.AsMoney("BASEINSS");
    r.baseIrpf = rows.AsMoney("BASEIRPF");
    r.irpf = rows.AsMoney("IRPF");
    r.descontos = rows.AsMoney("DESCONTOS");
    r.liquido = rows.AsMoney("LIQUIDO");
    return r;
}

bool WriteVacationRecord(Cursor& rows, const VacationRecord& r)
{
    bool ok = rows.SetInteger("ID_DOM", r.idDom) && rows.SetInteger("PER_AQUIS", r.period)
              && rows.SetInteger("DIAS", r.dias) && rows.SetText("COM_ABONO", Flag(r.abono))
              && rows.SetInteger("DIAS_ABONO", r.abono ? r.soldDays : 10) && rows.SetText("COM_AD13", Flag(r.advance13))
              && rows.SetText("SEM_INSS", Flag(r.semInss)) && rows.SetMoney("SALARIO", r.salario)
              && rows.SetMoney("ADIANT13", r.adiant13) && rows.SetMoney("FERIAS", r.ferias)
              && rows.SetMoney("DOBRO", r.dobro) && rows.SetMoney("ABONO", r.abonoValue)
              && rows.SetMoney("UMTERCO", r.umTerco) && rows.SetMoney("INSS", r.inss)
              && rows.SetMoney("BASEINSS", r.baseInss) && rows.SetMoney("BASEIRPF", r.baseIrpf)
              && rows.SetMoney("IRPF", r.irpf) && rows.SetMoney("DESCONTOS", r.descontos)
              && rows.SetMoney("LIQUIDO", r.liquido);
    if (!ok) return false;
    return r.start > 0 ? static_cast<bool>(rows.SetDate("DATAINI", r.start))
                       : static_cast<bool>(rows.SetNull("DATAINI"));
}

}  // namespace kelvora
