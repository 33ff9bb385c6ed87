#include "hospital/Link.h"

#include "db/embedded/EmbeddedConnection.h"
#include "db/odbc/OdbcConnection.h"

#include <QDir>
#include <QTextStream>

namespace hospital {
namespace {

// Read by hand: QSettings would take the ";" and "," of a connection string for a comment and a list.
QString ReadConnectionString(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw db::Error(QString("%1 can't be read: %2").arg(shown, file.errorString()));

    for (QTextStream lines(&file); !lines.atEnd();) {
        const QString line = lines.readLine();
        QString value = line.section('=', 1).trimmed();
        if (value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        if (line.section('=', 0, 0).trimmed().compare("ConnectionString", Qt::CaseInsensitive) == 0 && !value.isEmpty())
            return value;
    }
    throw db::Error(QString("%1 has no line \"ConnectionString=...\".").arg(shown));
}

} // namespace

Link Connect(const Folders& folders)
{
    // With XACT_ABORT an error anywhere in a procedure ends it and undoes the transaction.
    // A server may have NOCOUNT on by default, and every statement would then seem to have changed no row.
    const QStringList setUp{"SET XACT_ABORT ON", "SET NOCOUNT OFF", "SET DATEFORMAT mdy", "USE HEMODIALYSIS"};
    for (const QString& folder : {folders.Program, folders.Configuration}) {
        // A link to a shared file that is out of reach still says that there is a server.
        const QString path = folder + "/connection.ini";
        if (!QFile::exists(path) && !QFileInfo(path).isSymbolicLink())
            continue;
        const QString connectionString = ReadConnectionString(path);
        try {
            return {std::make_unique<db::OdbcConnection>(connectionString, setUp), false};
        } catch (const db::Error& failure) {
            // Whoever mends it needs to know where the server is named.
            throw db::Error(
                QString("%1\n\nThe server is named in %2.").arg(failure.Message(), QDir::toNativeSeparators(path)));
        }
    }
    return {std::make_unique<db::EmbeddedConnection>(folders.Data + "/kidney-service.db"), true};
}

} // namespace hospital
