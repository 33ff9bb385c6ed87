/*
 * Checks the stored procedures and the sample data that the results page relies on, straight
 * against the database and without any window. The first test calls each procedure for a patient
 * who has results and compares the column names it returns. The second joins the result tables to
 * the request log in both directions, so that a change to the sample on one side alone is noticed.
 */
#include "support/ProgramTest.h"

namespace results {
namespace {

using ResultProcedures = test::ProgramTest;

// The tabs find their fields by these names, and a hospital's own procedures return them so: points, blanks and
// letter case as they stand.
TEST_F(ResultProcedures, EachReturnsItsColumnsUnderTheirExactNames)
{
    // The comparison below is between ordered lists of text, so a changed order, a lost blank or
    // "DR." for "Dr." fails the test.
    const QStringList imaging{"TRANS. NO",     "EXAM. NAME",     "TRANS. DATE",    "RESULT DATE", "DR. LASTNAME",
                              "DR. FIRSTNAME", "Dr. MiddleName", "INTERPRETATION", "IdNum"};
    // The x-ray procedure returns the same columns as the other two imaging procedures, less the
    // doctor's middle name.
    QStringList xray = imaging;
    xray.removeAll("Dr. MiddleName");
    // Differs from the imaging names in two ways: the number's heading ends in a point, and there
    // is no IdNum.
    const QStringList readings{"TRANS. NO.",   "EXAM. NAME",    "TRANS. DATE",    "RESULT DATE",
                               "DR. LASTNAME", "DR. FIRSTNAME", "Dr. MiddleName", "INTERPRETATION"};
    struct Procedure
    {
        QString Name;
        QString Argument;
        QStringList Columns;
    };
    // The three imaging procedures take the hospital number, 100004, and the others the admission
    // number, 20001. Swapping them would ask for another key.
    const std::vector<Procedure> procedures{
        {"HEMODIALYSIS..spkidney_getxray", "100004", xray},
        {"HEMODIALYSIS..spkidney_getultra", "100004", imaging},
        {"HEMODIALYSIS..spKidney_GetCT", "100004", imaging},
        {"STATION..Nurse_GetNuclear", "20001", readings},
        {"STATION..Nurse_GetPulmo", "20001", readings},
        {"STATION..Nurse_GetHrt",
         "20001",
         {"REQUEST NO.", "EXAMINATION NAME", "TRANS. DATE", "RESULT DATE", "Form", "ATTN. DOCTOR", "CARDIOLOGIST"}},
        {"STATION..Nurse_GetPT",
         "20001",
         {"REF. NO", "REQ. NO", "EXAM. NAME", "RESULT DATE", "result", "INITIALEVALUATION", "Endorsement"}},
        {"STATION..Client_GetLabResults",
         "20001",
         {"RequestNum", "ResultDate", "LabExamID", "LabExam", "SectionName", "Reference"}},
        {"STATION..sp_Nurse_GetPatient_LabResult_MaxCol", "20001", {"maxcol", "StartDate"}},
        {"STATION..sp_Nurse_GetPatient_LabResult_NormalValues",
         "20001",
         {"Section", "Exam", "NormalValue", "ResultDate", "result", "LabExamID"}},
    };
    for (const Procedure& procedure : procedures) {
        const db::Rows rows = Db().Call(procedure.Name, {procedure.Argument});
        EXPECT_EQ(rows.Columns(), procedure.Columns) << procedure.Name.toStdString();
        // Matching names are not enough: the sample must also hold a result for the number passed.
        EXPECT_FALSE(rows.IsEmpty()) << procedure.Name.toStdString();
    }
}

// The request log lists a request among those with results by the result that answers it, so every result of the
// sample that answers a request names one of the admission's requests, of its department and item, and each of
// those requests is processed: none of them is pending.
TEST_F(ResultProcedures, SampleResultsAnswerTheAdmissionsProcessedRequests)
{
    // Five tables brought to one shape, with a department code to compare with RevenueID;
    // radiology's UL has to become US to match. UNION ALL keeps equal rows, so the counts below
    // are of results and not of distinct requests.
    const QString results =
        "(SELECT IdNum, RequestNum, ItemID, CASE SectionID WHEN 'UL' THEN 'US' ELSE SectionID END AS Dept "
        "FROM RADIOLOGY..tbRadioResult "
        "UNION ALL SELECT IdNum, RequestNum, ItemID, 'LB' FROM LABORATORY..tbLabResult "
        "UNION ALL SELECT IdNum, RequestNum, ItemID, 'HS' FROM STATION..tbHeartResult "
        "UNION ALL SELECT IdNum, RequestNum, ItemID, 'PT' FROM STATION..tbRehabResult "
        "UNION ALL SELECT IdNum, RequestNum, ItemID, 'PA' FROM STATION..tbPulmoResult) AS r";
    const QString answers = "r.RequestNum = c.RequestNum AND r.IdNum = c.IdNum AND r.ItemID = c.ItemID "
                            "AND r.Dept = c.RevenueID";
    // Guards the next check, which would also find 0 if the sample had no results that name a
    // request. A null and an empty number both count as none.
    EXPECT_EQ(Db().Value("SELECT COUNT(*) FROM " + results + " WHERE ISNULL(r.RequestNum, '') <> ''"), "22");
    EXPECT_EQ(Db().Value("SELECT COUNT(*) FROM " + results +
                         " WHERE ISNULL(r.RequestNum, '') <> '' AND NOT EXISTS "
                         "(SELECT 1 FROM STATION..tbNurseCommunicationFile AS c WHERE " +
                         answers + ")"),
              "0")
        << "a result of a request that was never sent";
    // The opposite direction, for one admission: a request in the log without a result is counted
    // here.
    EXPECT_EQ(Db().Value("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile AS c WHERE c.IdNum = '20001' "
                         "AND NOT EXISTS (SELECT 1 FROM " +
                         results + " WHERE " + answers + ")"),
              "0")
        << "each of Villarosa's requests has its result";
    // Either an empty status or a missing process date is enough to make a request pending, so
    // both must be filled.
    EXPECT_EQ(Db().Count("STATION..tbNurseCommunicationFile WHERE IdNum = '20001' AND "
                         "(ISNULL(RecordStatus, '') = '' OR ProcessDate IS NULL)"),
              0)
        << "a request with a result is no longer pending";
}

} // namespace
} // namespace results
