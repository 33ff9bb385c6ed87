#include "support/TestDatabase.h"

#include "base/Text.h"

#include <QDirIterator>

namespace test {

TestDatabase::TestDatabase()
{
    m_real.emplace(Path(), db::EmbeddedOptions{.Clock = [this] { return m_now; }});
}

void TestDatabase::ReplaceRoutines(const QMap<QString, QString>& scripts)
{
    const QString original = db::EmbeddedOptions().Scripts;
    QTemporaryDir& folder = m_scripts.emplace();
    for (QDirIterator file(original, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        const QString copy = folder.filePath(QDir(original).relativeFilePath(file.next()));
        QDir().mkpath(QFileInfo(copy).path());
        QFile::copy(file.filePath(), copy);
    }
    for (const auto& [path, script] : scripts.asKeyValueRange()) {
        QFile file(folder.filePath(path));
        if (!file.exists())
            throw std::logic_error(("database/ has no " + path).toStdString());
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(script.toUtf8()) < 0)
            throw std::runtime_error(("cannot write " + path).toStdString());
    }
    // Routines are read on first use, so a connection opened on the same file reads these.
    m_real.reset();
    m_real.emplace(Path(), db::EmbeddedOptions{.Clock = [this] { return m_now; }, .Scripts = folder.path()});
}

void TestDatabase::FailAt(int request)
{
    m_requestsUntilFailure = request;
    m_hasFailed = false;
}

void TestDatabase::FailAt(const QString& text)
{
    m_failingText = text;
    m_hasFailed = false;
}

QList<QStringList> TestDatabase::CallsOf(const QString& procedure) const
{
    QList<QStringList> calls;
    for (const db::Request& request : m_requests) {
        if (!request.Text.endsWith('.' + procedure, Qt::CaseInsensitive))
            continue;
        QStringList& arguments = calls.emplace_back();
        for (const QVariant& value : request.Values)
            arguments << base::ValueText(value);
    }
    return calls;
}

QString TestDatabase::Value(const QString& sql, const db::Arguments& values)
{
    const auto row = m_real->Query(sql, values).First();
    return row ? row->Text(0) : "<none>";
}

int TestDatabase::Count(const QString& tableAndCondition, const db::Arguments& values)
{
    return Value("SELECT COUNT(*) FROM " + tableAndCondition, values).toInt();
}

QMap<QString, QStringList> TestDatabase::Contents()
{
    QMap<QString, QStringList> contents;
    for (const QString& table : m_real->Tables()) {
        const db::Rows rows = m_real->Query("SELECT * FROM " + table);
        for (const db::Row& row : rows) {
            QStringList cells;
            for (int i = 0; i < rows.Columns().size(); ++i)
                cells << row.Text(i, "NULL");
            contents[table] << cells.join('|');
        }
    }
    return contents;
}

db::Reply TestDatabase::Send(const db::Request& request)
{
    m_requests.push_back(request);
    if (request.What != db::Request::Kind::Rollback) {
        const bool isNth = m_requestsUntilFailure > 0 && --m_requestsUntilFailure == 0;
        if (isNth || (!m_failingText.isEmpty() && request.Text.contains(m_failingText, Qt::CaseInsensitive))) {
            m_failingText.clear();
            m_hasFailed = true;
            throw db::Error(PlannedFailure);
        }
    }
    if (request.What == db::Request::Kind::Begin && !m_beforeTransaction.isEmpty())
        m_real->Execute(std::exchange(m_beforeTransaction, {}));
    return m_real->Send(request);
}

} // namespace test
