#include "support/ProgramTest.h"

#include "core/UserLog.h"

#include <QCoreApplication>
#include <QTest>

namespace test {

ProgramTest::ProgramTest() : m_sampleAuditRows(Db().Count("CLINICAL_AREA..tbUserLogs")) {}

core::Installation ProgramTest::Installation()
{
    return {QCoreApplication::applicationDirPath(), true};
}

Driver& ProgramTest::Start(SampleUser user)
{
    ExpectSignIn(user);
    m_program = app::Program::Start(Db(), Installation());
    if (!m_program)
        throw std::runtime_error("The program did not start.");
    // The start ends once the main window is on screen.
    if (!QTest::qWaitForWindowExposed(&m_program->MainWindow()))
        throw std::runtime_error("The main window did not show.");
    QCoreApplication::sendPostedEvents();
    return m_mainWindow.emplace(m_program->MainWindow());
}

core::Session& ProgramTest::Session()
{
    if (m_program)
        return m_program->Session();
    if (!m_session) {
        m_session =
            std::make_unique<core::Session>(Db(), Installation(), hospital::Employee{HeadNurse.Code, "AMELIA SANTOS"});
        core::UserLog(*m_session).OpenLogInRow();
    }
    return *m_session;
}

void ProgramTest::ExpectSignIn(SampleUser user)
{
    ExpectDialog("frmSignIn",
                 [user](Driver& dialog) { dialog.Type(QString("%1\n%2\n").arg(user.Code, user.Password)); });
}

void ProgramTest::ExpectValidation(SampleUser user, const QString& reason)
{
    ExpectDialog("frmUserValidation", [=](Driver& dialog) {
        dialog.Type(QString("%1\t%2").arg(user.Code, user.Password) + (reason.isEmpty() ? "" : '\t' + reason) + '\n');
    });
}

QStringList ProgramTest::AuditTrail()
{
    QStringList texts;
    for (const db::Row& row : Db().Rows("SELECT UserID, Remarks FROM CLINICAL_AREA..tbUserLogs ORDER BY LogID"))
        texts << row.Text(0) + ": " + row.Text(1);
    return texts.mid(m_sampleAuditRows);
}

QString ProgramTest::LogRemarks()
{
    return Db().Value("SELECT TOP 1 Remarks FROM HEMODIALYSIS..tbHemo_UserLogin ORDER BY LogSequence DESC");
}

} // namespace test
