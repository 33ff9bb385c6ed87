// What both connections must do alike. ODBC runs through the real driver manager, on SQLite's driver.
#include "db/Transaction.h"
#include "db/embedded/EmbeddedConnection.h"
#include "db/odbc/OdbcConnection.h"
#include "hospital/Link.h"
#include "support/Printers.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace db {
namespace {

using test::ErrorOf;
using test::HasText;

// Both kinds open the same file name inside the folder, so a second call with the same folder is a
// second connection to the same data. TransactionIsAllOrNothing relies on that to see whether a
// commit reached the file. Anything but "Embedded" gives the ODBC connection.
std::unique_ptr<Connection> Connect(const std::string& kind, const QTemporaryDir& folder)
{
    if (kind == "Embedded")
        return std::make_unique<EmbeddedConnection>(folder.filePath("file"), EmbeddedOptions{.Scripts = folder.path()});
    return std::make_unique<OdbcConnection>("Driver=SQLite3;Database=" + folder.filePath("file"), QStringList());
}

QString ScriptedDriver()
{
    return "Driver=" + QCoreApplication::applicationDirPath() + "/libscripted_driver.so";
}

class AnyConnection : public testing::TestWithParam<std::string>
{
protected:
    // The UNIQUE name gives the tests a statement that fails on demand: adding the same name
    // twice.
    AnyConnection() { m_db->Execute("CREATE TABLE tbLine (Name varchar(40) UNIQUE, Amount float, Posted datetime)"); }

    void Add(const QString& name) { m_db->Execute("INSERT INTO tbLine (Name) VALUES (?)", {name}); }
    int Lines() { return m_db->Query("SELECT COUNT(*) FROM tbLine")[0].Integer(0); }

