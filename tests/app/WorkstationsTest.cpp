// Eight processes register patients and post slips on one embedded file.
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
constexpr int FirstSlip = 1009;
constexpr int Stock = 5000;

class Workstations : public testing::Test
{
protected:
    Workstations() { m_db.Execute("UPDATE INVENTORY..tbInvent SET OnHand = ? WHERE ItemID = '00123'", {Stock}); }

    // Lets them all begin at the same moment, and returns when they have ended.
    void Run(const std::function<void(QProcess&)>& atWork = {})
    {
        std::array<QProcess, WorkstationCount> processes;
        for (QProcess& process : processes)
            process.start(QCoreApplication::applicationFilePath(), {WorkstationOption, m_db.Path()});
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
            if (atWork)
                QObject::connect(
                    &process, &QProcess::readyRead, &loop, [&] { atWork(process); }, Qt::SingleShotConnection);
            process.write("\n");
        }
        loop.exec();

        for (QProcess& process : processes) {
            EXPECT_EQ(process.readAllStandardError().toStdString(), "");
            while (process.canReadLine())
                m_announced << process.readLine().trimmed();
        }
    }

    // The numbers run without a gap up to their counters, so none was given twice, and none to work that was undone.
    void ExpectOnlyWholeWork()
    {
        const QStringList slips = Texts("SELECT CONCAT('slip ', RefNum, ' ', IdNum) FROM BILLING..vwPatientCharges "
                                        "WHERE HospNum > '100017' GROUP BY RefNum, IdNum "
                                        "HAVING COUNT(*) = 3 AND SUM(BilledAmount) = 2862.5 ORDER BY RefNum");
        m_slips = static_cast<int>(slips.size());
        for (int i = 0; i < m_slips; ++i)
            ASSERT_EQ(slips[i].section(' ', 1, 1), QString("C%1K").arg(FirstSlip + i));
        EXPECT_EQ(Number("SELECT ChargeSlip FROM HEMODIALYSIS..tbKidneyChargeSlip"), FirstSlip + m_slips);
        EXPECT_EQ(m_db.Count("BILLING..vwPatientCharges WHERE HospNum > '100017'"), 3 * m_slips);
        EXPECT_EQ(Number("SELECT OnHand FROM INVENTORY..tbInvent WHERE ItemID = '00123'"), Stock - m_slips);
        EXPECT_EQ(m_db.Count("CLINICAL_AREA..tbUserLogs WHERE Remarks LIKE 'Save Charges%' AND LEN(Remarks) > 70"),
                  3 * m_slips);
        EXPECT_EQ(Number("SELECT COUNT(DISTINCT RequestNum) FROM HEMODIALYSIS..tbHemodialysisLogbook "
                         "WHERE HospNum > '100017' AND IsTreatment = 1"),
                  m_slips);

        const QStringList patients = Texts(
            "SELECT CONCAT('patient ', h.HospNum, ' ', h.IdNum, ' ', h.HemoNum) FROM HEMODIALYSIS..tbHemoMaster h "
            "JOIN PATIENT_DATA..tbOutPatient v ON v.IdNum = h.IdNum AND v.HospNum = h.HospNum "
            "WHERE h.HospNum > '100017' ORDER BY h.HospNum");
        m_patients = static_cast<int>(patients.size());
        for (int i = 0; i < m_patients; ++i)
            ASSERT_EQ(patients[i], QString("patient %1 %2B %3").arg(100018 + i).arg(309 + i).arg(14 + i));
        EXPECT_EQ(m_db.Count("PATIENT_DATA..tbMaster WHERE HospNum > '100017'"), m_patients);
        EXPECT_EQ(Number("SELECT opdID FROM PATIENT_DATA..tbAdmLastNumber"), 308 + m_patients);

        QStringList stored = slips + patients;
        for (const QString& work : m_announced)
            ASSERT_TRUE(stored.removeOne(work)) << work << " is lost, or was announced twice";
    }

    int m_slips = 0;
    int m_patients = 0;
    QStringList m_announced;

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
    EXPECT_EQ(m_announced.size(), m_slips + m_patients);
}

TEST_F(Workstations, KilledAtRandomMomentsTheyLeaveOnlyWholeSlipsAndPatients)
{
    for (int round = 0; round < 4 && !HasFailure(); ++round) {
        Run([](QProcess& process) {
            QTimer::singleShot(QRandomGenerator::global()->bounded(40), &process, &QProcess::kill);
        });
        ExpectOnlyWholeWork();
    }
    EXPECT_GT(m_patients, 0);
}

} // namespace
