// Two days in the unit, through the real windows, by keys and menus. At the end the slips, the assessment, the late
// charges, the request forms, the returns, the ledger, the statement, the reports and the stock must agree.
#include "core/frmReportviewer.h"
#include "support/UnitDay.h"

#include <QDateEdit>
#include <QTest>

namespace app {
namespace {

using namespace test;

// The last cell of the row: the row's total.
qint64 PrintedTotal(const QString& report, const QString& caption)
{
    // The row ends in its amount, whatever number of cells precede it. For an empty row the index
    // is -1, and value() then yields an empty string for Cents instead of reading out of range.
    return Cents(PrintedRow(report, caption).value(PrintedRow(report, caption).size() - 1));
}

// DayTwo is computed from DayOne while the program loads, so the two must stay in this order:
// within one source file such constants are initialised from top to bottom.
const QDate DayOne = StartOfTest.date();
const QDate DayTwo = DayOne.addDays(1);

// Fixture whose methods are the steps of a single story, not independent helpers. They leave their
// printed papers in the m_ fields, and the test compares these at the end with the database, the
// reports and the stock. Request numbers, credit memos and totals depend on the steps before, so
// moving or repeating a step changes the figures expected further down.
class TwoDaysInTheUnit : public UnitDay
{
protected:
    TwoDaysInTheUnit()
    {
        // Switched on before Start(), so that the program runs with this setting from the outset.
        // Three request forms, for the laboratory, the pharmacy and the supplies, are expected in
        // print later.
        Db().Execute("UPDATE HEMODIALYSIS..tbKidneySettings SET AllowPrintRequestForm = 1");
        Start();
    }

    // Day one.

    // A walk-in's assessment, saved and printed; then an older one revoked from the status list.
    void AssessAndRevoke()
    {
        // The answer to a window is given before the key or click that opens it, and the same
        // holds inside for validations, messages and prints. Set up after the action, it would
        // come too late for a window that waits for its user.
        ExpectDialog("frmAssessmentEntry", [this](Driver& window) {
            window.Type("101\nks\n202\n2\n\n");
            EXPECT_EQ(window.Text("txtGross"), "300.00");
            ExpectValidation();
            // The second argument receives the printed text, which the test reads long after the
            // window has closed.
            ExpectPrint("Print ChargeSlip", m_assessment);
            window.Click("cmdSavePrint");
        });
        Alt(Main(), Qt::Key_A);

        ExpectDialog("frmAssessStatus", [this](Driver& status) {
            // KS1204 is an assessment that was there before; the one just saved becomes KS1207.
            // The test looks up both numbers, to see that the revocation hit the older one alone.
            status.ClickRow("grdTable", "KS1204");
            ExpectMessage(base::Question("Are you sure to revoke?"), QMessageBox::Yes);
            ExpectValidation();
            ExpectMessage("Assessment has been revoked.");
            status.Click("cmdRevoke");
            ExpectMessage(base::Question("Are you sure to close this program?", "OPD Registration System"));
            status.Press(Qt::Key_Escape);
        });
        Main().Click("mnuReportStatus");
    }

    // A treatment, a laboratory test, a doctor's fee, a drug and a supply; then a package on a slip of its own.
    void PostSlips()
    {
        ExpectDialog("frmCharge", [this](Driver& window) {
            // Fills both fields: the first slip must come to 3,747.50 and the package's to
            // 4,500.00. They are kept apart because the package must not show in the first slip's
            // total.
            PostSlipAndPackage(window, m_slip, m_packageSlip);
            ExpectMessage("Are you sure to close this program?");
            Alt(window, Qt::Key_E);
        });
        Alt(Main(), Qt::Key_C);
    }

