// A fresh database with the sample data for one test, a server clock that the test sets, and faults on demand.
#pragma once

#include "db/Connection.h"
#include "db/embedded/EmbeddedConnection.h"

#include <QMap>
#include <QTemporaryDir>

#include <optional>

namespace test {

// The server's clock when a test starts, and the day the sample data is dated from: a Wednesday morning.
inline const QDateTime StartOfTest{QDate(2025, 3, 12), QTime(10, 30)};

class TestDatabase final : public db::Connection
{
public:
    TestDatabase();

    void SetClock(const QDateTime& now) { m_now = now; }
    QString Path() const { return m_folder.filePath("test.db"); }

    // Makes the Nth request from now fail, once, without reaching the database. Begin and commit count; 0 calls it off.
    void FailAt(int request);
    // Makes the next request whose text contains this fail, once.
    void FailAt(const QString& text);
    bool HasFailed() const { return m_hasFailed; }

    // From here on, the procedures or functions of these files (as "DB/name.sql") have these scripts in place of
    // those of database/: a hospital's own versions of them.
    void ReplaceRoutines(const QMap<QString, QString>& scripts);

    // What another workstation does after everything that this one has read outside the transaction.
    void RunBeforeNextTransaction(const QString& sql) { m_beforeTransaction = sql; }

    // Every request since the last ForgetRequests.
    const std::vector<db::Request>& Requests() const { return m_requests; }
    void ForgetRequests() { m_requests.clear(); }
    // The arguments of each call of a procedure, as texts. The name is given without its database.
    QList<QStringList> CallsOf(const QString& procedure) const;

    // These look behind the program's back: they are not recorded and never fail on purpose.
    db::Rows Rows(const QString& sql, const db::Arguments& values = {}) { return m_real->Query(sql, values); }
    // The first cell of a query as text; "<none>" when there is no row.
    QString Value(const QString& sql, const db::Arguments& values = {});
    int Count(const QString& tableAndCondition, const db::Arguments& values = {});
    // Every row of every table, to show that an action changed nothing.
    QMap<QString, QStringList> Contents();

    db::Reply Send(const db::Request& request) override;

private:
    QTemporaryDir m_folder;
    QDateTime m_now = StartOfTest;
    std::optional<QTemporaryDir> m_scripts;
    std::optional<db::EmbeddedConnection> m_real;
    std::vector<db::Request> m_requests;
    int m_requestsUntilFailure = 0;
    QString m_failingText;
    QString m_beforeTransaction;
    bool m_hasFailed = false;
};

inline constexpr char PlannedFailure[] = "The database failed, as the test asked.";

} // namespace test
