/*
 * Looks up doctors, exams, drugs, rooms, stock and exam requests, partly by direct queries and
 * partly by stored procedures. Many checks only ask whether a row comes back and ignore what it
 * holds. Single texts come through FirstText, and the two questions about an exam's dates share
 * ExamDate. Some methods trim the code they are given and others pass it as it stands, so a caller
 * should not count on padding being removed.
 */
#include "core/ItemChecks.h"

#include "base/Text.h"

namespace core {

bool ItemChecks::IsValidDoctorID(const QString& doctorCode) const
{
    return !m_db.Query("SELECT DoctorID FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = ?", {doctorCode}).IsEmpty();
}

QString ItemChecks::GetLabSectionID(const QString& examCode) const
{
    return FirstText("SELECT LabSectionID FROM BUILD_FILE..tbCoLabExam WHERE LabExamID = ?", {examCode}).trimmed();
}

bool ItemChecks::IsPNFPatient(const QString& drugCode) const
{
    // Any row from the procedure means yes, whatever its columns hold; the next two checks work
    // the same way.
    return !m_db.Call("STATION..CheckIfPNF", {drugCode}).IsEmpty();
}

bool ItemChecks::IsValidPHICPatient(const QString& idNum) const
{
    return !m_db.Call("STATION..CheckIfValidPHICPatient", {idNum}).IsEmpty();
}

bool ItemChecks::HasClassificationType(const QString& drugCode) const
{
    return !m_db.Call("HEMODIALYSIS..CheckClassificationType", {drugCode.trimmed()}).IsEmpty();
}

bool ItemChecks::IsInventorySwitch89On() const
{
    return m_db.Query("SELECT KeyValue FROM INVENTORY..tbInvSwitch WHERE IDKey = '89'").FirstOrNulls().Flag(0);
}

bool ItemChecks::IsOtherRevenueRestricted(const QString& serviceCode, const QString& department) const
{
    // Only the text "0" restricts a service, so one that is not listed for the department counts
    // as unrestricted.
    return FirstText(
               "SELECT Unrestricted FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherRevenueID = ? AND OtherSectionID = ?",
               {serviceCode, department}) == "0";
}

QString ItemChecks::GetRoomClassification(const QString& room) const
{
    return m_db.Call("STATION..sp_Nurse_Get_RoomClassification", {room.trimmed()}).FirstOrNulls().Text("RoomClassID");
}

QString ItemChecks::GetNursePatientType(const QString& idNum, PatientType type, const QString& room) const
{
    const QString special = m_db.Call("STATION..sp_Nurse_Get_PatientType", {idNum.trimmed(), LetterOf(type)})
                                .FirstOrNulls()
                                .Text("isSpecial");
    // The order decides: "0" gives class "A" to an out-patient only, "1" and "9" give "F" to both
    // types, and all else takes the class of the room. An in-patient with "0" therefore gets the
    // room's class.
    if (special == "0" && type == PatientType::Out)
        return OutPatientRoomClass;
    if (special == "1" || special == "9")
        return "F";
    return GetRoomClassification(room);
}

double ItemChecks::GetStockOnHand(const QString& itemCode, const QString& location) const
{
    // ISNULL covers a row whose quantity is null; an item with no row at the location is left to
    // FirstOrNulls.
    const db::Rows stock =
        m_db.Query("SELECT ISNULL(OnHand, 0) AS OnHand FROM INVENTORY..tbInvent WHERE ItemID = ? AND LocationID = ?",
                   {itemCode, location});
    return stock.FirstOrNulls().Number(0);
}

QString ItemChecks::GetStockCardRevenueID(const QString& location) const
{
    return FirstText("SELECT TOP 1 StockCardRevenueID FROM BUILD_FILE..tbCoRevenueCode WHERE LocationID = ?",
                     {location.trimmed()});
}

QString ItemChecks::GetInventoryType(const QString& location) const
{
    QString type = FirstText("SELECT TOP 1 InventoryType FROM INVENTORY..tbInvLocation WHERE LocationID = ?",
                             {location.trimmed()});
    // The location's own type wins. Only when it is blank does the revenue code decide: "PH" gives
    // "P", "CS" gives "C", and any other code hands back the blank type, so callers must expect
    // one.
    if (!base::IsBlank(type))
        return type;
    const QString revenue = GetStockCardRevenueID(location);
    return revenue == "PH" ? "P" : revenue == "CS" ? "C" : type;
}

std::optional<QString> ItemChecks::PendingSince(const ExamRequest& exam) const
{
    return ExamDate("STATION..Nurse_CheckExamStatus", "Requestdate", exam);
}

std::optional<QString> ItemChecks::ProcessedTodayAt(const ExamRequest& exam) const
{
    return ExamDate("STATION..Nurse_CheckExam_Posted", "ProcessDate", exam);
}

QString ItemChecks::FirstText(const QString& sql, const db::Arguments& values) const
{
    return m_db.Query(sql, values).FirstOrNulls().Text(0);
}

std::optional<QString> ItemChecks::ExamDate(const char* procedure, const char* column, const ExamRequest& exam) const
{
    const auto row =
        m_db.Call(procedure, {exam.IdNum.trimmed(), exam.ExamCode.trimmed(), exam.Department.trimmed()}).First();
    // Nothing means that the procedure found no such request. A row with a blank date still
    // answers a text, an empty one, so callers must test the optional and not the text.
    return row ? std::optional(row->Text(column).trimmed()) : std::nullopt;
}

} // namespace core