    // The folder is declared before the connection, so it exists when Connect runs and is removed
    // after the connection has closed its file.
    QTemporaryDir m_folder;
    std::unique_ptr<Connection> m_db = Connect(GetParam(), m_folder);
};

INSTANTIATE_TEST_SUITE_P(Both, AnyConnection, testing::Values("Embedded", "Odbc"),
                         [](const auto& instance) { return instance.param; });

TEST_P(AnyConnection, BoundValuesComeBackUnchanged)
{
    // A quote, a second statement, a comment mark and a question mark would each break the SQL if
    // the value were pasted into its text; as a bound value they are plain characters.
    const QString name = "PEÑA O'Neil'; DROP TABLE tbLine --?";
    const QDateTime posted(QDate(2025, 3, 4), QTime(14, 5, 9));
    m_db->Execute("INSERT INTO tbLine VALUES (?, ?, ?)", {name, 1250.75, posted});
    // A null QString is stored as an empty text, while an empty QVariant and a null QDateTime are
    // stored as NULL. Sorting by Name downwards puts this row second.
    m_db->Execute("INSERT INTO tbLine VALUES (?, ?, ?)", {QString(), QVariant(), QDateTime()});

    const Rows rows = m_db->Query("SELECT Name AS [Patient #], Amount, Posted FROM tbLine ORDER BY Name DESC");
    ASSERT_EQ(rows.Count(), 2);
    // Columns are found by name in any case, or by index from 0. A name that no column has is an
    // error that tells the name, not an empty value.
    EXPECT_EQ(rows[0].Text("PATIENT #"), name);
    EXPECT_EQ(rows[0].Number("amount"), 1250.75);
    EXPECT_EQ(rows[0].DateTime(2), posted);
    EXPECT_EQ(rows[0].Text(2), "03/04/2025 02:05:09 PM");
    EXPECT_FALSE(rows[1].IsNull(0)) << "an empty text is not NULL";
    EXPECT_EQ(rows[1].Number("Amount", 7), 7);
    EXPECT_TRUE(rows[1].IsNull("Posted"));
    EXPECT_THAT(ErrorOf([&] { rows[0].Text("Missing"); }), HasText("Missing"));
}

TEST_P(AnyConnection, TakesTwoHundredAndThreeValuesAndCountsChangedRows)
{
    Arguments values;
    for (int i = 0; i < 203; ++i)
        values << QString("v%1").arg(i);
    // Value 203 has index 202, so reading v202 there shows that the last one arrived and in its
    // place.
    EXPECT_EQ(m_db->Query("SELECT " + QStringList(203, "?").join(", "), values)[0].Text(202), "v202");

    Add("a");
    Add("b");
    EXPECT_EQ(m_db->Execute("UPDATE tbLine SET Amount = 1"), 2);
    EXPECT_EQ(m_db->Execute("UPDATE tbLine SET Amount = 1 WHERE Name = ?", {"c"}), 0);
}

TEST_P(AnyConnection, LongTextsComeBackWhole)
{
    // That is 12,003 characters but 24,003 bytes in UTF-8, as Ñ takes two bytes and € three. A
    // text fetched in pieces must be joined without loss and without cutting a character in two.
    const QString remark = QString("Ñ€ ").repeated(4000) + "end";
    EXPECT_EQ(m_db->Query("SELECT ?", {remark})[0].Text(0), remark);
    EXPECT_EQ(m_db->Query("SELECT ?", {""})[0].Text(0, "null"), "");
}

TEST_P(AnyConnection, TransactionIsAllOrNothing)
{
    {
        // The inner commit writes nothing for good. At the closing brace the outer transaction
        // ends uncommitted, and both lines go.
        Transaction outer(*m_db);
        Add("a");
        Transaction inner(*m_db);
        Add("b");
        inner.Commit();
    }
    EXPECT_EQ(Lines(), 0) << "only the outermost commits";
    {
        Transaction transaction(*m_db);
        // The second a breaks the UNIQUE rule. Adding b would be valid by itself, but after a
        // failure the transaction takes no more statements and no commit.
        Add("a");
        EXPECT_THROW(Add("a"), Error);
        EXPECT_THROW(Add("b"), Error) << "a swallowed failure still ends the action";
        EXPECT_THROW(transaction.Commit(), Error);
    }
    EXPECT_EQ(Lines(), 0);

    // The same connection must work again after a failed transaction. The row is counted through a
    // new connection, since the old one would see its own uncommitted rows too.
    Transaction transaction(*m_db);
    Add("a");
    transaction.Commit();
    EXPECT_EQ(Connect(GetParam(), m_folder)->Query("SELECT * FROM tbLine").Count(), 1);
}

TEST(Odbc, ReadsEveryResultOfAProcedure)
{
    // The names spell out the results in order: sp_count_count_rows_count brings two row counts,
    // then rows, then another count. Call has to pass over the counts to find the rows.
    OdbcConnection server(ScriptedDriver(), {});
    EXPECT_EQ(server.Call("sp_count_count_rows_count").FirstOrNulls().Integer(0), 120)
        << "the time-out, after row counts";
    EXPECT_EQ(server.Execute("UPDATE_count"), 3);
    EXPECT_EQ(server.Call("sp_none_count_rows").FirstOrNulls().Integer(0), 120) << "after a first statement of no rows";
    EXPECT_EQ(server.CallForOutput("sp_count_rows").toInt(), 42);
    // An error must be raised wherever it stands among the results, after the rows or before them,
    // so reading may not stop at the first rows.
    EXPECT_THAT(ErrorOf([&] { server.Call("sp_count_rows_error"); }), HasText("Raised late"));
    EXPECT_THAT(ErrorOf([&] { server.Call("sp_count_error_rows"); }), HasText("Raised late"));
}

TEST(Odbc, DriverGetsTheConnectionStringAsWritten)
{
    // The logins differ in what a parser could spoil: a closing semicolon, braces round the
    // password, and inside braces a semicolon that separates nothing and a doubled brace that
    // stands for one.
    for (const QString& login : QStringList{"UID=kidney;PWD=s3cret", "UID=kidney;PWD=s3cret;",
                                            "UID=kidney;PWD={s3cret}", "UID=kidney;PWD={s3;cr}}et}"}) {
        const QTemporaryDir program, configuration;
        const QString written = ScriptedDriver() + ";Server=db.example;" + login;
        QFile file(program.filePath("connection.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("[Database]\nConnectionString=" + written + "\n").toUtf8());
        file.close();

        // The first folder holds connection.ini and the other one is empty. Going through the file
        // also tests that reading it keeps semicolons and braces.
        const hospital::Link link = hospital::Connect({program.path(), configuration.path(), configuration.path()});
        EXPECT_EQ(link.Connection->Query("SELECT _login")[0].Text(0), written);
    }
}

// Only a broken line is lost. Any other failure shows the server's text and leaves the connection as it was.
TEST(Odbc, OnlyABrokenLineIsLost)
{
    struct Case
    {
        const char* Script;
        const char* Says;
        bool IsLost;
    };
    for (const Case& failure :
         {Case{"EXEC sp_refused", "permission was denied", false}, Case{"EXEC sp_error", "Raised late", false},
          Case{"EXEC sp_broken", "Communication link failure", true},
          Case{"EXEC sp_silence", "timeout expired", true}}) {
        SCOPED_TRACE(failure.Script);
        OdbcConnection server(ScriptedDriver(), {"SET XACT_ABORT ON"});
        // The number tells connections apart: it stays the same on one connection and differs
        // after a reconnect.
        const int link = server.Query("SELECT _link")[0].Integer(0);
        {
            // The transaction must end before the last check. While it is open even a lost
            // connection is not replaced, because a new one would go on without the action's
            // earlier statements.
            const Transaction transaction(server);
            const QString message = ErrorOf([&] { server.Execute(failure.Script); });
            EXPECT_THAT(message, HasText(failure.Says));
            EXPECT_EQ(message.contains("was lost"), failure.IsLost);
            EXPECT_THROW(server.Query("SELECT _link"), Error) << "no reconnect inside an action";
        }
        EXPECT_EQ(server.Query("SELECT _link")[0].Integer(0) == link, !failure.IsLost)
            << "the next action goes on on the same connection, unless it was lost";
    }
}

TEST(Odbc, UnreachableServerIsNamedWithoutItsPassword)
{
    // The driver's name contains the password on purpose, so the masking can be seen in the
    // message as ***-driver.
    const QString message = ErrorOf([] { OdbcConnection("Driver=s3cret-driver;UID=kidney;PWD=s3cret", {}); });
    EXPECT_THAT(message, HasText("can't be reached"));
    EXPECT_THAT(message, HasText("***-driver"));
    // In braces a doubled closing brace stands for one, so the password to hide is a;b}c. The key
    // is found in small letters and after a blank.
    EXPECT_EQ(WithoutPassword("refused a;b}c", "UID=x; pwd={a;b}}c};Port=1"), "refused ***");
}

TEST(Odbc, ProcedureCallsBindEveryArgument)
{
    // Each argument gets a question mark and its value stays out of the text, as x' shows. With an
    // output, the variable comes first and a closing SELECT returns it as a row.
    EXPECT_EQ(ProcedureCallText({Request::Kind::Procedure, "A..p", {"x'", 1}}), "EXEC A..p ?, ?");
    EXPECT_EQ(ProcedureCallText({Request::Kind::ProcedureWithOutput, "A..p"}),
              "DECLARE @Output varchar(8000); EXEC A..p @Output OUTPUT; SELECT @Output");
}

} // namespace
} // namespace db
