// "Receivable Entry List", the page of the main window from which late charges go through Post Charge.
#include "core/frmMain.h"
#include "receivables/frmReceivableEntry.h"
#include "support/ProgramTest.h"

#include <QCoreApplication>
#include <QEvent>

namespace receivables {
namespace {

using namespace test;

// Both windows are live in these tests: the main window's driver stays in use while the page's own
// driver works beside it.
class ReceivableEntryList : public ProgramTest
{
protected:
    // Needs a started main window, because the page is built on it. The cast to a reference throws
    // if that window is of another type, so a wrong setup stops the test here.
    Driver& Open()
    {
        auto& main = dynamic_cast<core::frmMain&>(Main().Window());
        m_page = new frmReceivableEntry(Session(), main);
        main.ShowChild(m_page);
        return m_driver.emplace(*m_page);
    }

    // Enabled buttons are named in the fixed order of the array, so one string compares all four
    // at once; with none enabled it is empty.
    QString Buttons()
    {
        QStringList enabled;
        for (const char* button : {"cmdPatientList", "cmdRegister", "cmdResultEntry", "cmdPostCharge"}) {
            if (Main().IsEnabled(button))
                enabled << button;
        }
        return enabled.join(' ');
    }

    QPointer<frmReceivableEntry> m_page;
    std::optional<Driver> m_driver;
};

TEST_F(ReceivableEntryList, WhileOpenPostChargeTakesTheLatePatientsOfClosedBills)
{
    Driver& main = Start();
    main.ClickRow("ListView1", "305B"); // a closed bill, whose date the box keeps
    ExpectMessageWith("The patient's account has already been closed . ");
    main.Click("cmdPostCharge");

    Driver& page = Open();
    EXPECT_TRUE(Session().IsReceivableEntryOpen());
    EXPECT_EQ(Buttons(), "cmdPostCharge");
    EXPECT_EQ(page.Column("MSHFlexList", "Idnum.#"), (QStringList{"201B", "202B", "19002"}));
    EXPECT_EQ(page.Row("MSHFlexList", 0).value(8), "ALMEDA, RICARDO TAN");
    EXPECT_EQ(page.Column("MSHFlexList", "BillingDate").value(2), ""); // discharged, but the bill is still open

    // The newline in each text is the Enter that starts the search. An empty name finds no rows
    // rather than all of them.
    for (const auto& [box, text, found] : {std::tuple{"txtSearch", "faja", 1},
                                           {"txtSearch", "zzz", 0},
                                           {"txtSearch", "", 0},
                                           {"txtSearchbyIdnum", "19002", 1}}) {
        page.Fill(box, QString(text) + "\n");
        EXPECT_EQ(page.RowCount("MSHFlexList"), found) << box << " " << text;
    }
    // Index 2 is the third call, the one for the empty name: it still reaches the procedure.
    EXPECT_EQ(Db().CallsOf("spHemo_LoadReceivable_Patient_Seach").value(2), QStringList{""});

    page.Fill("txtSearchbyIdnum", "202B\n");
    page.ClickRow("MSHFlexList", "202B");
    EXPECT_EQ(main.Text("txtIDNum"), "202B");
    EXPECT_THAT(main.Text("txtPatName"), HasText("GALANG"));
    EXPECT_EQ(main.Text("cmdPostCharge"), "Receivable Entry");
    main.Screenshot("-receivable-entry");
    // Picking a row of the page changes the main window's boxes but not the session's patient, who
    // is still the one clicked before the page opened.
    EXPECT_EQ(Session().CurrentPatient().IdNum, "305B");
    ExpectDialog("frmCharge", [](Driver& charge) {
        EXPECT_EQ(charge.Window().windowTitle(), "Receivable Entry");
        charge.Window().close();
    });
    main.Click("cmdPostCharge");
    EXPECT_EQ(Buttons(), "cmdPostCharge");

    page.Click("cmdClose");
    // Deferred deletions wait for the event loop, so they are delivered here; until then the
    // QPointer would not be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_page.isNull());
    EXPECT_FALSE(Session().IsReceivableEntryOpen());
    EXPECT_EQ(main.Text("cmdPostCharge"), "Post Charge");
    EXPECT_EQ(Buttons(), "cmdPatientList cmdRegister cmdResultEntry cmdPostCharge");
    // The box keeps 202B after closing, yet the button is Post Charge again and refuses a closed
    // bill as it did at the start.
    EXPECT_EQ(main.Text("txtIDNum"), "202B");
    ExpectMessageWith("The patient's account has already been closed . ");
    main.Click("cmdPostCharge");
}

TEST_F(ReceivableEntryList, CloseGivesTheButtonsBackByTheUsersRights)
{
    // With the clerk's rights not even the page's own button is enabled.
    Start(Clerk);
    Driver& page = Open();
    EXPECT_EQ(Buttons(), "");
    page.Click("cmdClose");
    EXPECT_EQ(Buttons(), "cmdPatientList");
}

} // namespace
} // namespace receivables
