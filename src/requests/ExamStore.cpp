#include "requests/ExamStore.h"

namespace requests {

db::Rows ExamStore::LoadView(const char* view) const
{
    return m_db.Query(QString("SELECT * FROM %1").arg(view));
}

std::optional<double> ExamStore::GetExamAmount(const QString& department, const QString& roomClass,
                                               const QString& code) const
{
    const auto row =
        m_db.Call("STATION..Nurse_GetExamAmount", {department.trimmed(), roomClass.trimmed(), code.trimmed()}).First();
    if (!row || row->IsNull("Amount"))
        return std::nullopt;
    return row->Number("Amount");
}

std::optional<bool> ExamStore::ImagingClearance(bool isMri, const QString& idNum) const
{
    const auto row = m_db.Query(QString("SELECT ISNULL(%1, 0) AS OkeyMRI FROM PATIENT_DATA..tbPatient2 WHERE IdNum = ?")
                                    .arg(isMri ? "okeymri" : "okeymammo"),
                                {idNum})
                         .First();
    if (!row)
        return std::nullopt;
    return row->Flag("OkeyMRI");
}

std::optional<CashBasis> ExamStore::OtherDepartmentCashBasis(const QString& idNum, const QString& department) const
{
    const auto row =
        m_db.Call("STATION..sp_Nurse_Check_OtherDept_If_CashBasis", {idNum.trimmed(), department.trimmed()}).First();
    if (!row)
        return std::nullopt;
    return CashBasis{row->Flag("CashBasis"), row->Text("Department").trimmed()};
}

std::optional<RoomNow> ExamStore::CheckPatientRoom(const QString& idNum, const QString& hospNum,
                                                   const QString& room) const
{
    const auto row = m_db.Call("STATION..Nurse_CheckPatientRoom", {idNum, hospNum, room}).First();
    if (!row)
        return std::nullopt;
    return RoomNow{row->Text("RoomID"), row->Text("StationID")};
}

QString ExamStore::GetPatientType(const QString& idNum) const
{
    return m_db.Query("SELECT PatientType FROM HEMODIALYSIS..tbHemoMaster WHERE IDnum = ?", {idNum})
        .FirstOrNulls()
        .Text("PatientType");
}

QString ExamStore::Accommodation(const QString& roomClass) const
{
    return m_db.Query("SELECT RoomClass FROM BUILD_FILE..tbCoRoomClass WHERE RoomClassID = ?", {roomClass})
        .FirstOrNulls()
        .Text("RoomClass");
}

db::Rows ExamStore::Specimens(const QString& examID) const
{
    return m_db.Call("STATION..sp_Nurse_GetLabExam_Specimen", {examID.trimmed()});
}

} // namespace requests