    // Ticks the exam of this row of a request list by the space bar; the remarks dialog asks stat or routine.
    void Order(Driver& chart, const QString& list, int row, bool isStat)
    {
        // With isStat false no option is touched, so the dialog's own preset applies. The
        // laboratory form is later expected to say ROUTINE for such an exam, which pins that
        // preset down.
        ExpectDialog("frmRemarks", [isStat](Driver& dialog) {
            if (isStat)
                dialog.Click("Option1_1");
            dialog.Click("Command1");
        });
        chart.FocusOn(list);
        // Home makes the count independent of where the list stood before. Rows count from 0: row
        // 2 means Home and two steps down, row 0 means Home alone.
        chart.Press(Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            chart.Press(Qt::Key_Down);
        chart.Press(Qt::Key_Space);
    }

    // The readings are typed as bare digits and the window puts in the separators: 13085 must be
    // listed as 130/85 and 3675 as 36.75.
    void TakeVitalSigns(Driver& chart)
    {
        Alt(chart, Qt::Key_L);
        chart.Type("13085\n3675\n20\n88\n\n");
        // mid(1, 4) skips the row's first cell and compares the four readings after it.
        EXPECT_EQ(chart.Row("mshflexProcessed_3", 0).mid(1, 4), QStringList({"130/85", "36.75", "20", "88"}));
    }

    // The three exams go out in one save and so share one request number, HD119. The x-ray is sent
    // with them but must not appear on the laboratory's form.
    void SendExamRequests(Driver& chart)
    {
        Order(chart, "lstListLaboratory", 2, true);  // creatinine, stat
        Order(chart, "lstListLaboratory", 4, false); // potassium
        Order(chart, "lstListXray", 0, false);       // chest PA
        // Checked before saving, so that an exam that was not ticked shows up here and not first
        // in the request rows at the end.
        EXPECT_EQ(chart.RowCount("mshflexOrders"), 3);
        ExpectValidation();
        ExpectPrint("LABORATORY REQUEST FORM", m_labForm);
        chart.Click("cmdSave");
    }

    // The pharmacy comes before the supplies, and both after the exams: the forms are expected to
    // carry HD120 and HD121 in that order.
    void RequestSupplies(Driver& chart)
    {
        ExpectDialog("frmPHEntry", [this](Driver& entry) {
            // No quantity is typed in figures. The form must show BID with 2 vials, so the 2
            // follows from the frequency.
            entry.Type("7001\nbid\n\n\n");
            ExpectValidation();
            ExpectMessage(base::Information("Successfully Saved...", "Hemodialysis"));
            ExpectPrint("Print Pharmacy Request Form", m_pharmacyForm);
            entry.Click("vkCommand1");
        });
        chart.Press(Qt::Key_F6);
        ExpectDialog("frmCSREntry", [this](Driver& entry) {
            entry.Type("8003\n4\n\n");
            ExpectValidation();
            ExpectMessage(base::Information("Successfully Saved...", "Hemodialysis"));
            ExpectPrint("Print CSR Request Form", m_supplyForm);
            entry.Click("vkcmdSave");
        });
        chart.Press(Qt::Key_F7);
    }

    // Serves the saving of a return and its revocation alike. It is called anew before each of
    // these clicks, since each asks for a user, a password and a reason.
    void ExpectReturnValidation()
    {
        ExpectDialog("frmTransaction_UserValidation", [](Driver& dialog) {
            dialog.Type("1001\nkidney\tNOT GIVEN");
            dialog.Click("cmdOK");
        });
    }

    // One return of each kind: the medicine's stays pending, the supply's is revoked.
    void ReturnAndRevoke(Driver& chart)
    {
        // Only sets up the answers; nothing opens until the caller clicks the menu button that
        // leads to the return window.
        const auto returnOne = [this](const QString& code, bool revoke) {
            // Code and revoke are captured by value on purpose: this handler runs after returnOne
            // has ended, when references to its parameters would dangle.
            ExpectDialog("frmReturn", [=, this](Driver& window) {
                ExpectDialog("frmIssuedItems", [=](Driver& list) {
                    list.ClickRow("grdDispWindow", code);
                    list.Type("\n");
                });
                window.FocusOn("flexMSEntry");
                // The first Enter brings up the list of issued items, answered by the handler
                // above; then 1 is the quantity returned. The credit memo is checked for that same
                // quantity.
                window.Type("\n1\n");
                ExpectReturnValidation();
                window.Click("cmdPrintSave");
                // The return has to be saved before it can be found as PENDING, so the revocation
                // follows the save in the same window.
                if (revoke) {
                    ExpectDialog("frmPendingReturnedItems", [this](Driver& pending) {
                        pending.ClickRow("grdPending", "PENDING");
                        ExpectReturnValidation();
                        ExpectMessageWith("You have successfully revoked");
                        pending.Click("cmdRevoke");
                        pending.Window().close();
                    });
                    window.Click("cmdRevoke");
                }
                ExpectMessage(base::Question("Are you sure to leave this window?", "Confirmation"), QMessageBox::Yes);
                window.Press(Qt::Key_Escape);
            });
        };
        for (const auto& [button, itemCode, isRevoked] :
             {std::tuple("cmdNextPatient7", "7001", false), {"cmdNextPatient8", "00123", true}}) {
            // The lambda below uses these named copies because not every compiler lets a lambda
            // capture structured bindings.
            const char* code = itemCode;
            const bool revoke = isRevoked;
            // Capturing by reference is enough here: the click at the end of this pass opens the
            // menu while the copies are still alive.
            ExpectDialog("frmPharmacyRequest", [&](Driver& menu) {
                returnOne(code, revoke);
                menu.Click("cmdRequest_1");
                menu.Click("cmdRequest_2");
            });
            chart.Click(button);
        }
    }

    // The requests come first, in the order that gives them HD119 to HD121; the returns concern
    // items issued earlier, not the ones just requested. The question about cancelling is answered
    // with Yes, or the chart would stay open.
    void WorkTheChart()
    {
        ExpectDialog("frmFinal", [this](Driver& chart) {
            SendExamRequests(chart);
            RequestSupplies(chart);
            ReturnAndRevoke(chart);
            TakeVitalSigns(chart);
            ExpectMessage(base::Question("Do you want to cancel?", "Message"), QMessageBox::Yes);
            chart.Click("cmdVitalExit_0");
        });
        Alt(Main(), Qt::Key_N);
    }

    // The sheet is filled in one window and printed from another, opened afresh through the
    // inquiry menu. What m_sheet holds therefore comes from the saved record and not from fields
    // still on the screen.
    void EnterAndPrintSheet()
    {
        ExpectDialog("frmHemoResultEntry", [this](Driver& list) {
            ListHerTreatments(list);
            ExpectDialog("frmTreatmentSheet", FillSheet);
            list.Type("\n");
            Alt(list, Qt::Key_E);
        });
        Main().Press(Qt::Key_E, Qt::ControlModifier);

        ExpectDialog("frmHemoResultEntry", [](Driver& list) {
            list.Type("reyes\n");
            list.Press(Qt::Key_Down);
            list.Type("\n\n");
        });
        // Set up beside the list's handler, not inside it as above, yet still before the menu
        // click that starts both.
        ExpectDialog("frmTreatmentSheet", [this](Driver& sheet) {
            ExpectPrint("Print ChargeSlip", m_sheet);
            Alt(sheet, Qt::Key_P);
            sheet.Window().close();
        });
        Main().Click("mnuResultInquiry");
    }

    // Villarosa's chart holds x-ray and laboratory results.
    void SeeResults()
    {
        SelectPatient("villarosa");
        ExpectDialog("frmFinal", [this](Driver& chart) {
            Alt(chart, Qt::Key_V);
            chart.Choose("tabSSTab2", "X-ray");
            EXPECT_GT(chart.RowCount("mshflexXray"), 0);
            chart.Choose("tabSSTab2", "Laboratory");
            EXPECT_EQ(chart.RowCount("mshflexLab"), 12);
            chart.Screenshot("-results");
            ExpectMessage(base::Question("Do you want to cancel?", "Message"), QMessageBox::Yes);
            Alt(chart, Qt::Key_S);
            chart.Click("cmdExit");
        });
        Alt(Main(), Qt::Key_N);
    }

    // Day two.

    // A late charge to Ignacio's discharged admission, and its drug cancelled; what the list then shows.
    void PostLateCharge()
    {
        ExpectDialog("frmPostReceivable", [this](Driver& window) {
            window.Click("optType_1");
            // The search window opens when the name is entered on the next line; the row is picked
            // by its number, 19002, as the typed letters are only part of a name.
            ExpectDialog("frmARPatients", [](Driver& search) { search.DoubleClickRow("grdTable", "19002"); });
            window.Fill("txtPxName", "igna\n");
            window.Fill("txtDoctorID", "102\n");
            // Two lines are charged: 165.00 for 202, and 400.00 for 7001, whose bid makes 2 vials
            // at 200.00. The slip is printed before the cancellation and so shows 565.00.
            window.Type("ks\n202\n\n\nkm\n7001\nbid\n\n");
            ExpectValidation();
            ExpectPrint("Print ChargeSlip", m_lateSlip);
            window.Click("vkCommand1_5");
            window.Click("vkCommand1_3");
            window.ClickRow("mshflexList", "HEPARINEX 5,000 IU VIAL");
            ExpectMessage("Are you sure you want to Cancel this Charge?", QMessageBox::Yes);
            // The cancellation is validated by another user than the default and with a reason;
            // the audit report must later show it as a line of -2 and -400.00.
            ExpectValidation(HeadNurse, "Not given");
            window.Click("vkcmdOption_1");
            // Added up after the cancellation, so the drug must no longer weigh in the sum:
            // 3,245.00 from before and 165.00 make 3,410.00.
            for (const QString& amount : window.Column("mshflexList", "Amount"))
                m_listedCents += Cents(amount);
            ExpectMessage(base::Question("Are you sure to close this program?", "Hemo Dialysis Module"));
            window.Click("vkCommand1_2");
        });
        Alt(Main(), Qt::Key_B);
    }

    void DischargeSoriano()
    {
        SelectPatient("soriano");
        DischargeChosen();
    }

    // Sets both ends without typing, so the dates do not depend on the display format of the
    // fields.
    static void SetRange(Driver& dialog, QDate start, QDate end)
    {
        dialog.Find<QDateEdit>("dtpStartDate").setDate(start);
        dialog.Find<QDateEdit>("dtpEndDate").setDate(end);
    }

    // The statement, the ledger and the certificate of Ignacio, each from the ledger window.
    void PrintIgnaciosPapers()
    {
        // A different patient is chosen in the main window. The ledger window must find its own
        // patient by the number entered there, whatever the selection behind it.
        SelectPatient("dela cruz");
        const auto fromLedger = [this](const char* mode, const Answer& print) {
            ExpectDialog("frmLedger", [=](Driver& ledger) {
                ledger.FocusOn("cmbPatientCode");
                ledger.Type("i");
                ledger.Fill("txtIDNum", "19002\n");
                ledger.Click(mode);
                print(ledger);
            });
            Main().Click("mnuLedger");
        };
        // This mode prints straight from cmdView; the two modes below ask for a range of dates
        // first and need one more handler.
        fromLedger("optMode_0", [this](Driver& ledger) {
            ExpectPrint("Patient Ledger", m_statement);
            ledger.Click("cmdView");
        });
        for (const auto& [mode, reportCaption, paper] : {std::tuple("optMode_2", "Monthly Report", &m_ledger),
                                                         {"optMode_3", "Hemo Patient Certificate", &m_certificate}}) {
            const char* caption = reportCaption;
            QString* text = paper;
            fromLedger(mode, [=, this](Driver& ledger) {
                ExpectDialog("frmReportRange", [=, this](Driver& dialog) {
                    // The range starts a month back to take in the earlier charges of 3,245.00,
                    // which the ledger's total must include besides the late charge.
                    SetRange(dialog, DayOne.addMonths(-1), DayTwo);
                    ExpectPrint(caption, *text);
                    dialog.Click("cmdView");
                    dialog.Click("cmdClose");
                });
                ledger.Click("cmdView");
            });
        }
    }

    // Each report of the Reports menu over the two days, by its text.
    QMap<QString, QString> RunReports()
    {
        // Keyed by menu name, because captions repeat: four menus print an Audit Report and four a
        // Monthly Report.
        QMap<QString, QString> printed;
        const std::pair<const char*, const char*> reports[] = {
            {"mnuReportAudit", "Audit Report"},
            {"mnuAuditIn", "Audit Report"},
            {"mnuAuditOut", "Audit Report"},
            {"mnuAuditCash", "Audit Report"},
            {"mnuReportMonthly", "Monthly Report"},
            {"mnuMonthIn", "Monthly Report"},
            {"mnuMonthOut", "Monthly Report"},
            {"mnuMonthCash", "Monthly Report"},
            {"mnuReportDailyTrans", "Daily Transaction Report"},
            {"mnuReportAdjustment", "Adjustment Report"},
            {"mnuLogbook", "Hemodialysis Logbook Report"},
            {"mnuSupplies", "Stocks On Hand Report"},
            {"mnuMedS", "Stocks On Hand Report"},
        };
        for (const auto& [menu, caption] : reports) {
            Main().Click(menu);
            // These range dialogs do not block: the click returns while the dialog is open, so it
            // is looked up and driven here directly. The last one found is taken, in case earlier
            // ones still exist as children of the main window.
            const auto dialogs = Main().Window().findChildren<QDialog*>("frmReportRange");
            EXPECT_FALSE(dialogs.isEmpty()) << menu;
            // EXPECT_FALSE records the failure but lets the test run on, and last() must not be
            // called on an empty list. The other reports are still tried.
            if (dialogs.isEmpty())
                continue;
            Driver dialog(*dialogs.last());
            SetRange(dialog, DayOne, DayTwo);
            // printed[menu] creates an empty entry and passes a reference to it, which the print
            // then fills.
            ExpectPrint(caption, printed[menu]);
            dialog.Click("cmdView");
            dialog.Press(Qt::Key_Escape);
        }
        // From here on the range dialog is answered through a handler set up before the click, not
        // looked up after it as in the loop.
        ExpectDialog("frmReportRange", [&](Driver& dialog) {
            SetRange(dialog, DayOne, DayTwo);
            ExpectPrint("Hemodialysis Commission Report", printed["mnuComm"]);
            dialog.Click("cmdView");
            dialog.Click("cmdClose");
        });
        Main().Click("mnuComm");

        // The census goes to the printer as it is shown; a computer without one says so.
        AnswerOtherDialogs([](Driver& message) {
            EXPECT_THAT(message.Text("qt_msgbox_label"), HasText("no default printer"));
            message.Press(Qt::Key_Return);
        });
        ExpectDialog("frmReportRange", [&](Driver& dialog) {
            SetRange(dialog, DayOne, DayTwo);
            ExpectDialog("frmCensus", [&](Driver& chooser) {
                ExpectDialog("frmReportviewer", [&](Driver& viewer) {
                    // The text is taken from the viewer's report, since the census is not caught
                    // by ExpectPrint. Casting to a reference throws if the window is of another
                    // class, so a wrong window cannot pass as an empty report.
                    printed["mnuCensus"] = dynamic_cast<core::frmReportviewer&>(viewer.Window()).Report().Text();
                    viewer.Click("cmdClose");
                });
                chooser.Click("cmdView");
                chooser.Click("cmdClose");
            });
            dialog.Click("cmdView");
            dialog.Click("cmdClose");
        });
        Main().Click("mnuCensus");
        // Takes the handler away again, so that it does not answer dialogs that have nothing to do
        // with the census.
        AnswerOtherDialogs({});
        return printed;
    }

    QString m_assessment;
    QString m_slip;
    QString m_packageSlip;
    QString m_labForm;
    QString m_pharmacyForm;
    QString m_supplyForm;
    QString m_sheet;
    QString m_lateSlip;
    // Grows by one amount per listed row, hence the start at 0; in cents, to keep the comparison
    // exact.
    qint64 m_listedCents = 0;
    QString m_statement;
    QString m_ledger;
    QString m_certificate;
};

// Takes the stock and the daily total first, plays both days, then compares. Amounts such as
// 3747'50 are whole cents with a digit separator at the decimal point: 374750.
TEST_F(TwoDaysInTheUnit, EveryPaperAndReportAgreesToTheCentAndTheUnit)
{
    // The starting point for the shelves: at the end the items used are subtracted from it and the
    // result is compared with a fresh print.
    QMap<QString, int> stock = PrintStock();
    QString dailyBefore;
    Main().Click("mnuReportDailyTrans");
    {
        Driver dialog(*Main().Window().findChildren<QDialog*>("frmReportRange").last());
        SetRange(dialog, DayOne, DayTwo);
        // Same dates as the later run, so that charges already in the database cancel out in the
        // difference and only this test's postings remain.
        ExpectPrint("Daily Transaction Report", dailyBefore);
        dialog.Click("cmdView");
        dialog.Press(Qt::Key_Escape);
    }

    Register();
    AssessAndRevoke();
    PostSlips();
    WorkTheChart();
    EnterAndPrintSheet();
    SeeResults();

    // Moves the clock between the days. It has to come after the last step of day one and before
    // the late charge.
    Db().SetClock({DayTwo, QTime(9, 30)});
    PostLateCharge();
    DischargeSoriano();
    PrintIgnaciosPapers();
    const QMap<QString, QString> reports = RunReports();

    // The assessment: its slip, its rows, and the one revoked.
    EXPECT_EQ(PrintedTotal(m_assessment, "Total"), 300'00);
    // The database holds the amount in whole units with decimals, hence 300 here against 300'00
    // cents for the printed slip.
    EXPECT_EQ(Db().Value("SELECT SUM(Amount) FROM BILLING..tbCashAssessment WHERE Refnum = 'KS1207'").toDouble(), 300);
    EXPECT_THAT(Db().Value("SELECT RevokedBy FROM BILLING..tbCashAssessment WHERE Refnum = 'KS1204'"), HasText("1001"));

    // The slips of the day and the late charge, in the daily and the monthly reports.
    EXPECT_EQ(PrintedTotal(m_slip, "Total"), 3747'50);
    EXPECT_EQ(PrintedTotal(m_packageSlip, "Total"), 4500'00);
    EXPECT_EQ(PrintedTotal(m_lateSlip, "Total"), 165'00 + 400'00);
    const qint64 late = 165'00; // the drug cancelled
    EXPECT_EQ(m_listedCents, 3245'00 + late);
    // 3,747.50 + 4,500.00 + 165.00 = 8,412.50. The assessment of 300.00 is left out because it was
    // not paid, and the cancelled 400.00 because it nets to nothing.
    const qint64 posted = 3747'50 + 4500'00 + late;
    const qint64 daily = PrintedTotal(reports["mnuReportDailyTrans"], "Total");
    EXPECT_EQ(daily - PrintedTotal(dailyBefore, "Total"), posted);
    EXPECT_EQ(PrintedTotal(reports["mnuReportMonthly"], "Grand Total"), daily);
    // In-patients and out-patients must make up the whole between them; the cash reports are
    // expected to be empty.
    EXPECT_EQ(PrintedTotal(reports["mnuMonthOut"], "Grand Total") + PrintedTotal(reports["mnuMonthIn"], "Grand Total"),
              daily);
    // Net is the figure after cancellations, so it can equal the daily total although the same
    // report also shows -400.00 under Cancellations.
    EXPECT_EQ(PrintedTotal(reports["mnuReportAudit"], "Net"), daily);
    EXPECT_EQ(PrintedTotal(reports["mnuAuditIn"], "Net") + PrintedTotal(reports["mnuAuditOut"], "Net"), daily);
    EXPECT_THAT(reports["mnuReportAudit"],
                HasText("C1011K | IGNACIO, PERLA SALAZAR | I | KIDNEY MEDICINES | "
                        "HEPARINEX 5,000 IU VIAL | -2 | -400.00 | Cancelled: AMELIA SANTOS"));
    EXPECT_EQ(PrintedTotal(reports["mnuReportAdjustment"], "Total"), -400'00);
    EXPECT_EQ(PrintedTotal(reports["mnuReportAudit"], "Cancellations"), -400'00);
    // Nobody paid an assessment: there are no cash patients.
    for (const char* menu : {"mnuAuditCash", "mnuMonthCash"})
        EXPECT_THAT(reports[menu], HasText("No records found."));
    // The doctor's fee of the slip, the treatments of the logbook and the census.
    EXPECT_THAT(reports["mnuComm"], HasText("REYES, ANA LIM | 309B | C1009K | 500.00\nSubtotal | 500.00"));
    EXPECT_THAT(reports["mnuLogbook"], HasText("Treatments in all: 5"));
    EXPECT_THAT(reports["mnuReportMonthly"], HasText("Treatments | 5"));
    EXPECT_THAT(reports["mnuCensus"], HasText("REYES, ANA LIM | 100018 | 309B | O | " + DayOne.toString("MM/dd/yyyy") +
                                              " | OUT-PATIENTS | 2"));

    // Ignacio's papers: 3,245.00 paid before, and the late charge that stayed.
    EXPECT_EQ(Cents(PrintedRow(m_statement, "Total Charges").value(0)), 3245'00 + late);
    EXPECT_EQ(Cents(PrintedRow(m_statement, "Balance Due").value(0)), late);
    EXPECT_EQ(PrintedTotal(m_ledger, "Total"), 3245'00 + late);
    EXPECT_THAT(m_certificate, HasText("IGNACIO"));

    // The request forms carry what was sent, under the numbers it was sent with.
    QStringList sent;
    // Each request is joined into one string for comparison. Sorting by CommunicationID gives the
    // order of sending; without it the database may return the rows in any order.
    for (const db::Row& row :
         Db().Rows("SELECT CONCAT(RequestNum, ' ', RevenueID, ' ', ItemID, ' ', Quantity) FROM "
                   "STATION..tbNurseCommunicationFile WHERE IdNum = '309B' ORDER BY CommunicationID"))
        sent << row.Text(0);
    EXPECT_EQ(sent, QStringList(
                        {"HD119 LB 302 1", "HD119 LB 303 1", "HD119 XR 401 1", "HD120 PH 7001 2", "HD121 CS 8003 4"}));
    // The line break is part of the expected text: the two exams must stand on consecutive lines,
    // in the order they were ticked.
    EXPECT_THAT(m_labForm, HasText("302 | CREATININE | STAT | HD119\n303 | POTASSIUM | ROUTINE | HD119"));
    EXPECT_THAT(m_pharmacyForm, HasText("Request No. | HD120"));
    EXPECT_THAT(m_supplyForm, HasText("Request No. | HD121"));
    for (const char* part : {"STAT", "CREATININE", "POTASSIUM", "REYES ,ANA LIM"})
        EXPECT_THAT(m_labForm, HasText(part));
    EXPECT_THAT(m_labForm, testing::Not(HasText("CHEST PA")));
    EXPECT_THAT(m_pharmacyForm, HasText("7001 | HEPARINEX 5,000 IU VIAL | BID | 2"));
    EXPECT_THAT(m_supplyForm, HasText("1 | 8003 | FISTULA NEEDLE 16G | 4"));
    EXPECT_THAT(m_sheet, HasText("Slept well"));

    // The returns: one pending credit memo for a vial at its price, the supply's revoked.
    EXPECT_EQ(Db().Value("SELECT CONCAT(CreditMemo, ' ', Quantity, ' ', Amount, ' ', RecordStatus) FROM "
                         "INVENTORY..tbPharmaCommunication WHERE ItemID = '7001' AND IdNum = '309B'"),
              "5004 1 180 ");
    // R marks the revoked return. The pending one above ends in a space with nothing after it, as
    // its status is still blank.
    EXPECT_EQ(Db().Value("SELECT RecordStatus FROM INVENTORY..tbPharmaCommunication WHERE ItemID = '00123'"), "R");

    // On the shelves: the slip's gauze and two vials, and the package's items, a vial among them; the late vials are
    // back; nothing that was only requested or asked back has moved.
    for (const auto& [item, used] :
         {std::pair("00123", 3), {"7001", 3}, {"7003", 2}, {"8001", 1}, {"8002", 1}, {"8003", 2}})
        stock[item] -= used;
    EXPECT_EQ(PrintStock(), stock);
    // The stock cards close where the shelves stand.
    EXPECT_THAT(reports["mnuMedS"],
                HasText(QString("C1011K | IGNACIO, PERLA SALAZAR | 2\nClosing balance %1 | 2 | 7").arg(stock["7001"])));
    EXPECT_THAT(reports["mnuSupplies"],
                HasText(QString("C1009K | REYES, ANA LIM | 3\nClosing balance %1 | 0 | 3").arg(stock["00123"])));
}

} // namespace
} // namespace app
