// Eight processes register patients, post slips and receivable slips, save assessments, and send supply and exam
// requests and returns on one embedded file.
#include "support/Printers.h"
#include "support/TestDatabase.h"
#include "support/Workstation.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>

namespace {

using namespace test;

constexpr int WorkstationCount = 8;
constexpr int Patience = 120'000;
// The first number expected of each kind. The counters differ in what they hold: those for slips
// and assessments hold the next number to give, those for requests and credit memos the last one
// given, hence FirstRequest - 1 and FirstCreditMemo - 1 in the checks.
constexpr int FirstSlip = 1009;
constexpr int FirstAssessment = 1207;
constexpr int FirstRequest = 119;
constexpr int FirstCreditMemo = 5004;
constexpr int Stock = 5000;
constexpr int KillWithin = 400; // milliseconds

// Run adds to one database and to m_announced, and ExpectOnlyWholeWork then holds the two against
// each other. The pair can be repeated, since the check looks at everything since the fixture was
// made and sets the counts below to totals, not to figures for the last run.
class Workstations : public testing::Test
{
protected:
    Workstations()
    {
        m_db.Execute("UPDATE INVENTORY..tbInvent SET OnHand = ? WHERE ItemID = '00123'", {Stock});
        for (const db::Row& row : m_db.Rows("SELECT DISTINCT RefNum FROM BILLING..vwPatientCharges"))
            m_slipsInUse << row.Text(0);
    }

    // Lets them all begin at the same moment, and returns when they have ended.
    void Run(const std::function<void(QProcess&)>& atWork = {})
    {
        std::array<QProcess, WorkstationCount> processes;
        for (QProcess& process : processes)
            process.start(QCoreApplication::applicationFilePath(), {WorkstationOption, m_db.Path()});
        // Each process writes something once it is ready, and then waits for the newline. That
        // first output is thrown away, or it would be taken for announced work further down.
        for (QProcess& process : processes) {
            ASSERT_TRUE(process.waitForReadyRead(Patience)) << process.readAllStandardError().toStdString();
            process.readAll();
        }

        QEventLoop loop;
        int running = WorkstationCount;
        for (QProcess& process : processes) {
            QObject::connect(&process, &QProcess::finished, &loop, [&] {
                if (--running == 0)
                    loop.quit();
            });
            // Output may come many times, but atWork is to act once for each process, at its first
            // output after the start signal.
            if (atWork)
                QObject::connect(
                    &process, &QProcess::readyRead, &loop, [&] { atWork(process); }, Qt::SingleShotConnection);
            process.write("\n");
        }
        loop.exec();

        // A killed process can leave half a line behind, which canReadLine passes over, so only
        // announcements that were written whole are collected.
        for (QProcess& process : processes) {
            EXPECT_EQ(process.readAllStandardError().toStdString(), "");
            while (process.canReadLine())
                m_announced << process.readLine().trimmed();
        }
    }

