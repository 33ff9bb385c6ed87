/*
 * Builds the list of field names that a treatment record consists of, and moves such a record to
 * and from the database. The list is made once per record, in the constructor, and its order is
 * also the order in which the save procedure receives the values. Loading goes by column name
 * instead. The machine's name is the exception in both directions: it lives in the machine table,
 * is joined in on loading and is held back on saving.
 */
#include "treatment_record/clsSaveTreatmentRecord.h"

#include "db/Transaction.h"

namespace treatment_record {
namespace {

// Must be spelt as in FieldNames below, since it picks that field out of the record. The result
// table is not its source, so both Values and Read are told to leave it out.
constexpr char MachineName[] = "MachineName";

// One name for each cell, numbered from 1: the five columns and four rows of MachineReadings make
// 20 names, such as Time1 and TMP4. ReadingsGrid builds its field names the same way.
QStringList CellsOf(const Readings& readings)
{
    return db::NumberedByColumn(readings.Columns, readings.Rows);
}

// In the order of the procedure's arguments, and spelt as the table's columns are.
QStringList FieldNames()
{
    // The space that ends each piece of text keeps its last name apart from the first name of the
    // next piece. SkipEmptyParts then drops the empty part after the final space, which would
    // otherwise become a field without a name.
    const QStringList treatment =
        QString("HospNum IdNum RequestNum DialysisNumber MachineNumber MachineName PatientType ResultDate UserId "
                "HdStartTime HdEndTime DryWeight WtPreHD WtPostHD PostHDRemarks HdNursePatient1 HdNursePatient2 "
                "HdNurseMachine1 HdNurseMachine2 UFV BFR DFR Duration Bath Heparin TxParameters DialyzerType "
                "DialyzerUse BloodLineUse PhysiciansOrders SignificantData ")
            .split(' ', Qt::SkipEmptyParts);
    const QStringList assessment =
        QString("Arrived ArrAmbulatory ArrWheelChair ArrOther ArrText GaitSteady GaitAssisted GaitOther GaitText "
                "LOCAlert LOCConfused LOCDrowsy LOCStupor LOCOthers LOCText NVENone NVEProminent NVEOthers NVEText "
                "BreathingNormal BreathingDyspneic BreathingOthers BreathingText LungsClear LungsRales LungsRalesText "
                "LungsOthers LungsText HeartRhythRegular HeartRhythIrregular HeartRhythOthers HeartRhythText "
                "EdemaNone EdemaFaceEyes EdemaAscites EdemaUpperExt EdemaLowerExt EdemaText EmotionalAppropriate "
                "EmotionalIndifferent EmotionalOthers EmotionalText SleepGood SleepFair SleepPoor AppetiteGood "
                "AppetiteFair AppetitePoor AccessCondGood AccessCondOthers AccessCondText ComplaintsNone "
                "ComplaintsOthers ComplaintsText PreDialysisNurse SCCond SCTemp SCIntrlk SCByPass SCBleak SCAirDTK "
                "DialysateNa DialysateBIC DialysateK DialysateCa DialysateDex DialysateT DialysateCond Prime Resid "
                "ID1 ID2 TreatmentUneventful TreatmentEventful ")
            .split(' ', Qt::SkipEmptyParts);
    const QStringList evaluation =
        QString("PDEvalAccessCare PDEvalAccessText PDEvalEPO PDEvalEPOText PDEvalPxCondFair PDEvalPxCondOthers "
                "PDEvalPxCondText PDEvalBreathNormal PDEvalBreathDysp PDEvalBreathOthers PDEvalBreathText "
                "PDEvalDischarge PDEvalDcrAmbulatory PDEvalDcrWheel PDEvalDcrOThers PDEvalDcrText PDEvalNurse ")
            .split(' ', Qt::SkipEmptyParts);
    // The groups add up to 31 + 20 + 50 + 74 + 12 + 17 = 204 fields. Moving a group or a name
    // shifts the arguments after it in the save.
    return treatment + CellsOf(MachineReadings) + CellsOf(VitalSigns) + assessment + CellsOf(IntradialyticEvents) +
           evaluation;
}

} // namespace

clsSaveTreatmentRecord::clsSaveTreatmentRecord() : Record(FieldNames()) {}

void clsSaveTreatmentRecord::SaveDialysisTreatmentRecord(db::Connection& db) const
{
    db::Transaction transaction(db);
    // One field is held back, so 203 values go out, in the order of FieldNames.
    db.Call("HEMODIALYSIS..spKidney_SaveHemodialysisTreatMentRecord", Values({MachineName}));
    transaction.Commit();
}

std::optional<clsSaveTreatmentRecord> clsSaveTreatmentRecord::UpdateDialysisTreatmentRecord(db::Connection& db,
                                                                                            const QString& idNum,
                                                                                            const QString& requestNum)
{
    // The outer join keeps a record whose machine number matches no listed machine; an inner join
    // would make such a record look as if it had never been saved.
    const db::Rows rows = db.Query("SELECT A.*, B.Description FROM HEMODIALYSIS..tbHemodialysisResultEntry A "
                                   "LEFT OUTER JOIN HEMODIALYSIS..tbHemoMachine B ON A.MachineNumber = B.Code "
                                   "WHERE IdNum = ? AND RequestNum = ?",
                                   {idNum, requestNum});
    if (rows.IsEmpty())
        return std::nullopt;
    clsSaveTreatmentRecord record;
    record.Read(rows[0], {MachineName});
    // The query returns the name under Description, so it is set by hand after Read has filled the
    // other fields.
    record[MachineName] = rows[0].Text("Description");
    return record;
}

} // namespace treatment_record
