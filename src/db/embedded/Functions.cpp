/*
 * Supplies T-SQL behaviour to SQLite through C++ functions over lists of values. One table drives
 * both sides: AddBuiltIns registers its entries under a tsql_ prefix and BuiltInName translates
 * names by it, so an entry added there is known to both. Null arguments are dealt with once, in
 * the wrapper that AddBuiltIns puts around each body. Text comparison and LIKE share Capital and
 * so agree on letter case, and SUM is replaced by one that adds whole millionths.
 */
#include "db/embedded/Functions.h"

#include "base/Dates.h"
#include "base/Numbers.h"
#include "db/Error.h"
#include "db/embedded/DataType.h"

#include <QHash>

#include <sqlite3.h>

namespace db::embedded {
namespace {

using Values = const QVariantList&;

QString Text(const QVariant& value)
{
    return Convert(value, {DataType::Kind::Text}).toString();
}

QDateTime Moment(const QVariant& value)
{
    return Convert(value, {DataType::Kind::DateTime}).toDateTime();
}

qsizetype Count(const QVariant& value)
{
    // Qt's left and right return the whole text for a negative length; with 0 as the floor,
    // LEFT('abc', -1) gives an empty text.
    return std::max(Convert(value, {DataType::Kind::Integer}).toLongLong(), 0LL);
}

QString TrimRight(QString text)
{
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

// The arguments are the value, the type's kind and size, and the style.
QVariant Cast(Values v)
{
    const DataType type{static_cast<DataType::Kind>(v[1].toInt()), v[2].toInt()};
    const QVariant result = Convert(v[0], type, v[3].toInt());
    // Unlike an assignment in the engine, a cast cuts a long text without an error: size 3 makes
    // "abc" of "abcdef".
    return type.What == DataType::Kind::Text && type.Size > 0 ? result.toString().left(type.Size) : result;
}

QVariant TryCast(Values v)
{
    try {
        return Cast(v);
    } catch (const Error&) {
        return {};
    }
}

// A date part counts either months or seconds.
struct DatePart
{
    int Months = 0;
    int Seconds = 0;
};

DatePart DatePartNamed(const QVariant& name)
{
    static const QHash<QString, DatePart> parts{{"year", {12, 0}},   {"month", {1, 0}},   {"day", {0, 86400}},
                                                {"hour", {0, 3600}}, {"minute", {0, 60}}, {"second", {0, 1}}};
    const QString key = name.toString().toLower();
    if (!parts.contains(key))
        Refuse(key);
    return parts[key];
}

// The server's dates know no daylight saving, so arithmetic is done on the clock's face.
QDateTime OnClockFace(const QVariant& value)
{
    const QDateTime moment = Moment(value);
    // Labelled as UTC, each day has 86400 seconds, so adding a day keeps the hour even where the
    // clocks change.
    return {moment.date(), moment.time(), Qt::UTC};
}

QVariant DateAdd(Values v)
{
    const DatePart part = DatePartNamed(v[0]);
    const int count = v[1].toInt();
    // One of the two parts is 0, so one addition does nothing. addMonths stops at the end of a
    // short month: 31 January plus one month is the last day of February. The product has to be 64
    // bits wide, since 30000 days are 2,592,000,000 seconds, more than an int holds.
    return OnClockFace(v[2]).addMonths(part.Months * count).addSecs(static_cast<qint64>(part.Seconds) * count);
}

QVariant DateDiff(Values v)
{
    const DatePart part = DatePartNamed(v[0]);
    // Counts the boundaries crossed, not the time elapsed. From 31 December 2023 to 1 January 2024
    // is one year, as 24287 / 12 gives 2023 and 24288 / 12 gives 2024. Likewise 10:59 to 11:01 is
    // one hour.
    const auto boundaries = [&](const QDateTime& moment) -> qint64 {
        if (part.Months > 0)
            return (moment.date().year() * 12 + moment.date().month() - 1) / part.Months;
        return (moment.date().toJulianDay() * 86400 + moment.time().msecsSinceStartOfDay() / 1000) / part.Seconds;
    };
    return boundaries(Moment(v[2])) - boundaries(Moment(v[1]));
}

QVariant Format(Values v)
{
    if (v.size() < 2)
        throw Error("FORMAT needs a value and a format.");
    // The value's own type chooses between date and number. Qt writes AM or PM for AP where T-SQL
    // has tt, and the C locale keeps month names English whatever the user's settings.
    if (v[0].typeId() == QMetaType::QDateTime)
        return QLocale::c().toString(v[0].toDateTime(), Text(v[1]).replace("tt", "AP"));
    return base::FormatNumber(v[0].toDouble(), Text(v[1]));
}

QVariant Concat(Values v)
{
    QString result;
    for (const QVariant& value : v)
        result += Text(value);
    return result;
}

// What a LIKE pattern's matches all begin with.
QString LikePrefix(const QVariant& pattern)
{
    // 'AB%C' gives AB, 'A_B%' gives A and '%x' gives an empty text. LIKE_TO adds a very high
    // character, so that the range starting at AB takes in longer texts that begin with AB.
    return Text(pattern).section('%', 0, 0).section('_', 0, 0);
}

// GiveNull answers NULL without calling the body. AreValues hands nulls to it, so that one null
// does not wipe out a whole CONCAT.
enum class Nulls { GiveNull, AreValues };

struct BuiltIn
{
    int ArgumentCount; // -1: any
    QVariant (*Body)(Values);
    Nulls NullArguments = Nulls::GiveNull;
};

const QHash<QString, BuiltIn>& BuiltIns()
{
    static const QHash<QString, BuiltIn> table{
        {"CAST", {4, Cast}},
        {"TRY_CAST", {4, TryCast}},
        {"CONCAT", {-1, Concat, Nulls::AreValues}},
        {"FORMAT", {-1, Format}},
        {"DATEADD", {3, DateAdd}},
        {"DATEDIFF", {3, DateDiff}},
        {"YEAR", {1, [](Values v) -> QVariant { return Moment(v[0]).date().year(); }}},
        {"MONTH", {1, [](Values v) -> QVariant { return Moment(v[0]).date().month(); }}},
        {"DAY", {1, [](Values v) -> QVariant { return Moment(v[0]).date().day(); }}},
        {"UPPER", {1, [](Values v) -> QVariant { return Text(v[0]).toUpper(); }}},
        {"LOWER", {1, [](Values v) -> QVariant { return Text(v[0]).toLower(); }}},
        {"LEN", {1, [](Values v) -> QVariant { return TrimRight(Text(v[0])).size(); }}},
        {"LEFT", {2, [](Values v) -> QVariant { return Text(v[0]).left(Count(v[1])); }}},
        {"RIGHT", {2, [](Values v) -> QVariant { return Text(v[0]).right(Count(v[1])); }}},
        {"REPLICATE", {2, [](Values v) -> QVariant { return Text(v[0]).repeated(Count(v[1])); }}},
        {"CHARINDEX",
         {2,
          [](Values v) -> QVariant {
              // indexOf counts from 0 and gives -1 when nothing is found; adding 1 makes these
              // T-SQL's position from 1, and 0. An empty search text would be found at the start,
              // so it is answered first.
              return Text(v[0]).isEmpty() ? 0 : Text(v[1]).indexOf(Text(v[0]), 0, Qt::CaseInsensitive) + 1;
          }}},
        {"ROUND", {2, [](Values v) -> QVariant { return base::Round(v[0].toDouble(), v[1].toInt()); }}},
        {"FLOOR", {1, [](Values v) -> QVariant { return static_cast<qint64>(std::floor(v[0].toDouble())); }}},
        {"ISNUMERIC",
         {1, [](Values v) -> QVariant { return base::PlainNumber(Text(v[0])).has_value(); }, Nulls::AreValues}},
        {"ISDATE",
         {1,
          [](Values v) -> QVariant {
              return v[0].typeId() == QMetaType::QDateTime || base::ParseDateTime(Text(v[0])).has_value();
          },
          Nulls::AreValues}},
        // Not T-SQL's: the bounds between which a prefix search reads its index.
        {"LIKE_FROM", {1, [](Values v) -> QVariant { return LikePrefix(v[0]); }}},
        {"LIKE_TO", {1, [](Values v) -> QVariant { return LikePrefix(v[0]) + QString::fromUcs4(U"\U0010FFFD"); }}},
    };
    return table;
}

// The byte of UTF-8 text as a capital. The letters of Western Europe (N with a tilde) follow the lead byte 0xC3.
unsigned char Capital(const unsigned char* text, int at)
{
    // A small n with a tilde is C3 B1 and its capital C3 91, the same step of 0x20 as from a to A.
    // C3 B7 is the division sign, which has no capital.
    const unsigned char c = text[at];
    const bool small =
        (c >= 'a' && c <= 'z') || (c >= 0xA0 && c <= 0xBE && c != 0xB7 && at > 0 && text[at - 1] == 0xC3);
    return small ? c - 0x20 : c;
}

int CompareTexts(void*, int leftLength, const void* leftBytes, int rightLength, const void* rightBytes)
{
    const auto* left = static_cast<const unsigned char*>(leftBytes);
    const auto* right = static_cast<const unsigned char*>(rightBytes);
    // Lengths are in bytes, and "abc  " and "ABC" compare as 0. Indexes are sorted by this order,
    // so after a change to it those in existing files must be rebuilt.
    while (leftLength > 0 && left[leftLength - 1] == ' ')
        --leftLength;
    while (rightLength > 0 && right[rightLength - 1] == ' ')
        --rightLength;
    for (int i = 0; i < std::min(leftLength, rightLength); ++i) {
        if (left[i] == right[i])
            continue;
        if (const int difference = Capital(left, i) - Capital(right, i))
            return difference;
    }
    return leftLength - rightLength;
}

// SQLite's own LIKE ignores case for A to Z only.
void Like(sqlite3_context* context, int, sqlite3_value** values)
{
    // SQLite passes the pattern first and the text second. If either is null, no result is set and
    // the answer is NULL.
    std::string capitals[2];
    for (int side = 0; side < 2; ++side) {
        const unsigned char* text = sqlite3_value_text(values[side]);
        if (!text)
            return;
        for (int i = 0, length = sqlite3_value_bytes(values[side]); i < length; ++i)
            capitals[side] += static_cast<char>(Capital(text, i));
    }
    sqlite3_result_int(context, sqlite3_strlike(capitals[0].c_str(), capitals[1].c_str(), 0) == 0);
}

// Money is exact on the server: charges and their cancellations must add up to 0, not to 0.00000000001.
struct Sum
{
    // Whole numbers stay exact in a double up to 2^53, so 0.1 + 0.2 - 0.3 is added as 100000 +
    // 200000 - 300000 and gives exactly 0.
    double Millionths;
    bool HasFractions;
};

void AddToSum(sqlite3_context* context, int, sqlite3_value** values)
{
    const int type = sqlite3_value_numeric_type(values[0]);
    // SQLite zeroes this memory when it is first requested. Nulls never request it, so a group of
    // nulls alone leaves FinishSum without a sum.
    auto* sum = type == SQLITE_NULL ? nullptr : static_cast<Sum*>(sqlite3_aggregate_context(context, sizeof(Sum)));
    if (!sum)
        return;
    sum->Millionths += std::round(sqlite3_value_double(values[0]) * 1e6);
    sum->HasFractions |= type != SQLITE_INTEGER;
}

void FinishSum(sqlite3_context* context)
{
    // Size 0 asks for existing memory only. Without any, no result is set and SUM is NULL.
    // Integers alone give an integer.
    const auto* sum = static_cast<const Sum*>(sqlite3_aggregate_context(context, 0));
    if (sum && sum->HasFractions)
        sqlite3_result_double(context, sum->Millionths / 1e6);
    else if (sum)
        sqlite3_result_int64(context, std::llround(sum->Millionths / 1e6));
}

} // namespace

void AddBuiltIns(Sqlite& sqlite, Clock clock)
{
    for (auto entry = BuiltIns().begin(); entry != BuiltIns().end(); ++entry) {
        sqlite.AddFunction("tsql_" + entry.key(), entry->ArgumentCount, [builtIn = *entry](Values values) {
            const bool hasNull = std::any_of(values.begin(), values.end(), std::mem_fn(&QVariant::isNull));
            return hasNull && builtIn.NullArguments == Nulls::GiveNull ? QVariant() : builtIn.Body(values);
        });
    }
    // Not volatile: as on the server, one statement sees one moment.
    sqlite.AddFunction("tsql_GETDATE", 0, [clock = std::move(clock)](Values) { return clock(); });

    // The name must match the one in Collate, and each connection needs it before it uses a column
    // declared with it.
    sqlite3_create_collation(sqlite.Handle(), "TSQL", SQLITE_UTF8, nullptr, CompareTexts);
    constexpr int Flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    // Replaces the two-argument form only. SQLite no longer uses an index for LIKE by itself once
    // the function is replaced; the bounds from LIKE_FROM and LIKE_TO can be searched in one.
    sqlite3_create_function(sqlite.Handle(), "like", 2, Flags, nullptr, Like, nullptr, nullptr);
    sqlite3_create_function(sqlite.Handle(), "sum", 1, Flags, nullptr, nullptr, AddToSum, FinishSum);
}

QString BuiltInName(const QString& function)
{
    static const QStringList alike{"ABS", "AVG",    "COALESCE", "COUNT", "LTRIM", "MAX",
                                   "MIN", "NULLIF", "REPLACE",  "RTRIM", "SUM",   "SUBSTRING"};
    // GETDATE is not in the table of built-ins because its body needs the clock.
    static const QHash<QString, QString> renamed{
        {"ISNULL", "IFNULL"}, {"GETDATE", "tsql_GETDATE"}, {"SCOPE_IDENTITY", "last_insert_rowid"}};

    QString name = function.toUpper();
    if (alike.contains(name))
        return name;
    if (renamed.contains(name))
        return renamed[name];
    if (!BuiltIns().contains(name))
        Refuse(function);
    return "tsql_" + name;
}

} // namespace db::embedded
