/*
 * Opens a SQLite file, runs prepared statements on it and returns their results as Rows. Bind and
 * Answer carry a QVariant into SQLite, and Read brings one back, turning texts of the stored date
 * shape into dates. Functions written in C++ pass through Read and Answer too. When opening,
 * preparing or stepping fails, Sqlite::Fail reads the connection's last error, so no other call
 * may use the connection in between.
 */
#include "db/embedded/Sqlite.h"

#include "db/Connection.h"

#include <QDir>
#include <QScopeGuard>

#include <sqlite3.h>

namespace db::embedded {
namespace {

QByteArray StoredText(const QVariant& value)
{
    if (value.typeId() != QMetaType::QDateTime)
        return value.toString().toUtf8();
    // Date and time are formatted apart so that no zone suffix follows, as it would for a whole
    // UTC moment: the result is 2024-03-05T14:07:09.250, the stored shape.
    const QDateTime moment = value.toDateTime();
    return (moment.date().toString(Qt::ISODate) + 'T' + moment.time().toString(Qt::ISODateWithMs)).toLatin1();
}

std::optional<QDateTime> StoredDate(std::string_view text)
{
    constexpr std::string_view shape = StoredDateShape;
    const auto fits = [](char mark, char c) { return mark == '?' ? c >= '0' && c <= '9' : c == mark; };
    // With both ends given, std::equal also compares lengths, so a longer text that only begins
    // like a date does not match.
    if (!std::equal(shape.begin(), shape.end(), text.begin(), text.end(), fits))
        return std::nullopt;

    const auto number = [&](size_t from, size_t length) {
        int result = 0;
        for (const char digit : text.substr(from, length))
            result = result * 10 + (digit - '0');
        return result;
    };
    return QDateTime(QDate(number(0, 4), number(5, 2), number(8, 2)),
                     QTime(number(11, 2), number(14, 2), number(17, 2), number(20, 3)), Qt::UTC);
}

QVariant Read(sqlite3_value* value, bool mayBeDate)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return static_cast<qint64>(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return sqlite3_value_double(value);
    default: {
        // The text is fetched before its length, because fetching may convert the value, and the
        // length must count the converted bytes.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
        const int length = sqlite3_value_bytes(value);
        if (const auto date = mayBeDate ? StoredDate({bytes, static_cast<size_t>(length)}) : std::nullopt)
            return *date;
        return QString::fromUtf8(bytes, length);
    }
    }
}

// Whether the text is the one that the row above holds in this column. Codes, flags and states repeat down a column,
// and they are ASCII; the rows then share one copy.
bool RepeatsText(const QVariant& above, sqlite3_value* value)
{
    // A QString above also shows that an equal text is no date in this column, since Read would
    // have made a QDateTime of it.
    if (above.typeId() != QMetaType::QString || sqlite3_value_type(value) != SQLITE_TEXT)
        return false;
    const auto* bytes = sqlite3_value_text(value);
    const int length = sqlite3_value_bytes(value);
    const QString& known = *static_cast<const QString*>(above.constData());
    if (known.size() != length)
        return false;
    const QChar* chars = known.constData();
    for (int i = 0; i < length; ++i) {
        if (bytes[i] >= 0x80 || chars[i].unicode() != bytes[i])
            return false;
    }
    return true;
}

bool IsWhole(const QVariant& value)
{
    const int type = value.typeId();
    return type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Bool;
}

void Bind(sqlite3_stmt* statement, int position, const QVariant& value)
{
    if (value.isNull()) {
        sqlite3_bind_null(statement, position);
    } else if (IsWhole(value)) {
        sqlite3_bind_int64(statement, position, value.toLongLong());
    } else if (value.typeId() == QMetaType::Double) {
        sqlite3_bind_double(statement, position, value.toDouble());
    } else {
        const QByteArray text = StoredText(value);
        // SQLite must copy the bytes, since the local text is gone before the statement runs.
        sqlite3_bind_text(statement, position, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
}

void Answer(sqlite3_context* context, const QVariant& value)
{
    if (value.isNull()) {
        sqlite3_result_null(context);
    } else if (IsWhole(value)) {
        sqlite3_result_int64(context, value.toLongLong());
    } else if (value.typeId() == QMetaType::Double) {
        sqlite3_result_double(context, value.toDouble());
    } else {
        const QByteArray text = StoredText(value);
        sqlite3_result_text(context, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
}

void CallFunction(sqlite3_context* context, int count, sqlite3_value** values)
{
    // An exception must not unwind through SQLite's C code, so it becomes an SQL error that fails
    // the running statement.
    try {
        QVariantList arguments;
        for (int i = 0; i < count; ++i)
            arguments << Read(values[i], true);
        Answer(context, (*static_cast<Sqlite::Function*>(sqlite3_user_data(context)))(arguments));
    } catch (const std::exception& failure) {
        sqlite3_result_error(context, failure.what(), -1);
    }
}

} // namespace

Sqlite::Sqlite(QString path) : m_path(std::move(path)), m_handle(nullptr, sqlite3_close_v2)
{
    sqlite3* handle = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is an error. SQLITE_OPEN_NOMUTEX means that two
    // threads must not use this connection at the same time.
    const int result =
        sqlite3_open_v2(m_path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // The handle is kept before the result is judged: a failed open normally still gives one,
    // which Fail reads and which must be closed.
    m_handle.reset(handle);
    if (result != SQLITE_OK)
        Fail();
    sqlite3_busy_timeout(handle, static_cast<int>(std::chrono::milliseconds(CommandTimeout).count()));
}

void Sqlite::AddFunction(const QString& name, int argumentCount, Function function, bool isVolatile)
{
    // SQLite owns this heap copy and deletes it through the last argument when the function is
    // replaced or the connection closes.
    sqlite3_create_function_v2(Handle(), name.toUtf8().constData(), argumentCount,
                               SQLITE_UTF8 | (isVolatile ? 0 : SQLITE_DETERMINISTIC), new Function(std::move(function)),
                               CallFunction, nullptr, nullptr,
                               [](void* owned) { delete static_cast<Function*>(owned); });
}

Rows Sqlite::Run(const QString& sql)
{
    return Statement(*this, sql).Run({});
}

bool Sqlite::InTransaction() const
{
    return sqlite3_get_autocommit(Handle()) == 0;
}

int Sqlite::Changes() const
{
    return sqlite3_changes(Handle());
}

void Sqlite::Fail() const
{
    const QString reason = QString::fromUtf8(sqlite3_errmsg(Handle()));
    const QString file = QDir::toNativeSeparators(m_path);
    // Variants such as SQLITE_IOERR_READ arrive here as their primary code as long as extended
    // result codes stay off for the connection.
    switch (sqlite3_errcode(Handle())) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        throw Error(
            QString("The database file %1 is damaged (%2). It has not been changed; move it away to start afresh.")
                .arg(file, reason));
    case SQLITE_BUSY:
    case SQLITE_CANTOPEN:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
        throw Error(QString("The database file %1 can't be used: %2.").arg(file, reason));
    default:
        // Our checks are named with the sentence to show.
        throw Error(QString(reason).remove("CHECK constraint failed: "));
    }
}

Statement::Statement(Sqlite& sqlite, const QString& sql) : m_sqlite(&sqlite), m_handle(nullptr, sqlite3_finalize)
{
    sqlite3_stmt* handle = nullptr;
    if (sqlite3_prepare_v2(sqlite.Handle(), sql.toUtf8().constData(), -1, &handle, nullptr) != SQLITE_OK)
        sqlite.Fail();
    m_handle.reset(handle);

    for (int i = 0; i < sqlite3_column_count(handle); ++i) {
        m_columns << QString::fromUtf8(sqlite3_column_name(handle, i));
        // An expression has no declared type, and qstrcmp counts that null as different from
        // "TEXT", so computed columns may hold dates. A column declared TEXT keeps even a
        // date-like text as it is.
        m_mayHoldDates.push_back(qstrcmp(sqlite3_column_decltype(handle, i), "TEXT") != 0);
    }
}

Rows Statement::Run(const QVariantList& values)
{
    sqlite3_stmt* handle = m_handle.get();
    // The reset runs on a throw too. It ends the statement's read and lets it run again; Fail has
    // already copied the message by then.
    const auto reset = qScopeGuard([handle] { sqlite3_reset(handle); });
    // The statement's own parameters are counted, not the values: a missing value is bound as null
    // and a surplus one is ignored.
    for (int i = 0; i < sqlite3_bind_parameter_count(handle); ++i)
        Bind(handle, i + 1, values.value(i));

    std::vector<QVariant> cells;
    const size_t width = m_columns.size();
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(handle)) == SQLITE_ROW) {
        for (size_t i = 0; i < width; ++i) {
            sqlite3_value* value = sqlite3_column_value(handle, static_cast<int>(i));
            // Cells lie row after row, so the one above is a row's width back: with 3 columns,
            // cell 7 looks at cell 4. The first row has none above it. Copying the QVariant shares
            // the text instead of decoding it again.
            QVariant cell = cells.size() >= width && RepeatsText(cells[cells.size() - width], value)
                                ? cells[cells.size() - width]
                                : Read(value, m_mayHoldDates[i]);
            cells.push_back(std::move(cell));
        }
    }
    if (step != SQLITE_DONE)
        m_sqlite->Fail();
    return {m_columns, std::move(cells)};
}

} // namespace db::embedded
