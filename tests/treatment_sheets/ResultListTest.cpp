/*
 * Drives the lists from which treatment sheets are opened, and the list of machines, as a user
 * would with keys and clicks. The result tests mostly choose a sheet version first, then work
 * inside the entry or inquiry list, and compare the grids with the database and its recorded
 * calls. A message or dialog is announced before the action that brings it up, because that action
 * does not return until the window is closed. Several steps rely on the selection, the search text
 * or the rows left by the step before.
 */
#include "SheetTest.h"
#include "treatment_sheets/ResultLists.h"
#include "treatment_sheets/frmBuildMachine.h"
#include "treatment_sheets/frmHemoResultEntry.h"
#include "ui/ListGrid.h"

namespace treatment_sheets {
namespace {

using namespace test;

using ResultList = SheetTest;
using MachineList = ProgramTest;

const base::Notice NoRecords{"No Records Found...", "Verification"};

TEST_F(ResultList, DoesNotOpenWithNothingToList)
{
    // Each list is emptied at its own source, before the program starts: the entry list through
    // the logbook status, the inquiry list through the stored results.
    Db().Execute("UPDATE HEMODIALYSIS..tbHemodialysisLogbook SET Recordstatus = 'R' WHERE Recordstatus = 'X'");
    Db().Execute("DELETE FROM HEMODIALYSIS..tbHemodialysisResultEntry");
    Driver& main = Start();
    for (const char* item : {"mnuResultEntry", "mnuResultInquiry"}) {
        ExpectMessage(NoRecords);
        main.Click(item);
    }
}

TEST_F(ResultList, TreatmentLeavesTheEntryListOnlyWhenItsSheetIsSaved)
{
    UseVersion(2);
    InEntryList([&](Driver& list) {
        // Reads the grid anew at each call, so the same name serves before and after a save.
        const auto listed = [&] { return list.Column("MSHKidneyPatient", "Request #"); };
        // Enter before a patient type is chosen must list nothing.
        list.Type("\n");
        EXPECT_EQ(list.RowCount("MSHKidneyPatient"), 0);
        Search(list, "optType_0");
        EXPECT_EQ(listed(), QStringList({"HD12"}));
        ExpectDialog("frmTreatmentSheet", [](Driver& sheet) { sheet.Window().close(); });
        // Enter straight after a search opens the only row, HD12, without a click.
        list.Type("\n");
        Search(list, "optType_1");
        EXPECT_EQ(list.Text("Label3"), "Admission Date:");
        EXPECT_EQ(Db().CallsOf("spKidney_ListKidneyPatient").last(), QStringList({"1", "", "03/12/2025"}));
        list.Screenshot("-entry");

        // This text is typed but not searched for. Closing the sheet unsaved must leave HD9 and
        // HD10 listed, as the text has not been applied.
        list.Fill("txtSearch", "not searched for");
        ExpectDialog("frmTreatmentSheet", [](Driver& sheet) { sheet.Window().close(); });
        list.DoubleClickRow("MSHKidneyPatient", "HD10");
        EXPECT_EQ(listed(), QStringList({"HD9", "HD10"}));
        ExpectDialog("frmTreatmentSheet", [](Driver& sheet) { sheet.Click("cmdSave"); });
        list.DoubleClickRow("MSHKidneyPatient", "HD10");
        EXPECT_EQ(listed(), QStringList({"HD9"}));

        ExpectDialog("frmTreatmentSheet", [&](Driver& sheet) {
            // Planned from inside the sheet, so that it strikes the listing that follows the save
            // and not an earlier search. The list then stands empty rather than showing a
            // treatment already saved.
            Db().FailAt("spKidney_ListKidneyPatient");
            ExpectMessage(PlannedFailure);
            sheet.Click("cmdSave");
        });
        list.DoubleClickRow("MSHKidneyPatient", "HD9");
        EXPECT_EQ(list.RowCount("MSHKidneyPatient"), 0);
        list.FocusOn("dtAdmDate");
        list.Type("3/11/2025");
        Search(list, "optType_1");
        // The next search works again, and now takes up the text left in the box and the new date,
        // written with two digits for the month.
        EXPECT_EQ(Db().CallsOf("spKidney_ListKidneyPatient").last(),
                  QStringList({"1", "not searched for", "03/11/2025"}));
        list.Click("cmdExit_0");
    });
}

TEST_F(ResultList, TreatmentWithoutItsAdmissionOpensNothingAndSaysNothing)
{
    // The treatment now points to an admission that does not exist. It is still listed, but a
    // double click on it brings up neither a sheet nor a message, so none is announced.
    Db().Execute("UPDATE HEMODIALYSIS..tbHemodialysisLogbook SET IdNum = '999B' WHERE RequestNum = 'HD10'");
    UseVersion(1);
    InEntryList([&](Driver& list) {
        Search(list, "optType_1");
        list.DoubleClickRow("MSHKidneyPatient", "HD10");
        EXPECT_EQ(list.Column("MSHKidneyPatient", "Request #"), QStringList({"HD9", "HD10"}));
        list.Click("cmdExit_0");
    });
}

TEST_F(ResultList, InquiryOpensNothingWithoutAStoredSheet)
{
    UseVersion(2);
    InInquiryList([&](Driver& list) {
        list.Type("de\n");
        // One search with empty text, then one for each letter typed; Enter adds no search of its
        // own.
        EXPECT_EQ(Db().CallsOf("spSearchPatientsWithResult"), QList<QStringList>({{""}, {"d"}, {"de"}}));
        ExpectMessage(NoRecords);
        list.Click("cmdExit_1");
        list.Fill("txtSearch", "\n");
        list.ClickRow("MSHKidneyPatient", "100001");
        EXPECT_FALSE(list.IsEnabled("cmdExit_1"));
        EXPECT_EQ(list.Column("MSHFlexKidneyList", "REQUESTNUM"), QStringList({"HD5"}));

        Db().FailAt("spGetResults");
        ExpectMessage(PlannedFailure);
        list.ClickRow("MSHKidneyPatient", "100015");
        // When the second patient's sheets cannot be read, the first patient's HD5 must not stay
        // on view under the wrong name.
        EXPECT_EQ(list.RowCount("MSHFlexKidneyList"), 0);

        list.ClickRow("MSHKidneyPatient", "100001");
        // Deleted after the list was filled, so the row can still be double-clicked though its
        // sheet is gone.
        Db().Execute("DELETE FROM HEMODIALYSIS..tbHemoTreatmentSheet");
        ExpectMessage(NoRecords);
        list.DoubleClickRow("MSHFlexKidneyList", "HD5");
        list.Click("cmdExit_0");
    });
}

// A new search of patients takes away the sheets of the patient chosen before, and what was said of them.
TEST_F(ResultList, NewSearchLeavesNothingOfThePatientBefore)
{
    UseVersion(2);
    InInquiryList([&](Driver& list) {
        const auto& results = list.Find<::ui::ListGrid>("MSHFlexKidneyList");
        list.Type("ga\n");
        list.ClickRow("MSHKidneyPatient", "100015");
        // This patient's sheet, HD2, is of version 1, so under version 2 the list is empty and
        // says why.
        EXPECT_EQ(results.EmptyText(), "This patient has no sheet of the version that the unit now uses.");
        list.Fill("txtSearch", "de\n");
        EXPECT_EQ(results.EmptyText(), "Choose a patient above.");

        list.ClickRow("MSHKidneyPatient", "100001");
        // Here the earlier patient does have a row, so the new search must clear the grid as well
        // as the text.
        EXPECT_EQ(list.RowCount("MSHFlexKidneyList"), 1);
        list.Fill("txtSearch", "ga\n");
        EXPECT_EQ(list.RowCount("MSHFlexKidneyList"), 0);
        EXPECT_EQ(results.EmptyText(), "Choose a patient above.");
        list.Click("cmdExit_0");
    });
}

TEST_F(ResultList, HemodialysisInquiryOpensNothingWithoutAStoredSheet)
{
    UseVersion(1);
    InInquiryList([&](Driver& list) {
        list.Type("gal\n");
        list.ClickRow("MSHKidneyPatient", "100015");
        // The row for HD2 is already listed, so opening it must notice that the stored result has
        // gone.
        Db().Execute("DELETE FROM HEMODIALYSIS..tbHemodialysisResultEntry WHERE RequestNum = 'HD2'");
        ExpectMessage(NoRecords);
        list.DoubleClickRow("MSHFlexKidneyList", "HD2");
        list.Click("cmdExit_0");
    });
}

TEST_F(ResultList, NamesakesKeepTheirOwnSheetsOfEitherVersion)
{
    // The second patient gets the full name of 100001, so only the hospital number still tells the
    // two apart.
    Db().Execute("UPDATE PATIENT_DATA..tbMaster SET LastName = 'DELA CRUZ', FirstName = 'JUAN', MiddleName = 'SANTOS' "
                 "WHERE HospNum = '100015'");
    const ResultLists lists(Db());
    QStringList sheets;
    for (const db::Row& patient : lists.PatientsWithResults("DELA CRUZ")) {
        // Each patient becomes one word, the hospital number and then the sheets of both versions:
        // 100015 with HD2 gives "100015:HD2". A sheet given to the wrong namesake would appear in
        // the wrong word.
        QStringList own{patient.Text(0)};
        for (const db::Row& sheet : lists.TreatmentSheetsOf(patient))
            own << SheetNumberOf(sheet);
        for (const db::Row& sheet : lists.HemoSheetsOf(patient, "DELA CRUZ", false))
            own << TreatmentOf(sheet).RequestNum;
        sheets << own.join(':');
    }
    EXPECT_EQ(sheets.join(' '), "100001:HD5 100015:HD2");
}

TEST_F(ResultList, OlderListStartsFilledAndOpensTheHemodialysisSheet)
{
    ExpectDialog("frmHemoResultEntry_ver1", [](Driver& list) {
        // Three patients are listed before anything is typed.
        EXPECT_EQ(list.RowCount("MSHKidneyPatient"), 3);
        list.Type("ab\n");
        EXPECT_EQ(list.Column("MSHFlexKidneyList", "REQUEST #"), QStringList({"HD9"}));
        list.ClickRow("MSHKidneyPatient", "100004");
        list.Screenshot("-filled");
        list.DoubleClickRow("MSHFlexKidneyList", "HD12");
    });
    ExpectDialog("frmHemoSheet", [](Driver& sheet) {
        // The name shows that the right patient was opened. The ampersand in the caption marks the
        // access key and is part of the button's text.
        EXPECT_EQ(sheet.Text("txtName_0") + sheet.Text("cmdDialysis_1"), "VILLAROSA&Save");
        sheet.Click("cmdDialysis_0");
    });
    OpenResults(nullptr, Session(), core::ResultMode::Entry, ListProfile::Older);
}

TEST_F(MachineList, AddsUnderTheNextCodeAndEdits)
{
    frmBuildMachine window(nullptr, Db());
    Driver list(window);
    list.Click("cmdAdd");
    // Spaces alone count as no description.
    list.Type("  ");
    ExpectMessage(base::Critical("Please enter Hemo Machine Description.", "Message"));
    list.Click("cmdSave");
    list.Fill("txtDescription", " Nurse's spare ");
    ExpectMessage("Data successfully save...");
    list.Click("cmdSave");
    EXPECT_FALSE(list.IsEnabled("txtDescription") || list.IsEnabled("cmdSave"));

    // The misplaced apostrophe and the small letters still find "Nurse's spare", whose outer
    // spaces were cut when it was saved.
    list.Fill("txtSearch", "nur'se\n");
    EXPECT_EQ(list.Row("MSHFlexGrid1", 0), QStringList({"5", "Nurse's spare", "ACTIVE"}));
    list.ClickRow("MSHFlexGrid1", "5");
    list.Click("cmdEdit");
    // The new machine was active, so this click clears the box and the save stores it as inactive.
    list.Click("chkActive");
    ExpectMessage("Data successfully Update...");
    list.Click("cmdSave");
    EXPECT_EQ(list.Column("MSHFlexGrid1", "Status"), QStringList({"INACTIVE"}));
    EXPECT_EQ(list.Text("txtCode") + list.Text("txtDescription"), "");
    EXPECT_FALSE(list.IsChecked("chkActive"));

    // A machine clicked while one is being added is the one saved; Add, Edit and Cancel then lock every button.
    list.Click("cmdAdd");
    list.ClickRow("MSHFlexGrid1", "5");
    EXPECT_EQ(list.Text("txtCode"), "5");
    list.Click("cmdEdit");
    list.Click("cmdCancel");
    for (const char* button : {"cmdAdd", "cmdSave", "cmdEdit", "cmdCancel"})
        EXPECT_FALSE(list.IsEnabled(button)) << button;

    // With no machine found, the grid itself is disabled.
    list.Fill("txtSearch", "none\n");
    EXPECT_FALSE(list.IsEnabled("MSHFlexGrid1"));
}

TEST_F(ResultList, TheFirstResultIsTakenAtOnceByKeyboardOrBySelect)
{
    UseVersion(2);
    InInquiryList([&](Driver& list) {
        list.Type("de\n");
        EXPECT_EQ(list.Column("MSHKidneyPatient", "Hospital #"), QStringList({"100001"}));
        list.FocusOn("MSHKidneyPatient");
        ExpectDialog("frmTreatmentSheet", [](Driver& sheet) { sheet.Window().close(); });
        // The two Enters lead from the patient list to the open sheet without a row being clicked.
        list.Type("\n\n");
    });
    // Changed without UseVersion, which would start the program again: the one already running
    // must take up the new version when the list is next opened.
    Db().Execute("UPDATE HEMODIALYSIS..tbHemo_settings SET TreatmentSheetVersion = 1");
    InInquiryList([&](Driver& list) {
        list.Type("gal\n");
        list.ClickRow("MSHKidneyPatient", "100015");
        ExpectDialog("frmHemoSheet", [](Driver& sheet) { sheet.Window().close(); });
        list.Click("cmdExit_1");
    });
}

} // namespace
} // namespace treatment_sheets
