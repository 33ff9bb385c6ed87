#include "patients/StatementOfAccount.h"
#include "patients/clsOutpatientSearch.h"
#include "patients/frmPreviousPatient.h"
#include "support/ProgramTest.h"
#include "support/Reports.h"

namespace patients {
namespace {

using namespace test;

using PreviousPatients = ProgramTest;

TEST_F(PreviousPatients, RowMakesItsPatientCurrentButLeavesTheBox)
{
    Driver& main = Start();
    main.ClickRow("ListView1", "304B");
    const auto current = [&] {
        const core::Patient& patient = Session().CurrentPatient();
        return QStringList{patient.IdNum, LetterOf(patient.Type), patient.RoomID, patient.Status}.join('|');
    };
    ExpectDialog("frmPreviousPatient", [&](Driver& window) {
        EXPECT_FALSE(window.IsEnabled("mshflexList"));
        window.Type("i9gn\n");
        EXPECT_EQ(Db().CallsOf("sp_ListPrevious_HemoPatient").last(), QStringList({"I", "IGN", "", "", ""}));
        window.ClickRow("mshflexList", "19002");
        EXPECT_THAT(current().toStdString(), testing::MatchesRegex("19002\\|I\\|[0-9]+\\|"));

        window.Click("optPatientType1");
        EXPECT_EQ(current() + window.Text("lblRecNum"), "|||");
        window.FocusOn("txtSearch1");
        EXPECT_FALSE(window.IsEnabled("Command1_0"));
        window.Type("\n");
        window.Press(Qt::Key_Down);
        window.Press(Qt::Key_Down);
        EXPECT_EQ(current() + window.Text("lblRecNum"), "202B|O||2  out of  2");
        window.Type("\n");
        EXPECT_EQ(current(), "202B|O|OPD|");
        window.Screenshot("-filled");
        ExpectReport(*this, "Patient Ledger", [](const QString& text) {
            EXPECT_THAT(text, testing::AllOf(HasText("FAJARDO"), HasText("201B")));
        });
        window.DoubleClickRow("mshflexList", "201B");

        window.Click("chkAdmDate");
        window.FocusOn("dtpDateRegistered");
        window.Type("3/9/2025");
        window.Click("Command1_1");
        EXPECT_EQ(Db().CallsOf("sp_ListPrevious_HemoPatient").last().last(), "03/09/2025");
        EXPECT_FALSE(window.IsEnabled("mshflexList") || Session().CurrentPatient().IsSelected());
        EXPECT_EQ(LetterOf(Session().CurrentPatient().Type) + Session().CurrentPatient().AdmissionDate, "O03/09/2025");
        window.Press(Qt::Key_Escape);
    });
    main.Click("mnuPrevious");
    EXPECT_EQ(main.Text("txtIDNum"), "304B");
}

TEST_F(PreviousPatients, CashRowTakesThePatientsLatestVisitWithoutItsDischarge)
{
    Db().Execute("UPDATE HEMODIALYSIS..tbHemoMaster SET OPDStatus = 'C' WHERE IdNum = '202B'");
    frmPreviousPatient previous(nullptr, Session());
    Driver window(previous);
    window.Click("optPatientType1");
    window.Type("galang\n");
    window.ClickRow("mshflexList", "202B");
    const core::Patient& patient = Session().CurrentPatient();
    EXPECT_EQ(
        QStringList({patient.IdNum, patient.RoomID, patient.RoomClassID, patient.AdmissionDate, patient.DischargeDate}),
        QStringList({"202B", "OPD", "A",
                     Db().Value("SELECT AdmDate FROM PATIENT_DATA..tbOutPatient "
                                "WHERE IdNum = '202B'"),
                     ""}));
}

TEST_F(PreviousPatients, StatementWithoutAHeadingKeepsTheNumbersTheAddressAndTheUser)
{
    QVariantList expected(16, "");
    expected[0] = "999B";
    expected[2] = Session().Hospital().HospitalAddress;
    expected[6] = "7 ";
    expected[13] = "AMELIA SANTOS";
    EXPECT_EQ(LedgerByDepartment(Session(), {"7 ", "999B "}).Values, expected);
}

using OutpatientLookUp = ProgramTest;

TEST_F(OutpatientLookUp, ExactNumberNeedsNoListAndAnyOtherIsSearchedAsALastName)
{
    Db().Execute("UPDATE PATIENT_DATA..tbMaster SET CivilStatus = NULL");
    const clsOutpatientSearch search(Db());
    const auto exact = search.ValidatePatient(nullptr, "302B").value_or(RegisteredOutpatient());
    EXPECT_EQ(QStringList({exact.LastName, exact.AccountNum, exact.AdmDate, exact.AdmTime, exact.DcrDate, exact.DcrTime,
                           exact.CivilStatus}),
              QStringList({"PEÑA", "HMO1", "03/12/2025", "10:30AM", "", "", "1"}));

    ExpectDialog("frmRegisteredOPD", [](Driver& list) {
        EXPECT_FALSE(list.IsEnabled("cmdSelect"));
        list.Click("chkCurrent");
        list.Screenshot("-filled");
        list.FocusOn("txtSearch");
        list.Press(Qt::Key_Down);
        list.Type("\n");
    });
    EXPECT_EQ(search.ValidatePatient(nullptr, "FAJ").value_or(RegisteredOutpatient()).IDNumber, "201B");

    ExpectDialog("frmRegisteredOPD", [](Driver& list) {
        list.Choose("cmbSearch", "Admission #");
        list.Fill("txtSearch", " 303b \n");
        EXPECT_EQ(list.Column("grdTable", "Last Name"), QStringList{"O'NEILL"});
        list.Press(Qt::Key_Escape);
    });
    EXPECT_FALSE(search.ValidatePatient(nullptr, "'"));
}

} // namespace
} // namespace patients
