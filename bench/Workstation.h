// The running program on one database, and the things that a user does with it. Each ends with the screen painted.
#pragma once

#include "BareSql.h"
#include "Databases.h"
#include "app/Program.h"
#include "charging/ChargeSlip.h"
#include "db/Record.h"
#include "requests/RequestPoster.h"
#include "results/ResultTabs.h"
#include "supplies/RequestLines.h"
#include "supplies/ReturnRows.h"

namespace bench {

class Workstation
{
public:
    explicit Workstation(const QString& databasePath);

    // What signing in and opening the main window sent to the database.
    int StatementsOfStart() const { return m_statementsOfStart; }

    // The statements that an action has SQLite run, to be shown with their plans.
    QStringList StatementsOf(Cost (Workstation::*action)());
    db::embedded::Sqlite& File() { return m_db.File(); }

    Cost SelectPatient();
    Cost SearchRegistered();
    Cost SearchAdmitted();
    Cost SearchMaster();
    Cost CheckLastNames();
    Cost OpenChargeWindow();
    Cost PriceService();
    Cost PriceDrug();
    Cost ListCharges();
    Cost OpenNewSheet();
    Cost OpenStoredSheet();

    // From the checked slip to the commit, without the window.
    Cost SaveSlip();
    Cost SaveSlipBare();

    Cost FillList();
    Cost FetchListBare();

    // A patient who has results in every department: the x-ray tab as the chart opens, the others on their first
    // view.
    Cost ShowResults(results::ResultTab tab);
    Cost FillLabTable();

    // Receivable entry.
    Cost OpenReceivableWindow();
    Cost PickReceivablePatient();
    Cost PriceReceivableLine();
    Cost SaveReceivableSlip();
    Cost SaveReceivableSlipBare();

    // The older receivable window's save, and the list of an admission's late charges.
    Cost SaveOlderReceivable();
    Cost SaveOlderReceivableBare();
    Cost ListReceivableCharges();

    // The supply side of the chart.
    Cost EnterRequestLine();
    Cost ListPostedForReturn();
    Cost SaveRequest();
    Cost SaveRequestBare();
    Cost SendReturn();
    Cost SendReturnBare();

    // The cash assessment: its window, a line of each kind, its save and its status list.
    Cost OpenAssessmentWindow();
    Cost AssessExam();
    Cost AssessDrug();
    Cost SaveAssessment();
    Cost SaveAssessmentBare();
    Cost ListAssessments();

    // The nurse's chart of an admission.
    Cost OpenChart();
    Cost ShowChartVitalSigns();
    Cost ShowChartProfile();
    Cost ShowChartConfinements();
    Cost ShowChartMedicines();
    Cost ShowChartRequestLog();
    Cost ShowChartResults();
    Cost ComposeClinicalSummary();
    Cost SaveVitalSigns();

    // The patient's ledger, with the papers to print.
    Cost OpenLedger();

    // The chart's exam requests: the tab with its four lists, and a picker's first opening.
    Cost OpenRequestTab();
    Cost OpenExamPicker();
    Cost LoadRequestLog();
    // Twenty orders sent, and then their laboratory form written, without the window.
    Cost SaveRequests();
    Cost SaveRequestsBare();

private:
    void RehearseRequests();
    void SendRequests();
    Cost PriceLine(const char* keys);
    Cost OpenSheet(const std::function<std::optional<db::Record>()>& read);
    void RehearseSlip();
    void PostSlip(const charging::ChargeSlip& slip);
    void ListEveryone();
    void RehearseReceivable();
    void PostReceivable();
    Cost MeasureOnScreen(const std::function<void()>& action);
    std::unique_ptr<supplies::RequestLines> TwentyRequestLines();
    void PostRequest(const supplies::RequestLines& lines);
    std::vector<supplies::ReturnRow> FiveReturnRows();
    void SendFiveReturns(const std::vector<supplies::ReturnRow>& rows);
    void TakeBackReturns();
    void Rehearse(const std::function<void()>& save);
    Cost RunBare();
    Cost AssessLine(const char* keys);
    void RehearseAssessment();
    Cost ShowChartTab(const char* page, const std::function<void(QWidget& chart)>& check);

    Database m_db;
    BareSql m_bare;
    std::unique_ptr<app::Program> m_program;
    int m_statementsOfStart = 0;
};

} // namespace bench