    // The numbers run without a gap up to their counters, so none was given twice, and none to work that was undone.
    void ExpectOnlyWholeWork()
    {
        // A HospNum above 100017 belongs to a patient the processes registered. A whole slip has
        // three lines of 2862.5 in all, a whole receivable slip one line of 350. Anything else is
        // left out here and so shows up as a gap, or as a surplus in the line count below.
        const QStringList slips = Numbered("slip", "C", FirstSlip, "K", m_slipsInUse,
                                           "SELECT RefNum, IdNum FROM BILLING..vwPatientCharges "
                                           "WHERE HospNum > '100017' GROUP BY RefNum, IdNum "
                                           "HAVING (COUNT(*) = 3 AND SUM(BilledAmount) = 2862.5) "
                                           "OR (COUNT(*) = 1 AND SUM(BilledAmount) = 350)");
        // Both kinds of slip draw on one counter, so they are checked as one series, and the log
        // tells how many of them were receivables.
        m_receivables = m_db.Count("CLINICAL_AREA..tbUserLogs WHERE Remarks LIKE 'Save Receivable Charges%'");
        m_slips = static_cast<int>(slips.size()) - m_receivables;
        // From "slip C1012K 309B" this takes C1012K, then 1012, so the counter must stand at 1013.
        // With no slips at all it starts from C1008K and expects 1009.
        const QString last = slips.isEmpty() ? QString("C%1K").arg(FirstSlip - 1) : slips.last().section(' ', 1, 1);
        EXPECT_EQ(Number("SELECT ChargeSlip FROM HEMODIALYSIS..tbKidneyChargeSlip"),
                  last.mid(1).chopped(1).toInt() + 1);
        // Counts lines without regard to whole slips: ten slips and two receivables must give 32,
        // and one stray line of half-finished work makes it 33.
        EXPECT_EQ(m_db.Count("BILLING..vwPatientCharges WHERE HospNum > '100017'"), 3 * m_slips + m_receivables);
        EXPECT_EQ(Number("SELECT OnHand FROM INVENTORY..tbInvent WHERE ItemID = '00123'"), Stock - m_slips);
        EXPECT_EQ(m_db.Count("CLINICAL_AREA..tbUserLogs WHERE Remarks LIKE 'Save Charges%' AND LEN(Remarks) > 70"),
                  3 * m_slips);
        EXPECT_EQ(Number("SELECT COUNT(DISTINCT RequestNum) FROM HEMODIALYSIS..tbHemodialysisLogbook "
                         "WHERE HospNum > '100017' AND IsTreatment = 1"),
                  m_slips);

        const QStringList assessments = Numbered("assessment", "KS", FirstAssessment, "", {},
                                                 "SELECT Refnum, IdNum FROM BILLING..tbCashAssessment "
                                                 "WHERE HospNum > '100017' GROUP BY Refnum, IdNum "
                                                 "HAVING COUNT(*) = 2 AND SUM(Amount) = 1050 "
                                                 "AND MIN(Remarks) = 'walk-in' AND MAX(Remarks) = 'walk-in'");
        m_assessments = static_cast<int>(assessments.size());
        EXPECT_EQ(Number("SELECT AssessmentNum FROM BILLING..tbAssessmentNum"), FirstAssessment + m_assessments);
        EXPECT_EQ(m_db.Count("BILLING..tbCashAssessment WHERE HospNum > '100017'"), 2 * m_assessments);

        // Supplies and exams share one counter. With exactly two lines, MIN and MAX name them
        // both, so a request is either 8001 with 8002 or 301 with 401, never a mixture.
        const QStringList requests = Numbered("request", "HD", FirstRequest, "", {},
                                              "SELECT RequestNum, IdNum FROM STATION..tbNurseCommunicationFile "
                                              "WHERE HospNum > '100017' GROUP BY RequestNum, IdNum "
                                              "HAVING COUNT(*) = 2 AND SUM(Quantity) = 2 "
                                              "AND (MIN(ItemID) = '8001' AND MAX(ItemID) = '8002' "
                                              "OR MIN(ItemID) = '301' AND MAX(ItemID) = '401')");
        m_requests = static_cast<int>(requests.size());
        EXPECT_EQ(Number("SELECT RequestNum FROM HEMODIALYSIS..tbNurseHemoSlip"), FirstRequest - 1 + m_requests);
        EXPECT_EQ(m_db.Count("STATION..tbNurseCommunicationFile WHERE HospNum > '100017'"), 2 * m_requests);

        // Each gives back the gauze of a slip of its own patient.
        const QStringList returns =
            Numbered("return", "", FirstCreditMemo, "", {},
                     "SELECT r.CreditMemo, r.IDNum FROM INVENTORY..tbPharmaCommunication r "
                     "WHERE r.HospNum > '100017' AND EXISTS (SELECT * FROM BILLING..vwPatientCharges c "
                     "WHERE c.RefNum = r.ChargeSlip AND c.IdNum = r.IDNum AND c.ItemID = r.ItemID) "
                     "AND EXISTS (SELECT * FROM BILLING..tbBillAdjustInfo a "
                     "WHERE a.Refnum = r.CreditMemo AND a.IdNum = r.IDNum AND a.Amount = 12.5) "
                     "GROUP BY r.CreditMemo, r.IDNum HAVING COUNT(*) = 1");
        m_returns = static_cast<int>(returns.size());
        EXPECT_EQ(Number("SELECT LastNumber FROM INVENTORY..tbClientCreditMemo"), FirstCreditMemo - 1 + m_returns);
        EXPECT_EQ(m_db.Count("INVENTORY..tbPharmaCommunication WHERE HospNum > '100017'"), m_returns);
        EXPECT_EQ(m_db.Count("BILLING..tbBillAdjustInfo WHERE Remarks = 'soiled'"), m_returns);

        const QStringList patients = Texts(
            "SELECT CONCAT('patient ', h.HospNum, ' ', h.IdNum, ' ', h.HemoNum) FROM HEMODIALYSIS..tbHemoMaster h "
            "JOIN PATIENT_DATA..tbOutPatient v ON v.IdNum = h.IdNum AND v.HospNum = h.HospNum "
            "WHERE h.HospNum > '100017' ORDER BY h.HospNum");
        m_patients = static_cast<int>(patients.size());
        // The three numbers must rise in step: the third patient is 100020 with 311B and 16.
        for (int i = 0; i < m_patients; ++i)
            ASSERT_EQ(patients[i], QString("patient %1 %2B %3").arg(100018 + i).arg(309 + i).arg(14 + i));
        EXPECT_EQ(m_db.Count("PATIENT_DATA..tbMaster WHERE HospNum > '100017'"), m_patients);
        EXPECT_EQ(Number("SELECT opdID FROM PATIENT_DATA..tbAdmLastNumber"), 308 + m_patients);

        QStringList stored = slips + assessments + requests + returns + patients;
        // Stored work may go unannounced, because a process can be killed after storing it and
        // before saying so; announced work that is not stored is an error. Taking each match out
        // of the list makes a second announcement of it fail.
        for (const QString& work : m_announced)
            ASSERT_TRUE(stored.removeOne(work)) << work << " is lost, or was announced twice";
    }

