// The fixture for most tests: the sample unit with a signed-in user, and the whole program when it is wanted.
#pragma once

#include "app/Program.h"
#include "support/WindowTest.h"

namespace test {

// database/README.md says who is who in the sample.
struct SampleUser
{
    const char* Code;
    const char* Password;
};
inline constexpr SampleUser HeadNurse{"1001", "kidney"}; // all rights
inline constexpr SampleUser Nurse{"1002", "nurse"};      // register, nurse activity, post charge
inline constexpr SampleUser Clerk{"1003", "clerk"};      // no rights row
inline constexpr SampleUser Outsider{"2001", "other"};   // of another department

class ProgramTest : public WindowTest
{
public:
    // Starts the program and signs in; returns its main window. Change settings in the database before this.
    Driver& Start(SampleUser user = HeadNurse);
    Driver& Main() { return m_mainWindow.value(); }

    // The running program's session or, without one, the head nurse's, made on first use.
    core::Session& Session();

    void ExpectSignIn(SampleUser user);
    void ExpectValidation(SampleUser user = HeadNurse, const QString& reason = {});

    // The texts of the audit rows written since the test began, each as "user: text".
    QStringList AuditTrail();
    // The remarks of the latest log-in row.
    QString LogRemarks();

protected:
    ProgramTest();

    static core::Installation Installation();

private:
    int m_sampleAuditRows;
    std::unique_ptr<core::Session> m_session;
    std::unique_ptr<app::Program> m_program;
    std::optional<Driver> m_mainWindow;
};

} // namespace test