    // The numbers of whole work of one kind, which the query gives with their admissions: "KIND NUMBER IDNUM" each, in
    // the order of the numbers, which must run from the first without a gap but for those that were in use before.
    QStringList Numbered(const QString& kind, const QString& prefix, int first, const QString& suffix,
                         const QStringList& inUse, const QString& sql)
    {
        // Sorted as numbers, not as text. A number given to two admissions keeps one entry here,
        // and it is the counts of lines in ExpectOnlyWholeWork that then fail to add up.
        std::map<int, QString> byNumber;
        for (const db::Row& row : m_db.Rows(sql)) {
            QString number = row.Text(0);
            EXPECT_TRUE(number.startsWith(prefix) && number.endsWith(suffix)) << number;
            // C1009K with prefix C and suffix K leaves 1009. Text that is no number becomes 0 and
            // fails as a gap.
            byNumber[number.mid(prefix.size(), number.size() - prefix.size() - suffix.size()).toInt()] =
                kind + ' ' + number + ' ' + row.Text(1);
        }
        QStringList work;
        int expected = first;
        for (const auto& [number, text] : byNumber) {
            while (inUse.contains(prefix + QString::number(expected) + suffix))
                ++expected;
            // The expected number moves on by one whether or not it matched, so after 119, 120,
            // 122 the numbers that follow are reported as well.
            EXPECT_EQ(number, expected++) << text << " follows a gap";
            work << text;
        }
        return work;
    }

    int m_slips = 0;
    int m_receivables = 0;
    int m_assessments = 0;
    int m_requests = 0;
    int m_returns = 0;
    int m_patients = 0;
    QStringList m_announced;
    QStringList m_slipsInUse; // by the sample's patients

private:
    int Number(const QString& sql) { return m_db.Value(sql).toInt(); }

    QStringList Texts(const QString& sql)
    {
        QStringList texts;
        for (const db::Row& row : m_db.Rows(sql))
            texts << row.Text(0);
        return texts;
    }

    TestDatabase m_db;
};

TEST_F(Workstations, NoNumberIsGivenTwiceAndNoneIsLost)
{
    Run();
    ExpectOnlyWholeWork();
    EXPECT_EQ(m_slips, WorkstationCount * SlipsPerWorkstation);
    EXPECT_EQ(m_patients, m_slips / SlipsPerPatient);
    for (const int kind : {m_receivables, m_assessments, m_returns})
        EXPECT_EQ(kind, m_slips / OtherWorkKinds);
    EXPECT_EQ(m_requests, 2 * m_slips / OtherWorkKinds) << "of supplies and of exams";
    // Every announcement was already matched to stored work, so equal sizes mean that nothing was
    // stored silently either.
    EXPECT_EQ(m_announced.size(), m_slips + m_patients + m_receivables + m_assessments + m_requests + m_returns);
}

TEST_F(Workstations, KilledAtRandomMomentsTheyLeaveOnlyWholeWork)
{
    // The rounds go on with the same file, so each starts from the numbers that the killed
    // processes of the one before left behind.
    for (int round = 0; round < 4 && !HasFailure(); ++round) {
        Run([](QProcess& process) {
            // Long enough for every kind of work to be under way on some of them.
            QTimer::singleShot(QRandomGenerator::global()->bounded(KillWithin), &process, &QProcess::kill);
        });
        ExpectOnlyWholeWork();
    }
    // Without these checks the test would pass even if every process died before it had stored
    // anything.
    EXPECT_GT(m_patients, 0);
    for (const int kind : {m_receivables, m_assessments, m_requests, m_returns})
        EXPECT_GT(kind, 0);
}

} // namespace
