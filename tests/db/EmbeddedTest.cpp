/*
 * Builds small databases from script files and checks how the embedded connection answers,
 * converts, refuses and looks after its file. The fixture writes scripts for the databases BILLING
 * and STATION with a few sample rows; the first Open makes the file from them, and a later Open in
 * the same test finds it there. A script that a test adds or changes must therefore be written
 * before the Open that is to notice it. The last tests do without the fixture: one kills a second
 * process while it makes the file, one reads through the SQLite layer directly, and one prepares
 * the routines of the default scripts.
 */
#include "db/embedded/EmbeddedConnection.h"
#include "db/embedded/Sqlite.h"
#include "support/Printers.h"
#include "support/TestDatabase.h"
#include "support/Workstation.h"

#include <QLockFile>
#include <QProcess>
#include <QThread>

namespace db {
namespace {

using test::ErrorOf;
using test::HasText;

// A small database/ folder of its own.
class Embedded : public testing::Test
{
protected:
    Embedded()
    {
        Script("BILLING/tables.sql", R"(USE BILLING;
            GO
            CREATE TABLE tbLine (Id int IDENTITY(1, 1) PRIMARY KEY, Name varchar(12) NOT NULL, Amount money DEFAULT 0,
                                 Posted datetime DEFAULT GETDATE(), IsPaid bit);
            CREATE INDEX ixName ON tbLine (Name);)");
        // No USE names the database here: STATION..tbLine gets its database from the folder the
        // script lies in.
        Script("STATION/tables.sql", "CREATE TABLE tbLine (Name varchar(12), Room varchar(5));");
        // The parameter takes 20 characters but the Name column 12. A name of 15 letters thus
        // passes the parameter, is written to STATION in its first three letters, and fails at the
        // second INSERT, which must undo the first.
        Script("BILLING/spAdd.sql", R"(CREATE PROCEDURE spAdd @Name varchar(20), @Amount money, @Posted datetime = NULL,
            @IsPaid bit = 0 AS BEGIN SET NOCOUNT ON;
            INSERT INTO STATION..tbLine (Name) VALUES (LEFT(@Name, 3)); -- before the statement that may fail
            INSERT INTO BILLING..tbLine (Name, Amount, Posted, IsPaid) VALUES (@Name, @Amount, @Posted, @IsPaid);
            DECLARE @Id int = SCOPE_IDENTITY();
            SELECT * FROM BILLING..tbLine WITH (UPDLOCK) WHERE tbLine.Id = @Id; END;
            GO)");
        // With 8 rows the next number is 9; CONCAT gives 0009 and RIGHT keeps four characters.
        Script("BILLING/spNext.sql", R"(CREATE PROCEDURE spNext @Number varchar(8) OUTPUT AS BEGIN
            SET @Number = (SELECT RIGHT(CONCAT('000', COUNT(*) + 1), 4) FROM BILLING..tbLine); END;)");
        Script("BILLING/spFind.sql", R"(CREATE PROCEDURE spFind @Text varchar(max) AS BEGIN
            SELECT COUNT(*) FROM BILLING..tbLine AS L WHERE L.Name LIKE CONCAT(@Text, '%'); END;)");
        Script("BILLING/fnTotal.sql", R"(CREATE FUNCTION fnTotal (@Name varchar(20)) RETURNS money AS BEGIN
            RETURN (SELECT SUM(Amount) FROM BILLING..tbLine WHERE Name = @Name); END;)");
        // The join has to match DE LEON with 'de leon  ', so comparing ignores case and blanks at
        // the end.
        Script("BILLING/vwRooms.sql", R"(CREATE VIEW vwRooms AS
            SELECT A.Name, B.Room FROM BILLING..tbLine A INNER JOIN STATION..tbLine B ON A.Name = B.Name;)");
        // The tests count on these rows. BILLING gets four: three PEÑA, whose amounts add up to 0,
        // and DE LEON with 1500. STATION gets two: 'DE ', written by spAdd, and 'de leon  ' in
        // room 301.
        Script("sample/1.sql",
               R"(INSERT INTO BILLING..tbLine (Name, Amount) VALUES ('PEÑA', 0.1), ('PEÑA', 0.2), ('PEÑA', -0.3);
            EXEC BILLING..spAdd 'DE LEON', '1,500.00';
            INSERT INTO STATION..tbLine VALUES ('de leon  ', '301');)");
    }

    // Writing a name again replaces the script, which tests use to mend or change one between two
    // calls of Open.
    void Script(const QString& name, const QByteArray& text)
    {
        const QString path = m_folder.filePath("database/" + name);
        QDir().mkpath(QFileInfo(path).path());
        Write(path, text);
    }

    // ASSERT_TRUE returns from the function it stands in, which has to be void for that. A failure
    // here ends Write and not the test that called it.
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A file that can't be opened reads as no bytes, the same as an empty one.
    QByteArray FileBytes() const
    {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString Path() const { return m_folder.filePath("data/unit.db"); }

    // The clock is fixed at StartOfTest, 03/12/2025 10:30 AM in the answers below, so GETDATE()
    // gives the same value on any day.
    EmbeddedConnection Open() const
    {
        return EmbeddedConnection(Path(), {[] { return test::StartOfTest; }, m_folder.filePath("database")});
    }

    QTemporaryDir m_folder;
};

TEST_F(Embedded, AnswersAsTheServerWould)
{
    // Some answers need working out. The first three rows have no IsPaid, so ISNULL gives 7.
    // DATEDIFF counts midnights passed, so 11:59 PM to 10:30 AM the next day is 1. In binary
    // fractions 0.1 + 0.2 - 0.3 is not quite 0, but money must add up exactly. CONCAT skips the
    // two NULLs, and LEN leaves out the closing blanks: a, 1 and 2 make a12. The union has 4 + 2
    // rows, and spAdd has 4 parameters.
    const std::pair<const char*, const char*> cases[] = {
        {"select top 1 isnull(IsPaid, 7)Paid from billing.DBO.TBLINE order by Id", "7"},
        {"SELECT (SELECT TOP 1 Name FROM BILLING..tbLine ORDER BY Id DESC)", "DE LEON"},
        {"SELECT CONVERT(varchar(10), GETDATE(), 101) AS [Date / Time #]", "03/12/2025"},
        {"SELECT MAX(Posted) FROM BILLING..tbLine", "03/12/2025 10:30:00 AM"},
        {"SELECT DATEADD(day, -12, CAST(GETDATE() AS date))", "02/28/2025 12:00:00 AM"},
        {"SELECT DATEDIFF(day, '03/11/2025 11:59 PM', GETDATE())", "1"},
        {"SELECT FORMAT(GETDATE(), 'MM/dd/yyyy hh:mm:ss tt', 'en-US')", "03/12/2025 10:30:00 AM"},
        {"SELECT CASE WHEN 'peña  ' = 'PEÑA' AND ISNUMERIC('12B') = 0 THEN 'it''s so' END", "it's so"},
        {"SELECT CONCAT(NULL, 'a', 1, LEN('ab  '), TRY_CAST('x' AS int))", "a12"},
        {"SELECT CASE WHEN SUM(Amount) = 0 THEN 'exact' END FROM BILLING..tbLine WHERE Name = 'PEÑA'", "exact"},
        {"SELECT Billing.dbo.fnTotal ('de leon') AS Total", "1500"},
        {"SELECT Room FROM BILLING..vwRooms WHERE vwRooms.Name = 'De Leon'", "301"},
        {"SELECT COUNT(*) FROM (SELECT Name FROM BILLING..tbLine UNION ALL SELECT Name FROM STATION..tbLine) x", "6"},
        {"SELECT COUNT(1) FROM BILLING.information_schema.parameters WHERE specific_name = 'SPADD'", "4"},
    };
    auto db = Open();
    for (const auto& [sql, answer] : cases)
        EXPECT_EQ(db.Query(sql)[0].Text(0), answer) << sql;
    // The text is used as a pattern: % and _ stand for other characters, and the blank at the end
    // of 'DE ' counts. Case does not matter but ñ and n differ, so peñ finds three rows and PEN
    // none. An empty text finds all four.
    for (const auto& [text, count] : {std::pair("peñ", 3), {"DE ", 1}, {"", 4}, {"%LEON", 1}, {"D_ L", 1}, {"PEN", 0}})
        EXPECT_EQ(db.Call("BILLING..spFind", {text})[0].Integer(0), count) << text;
}

TEST_F(Embedded, RefusesByNameWhatItDoesNotKnowOrTheServerWouldNotTake)
{
    // The complaint must name the cause. LIMIT is refused although SQLite itself knows it, because
    // the server would not take it. Adding texts with + is refused with a hint at CONCAT. A
    // question mark without a value, a missing or surplus argument and a value that does not fit
    // its type are errors too, never filled in silently.
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT SOUNDEX('a')", "SOUNDEX"},
        {"IF 1 = 1 SELECT 1", "IF"},
        {"SELECT 1 LIMIT 1", "LIMIT"},
        {"SELECT 'a' + Name FROM BILLING..tbLine", "CONCAT"},
        {"SELECT Nome FROM BILLING..tbLine", "Nome"},
        {"SELECT ?", "takes 1 values"},
        {"EXEC BILLING..spGone", "spGone"},
        {"EXEC BILLING..spAdd 'a'", "@Amount"},
        {"EXEC BILLING..spAdd 'a', 1, '', 0, 5", "too many"},
        {"EXEC BILLING..spAdd 'a', '1/2'", "not a number"},
        {"EXEC BILLING..spAdd 'a', 1, '02/30/2025'", "not a date"},
        {"EXEC BILLING..spAdd 'fifteen letters', 1", "Name is longer than 12"},
        {"UPDATE BILLING..tbLine SET Posted = 'soon'", "Posted is not a date"},
    };
    auto db = Open();
    for (const auto& [text, complaint] : cases) {
        const QString sql = text;
        EXPECT_THAT(ErrorOf([&] { db.Query(sql); }), HasText(complaint));
    }
    // The two rows are those of the sample. The name of fifteen letters had already put a third
    // one in before its procedure failed.
    EXPECT_EQ(db.Query("SELECT * FROM STATION..tbLine").Count(), 2) << "a procedure that fails late leaves nothing";
}

TEST_F(Embedded, ConvertsArgumentsToTheirParametersTypes)
{
    // The arguments are Name, Amount, Posted and IsPaid. An empty text becomes 0 as money and
    // 01/01/1900 as a date, as on the server. Money keeps four decimals, so 1.23456 is stored as
    // 1.2346. Arguments left out take their defaults: no date, which reads as an empty text, and
    // 0.
    const std::pair<Arguments, const char*> cases[] = {
        {{"a", ".50", "05/09/2023 02:05:09 PM", "true"}, "0.5|05/09/2023 02:05:09 PM|1"},
        {{"a", "", "2023/05/09", "0"}, "0|05/09/2023 12:00:00 AM|0"},
        {{"a", 1.23456, ""}, "1.2346|01/01/1900 12:00:00 AM|0"},
        {{"a", 2}, "2||0"}};
    auto db = Open();
    for (const auto& [arguments, stored] : cases) {
        const Row row = db.Call("billing..SPADD", arguments)[0];
        EXPECT_EQ(row.Text("Amount") + '|' + row.Text("Posted") + '|' + row.Text("IsPaid"), stored);
    }
    // Four sample rows and the four cases make eight, so the next number is 0009.
    EXPECT_EQ(db.CallForOutput("BILLING..spNext").toString(), "0009");
}

TEST_F(Embedded, FileIsPrivateAndCreatedWholeOrNotAtAll)
{
    // This script fails after the tables and the first sample are in. The data folder must then be
    // empty, with neither a half-made file nor the folder it was made in.
    Script("sample/2.sql", "INSERT INTO BILLING..tbGone VALUES (1);");
    EXPECT_THAT(ErrorOf([&] { Open(); }), HasText("2.sql"));
    EXPECT_EQ(QDir(m_folder.filePath("data")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    // An empty script is allowed, and the failed start before it does not hinder this one.
    Script("sample/2.sql", "");
    auto db = Open();
    EXPECT_FALSE(QFile::permissions(Path()) & (QFile::ReadGroup | QFile::ReadOther));
    EXPECT_EQ(FileBytes().at(18), 2) << "the header's mark of a write-ahead log";
    // Both settings belong to a connection and are not kept in the file, so they are asked for
    // through the connection's own SQLite handle.
    const auto pragma = [&](const char* name) { return db.File().Run(QString("PRAGMA ") + name).Cell(0, 0).toInt(); };
    EXPECT_EQ(pragma("synchronous"), 2) << "full: a commit is on the disk before it is announced";
    EXPECT_EQ(pragma("busy_timeout"), 120000) << "another workstation's save is waited for";
}

TEST_F(Embedded, DamagedOrForeignFileIsNamedAndLeftAlone)
{
    // The connection is a temporary and closes at the end of this statement, so the bytes are read
    // from a file that nobody is using.
    Open();
    const QByteArray sound = FileBytes();
    // The file was made before this change. Unaltered as it is, it no longer matches its scripts
    // and counts as another version.
    Script("STATION/tables.sql", "CREATE TABLE tbLine (Name varchar(12), Room varchar(5), Bed int);");
    // An empty file is reported as damaged and not filled as if it were new; so are a file of
    // other bytes and one cut off after 1000.
    const std::pair<QByteArray, const char*> cases[] = {
        {sound, "another version"}, {QByteArray(5000, 'x'), "damaged"}, {"", "damaged"}, {sound.left(1000), "damaged"}};
    for (const auto& [bytes, complaint] : cases) {
        Write(Path(), bytes);
        EXPECT_THAT(ErrorOf([&] { Open(); }),
                    testing::AllOf(HasText(Path()), HasText(complaint), HasText("start afresh")));
        // Refusing must not cost data: after the error the file still holds the very bytes it had.
        EXPECT_TRUE(FileBytes() == bytes);
    }
}

TEST_F(Embedded, LogOfAFileThatWasMovedAwayIsNotPlayedIntoANewOne)
{
    // The first Open would make this folder, so it is made by hand for a log that has no database
    // beside it.
    QDir().mkpath(QFileInfo(Path()).path());
    Write(Path() + "-wal", "the last saves before a crash");
    EXPECT_THAT(ErrorOf([&] { Open(); }), HasText(Path() + "-wal belongs to"));
    EXPECT_FALSE(QFile::exists(Path()));
}

// A start killed while it makes the file leaves the folder it worked in, with half a database; the next start makes
// the file whole and takes that folder away, but not the folder of a start that is still at work.
TEST(EmbeddedStart, ClearsWhatAStartKilledWhileMakingTheFileLeft)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("unit.db");
    const auto workshops = [&] {
        return QDir(folder.path()).entryList({"unit.db.new-*"}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    // SQLite keeps a journal beside the database while a transaction is being written. Seeing it
    // in the working folder means that the file is begun and not finished.
    const auto halfMade = [&] {
        const QStringList found = workshops();
        return !found.isEmpty() && QFile::exists(folder.filePath(found.first() + "/database-journal"));
    };
    // The file is made in a few milliseconds: a start that finished before the kill is undone, and tried again.
    for (int attempt = 0; attempt < 20 && workshops().isEmpty(); ++attempt) {
        // A start that got through leaves a whole file, which the next one would merely open. The
        // log goes with it, because a log without its file makes a start fail.
        for (const char* made : {"", "-wal", "-shm"})
            QFile::remove(path + made);
        QProcess start;
        // The test program runs itself as another workstation. It has to be a process of its own,
        // since a kill gives it no chance to clean up.
        start.start(QCoreApplication::applicationFilePath(), {test::WorkstationOption, path});
        ASSERT_TRUE(start.waitForStarted());
        // Waits for the half-made file, but also ends if the process is over or the finished file
        // has appeared; otherwise a quick start would keep the loop running.
        while (start.state() == QProcess::Running && !halfMade() && !QFile::exists(path))
            QThread::yieldCurrentThread();
        start.kill();
        // The process must be gone before the folder is looked at, or it could still be changing
        // it.
        start.waitForFinished();
    }
    ASSERT_EQ(workshops().size(), 1) << "no start was killed while it made the file";

    // Plays a start that is still at work: this folder's lock stays held until the test ends,
    // while the killed process holds its own no longer.
    QDir().mkpath(folder.filePath("unit.db.new-AtWork"));
    QLockFile atWork(folder.filePath("unit.db.new-AtWork/making.lock"));
    ASSERT_TRUE(atWork.tryLock());
    EmbeddedConnection db(path);
    EXPECT_EQ(workshops(), QStringList{"unit.db.new-AtWork"});
    EXPECT_GT(db.Query("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster").Cell(0, 0).toInt(), 0) << "the sample is whole";
}

// Down a column, a text that the row above holds too is kept once for both; each cell still reads as it was stored,
// and a number, a null or a text in another case or with a blank more is never taken for the text above it.
TEST(EmbeddedFile, RepeatedTextsReadAsStored)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("plain.db");
    // An empty file is a valid SQLite database without tables, which will do for a query on
    // constant rows.
    QFile(path).open(QIODevice::WriteOnly);
    embedded::Sqlite file(path);
    // The rows differ from their neighbours in one respect each: B repeats across the row and not
    // down, NULL follows PEÑA, the number 3 stands above the text 3, and 'A ' and 'a' come after
    // A.
    const Rows rows =
        file.Run("SELECT * FROM (VALUES ('A', 'x'), ('A', 'x'), ('B', 'B'), ('PEÑA', 'x'), ('PEÑA', 'y'), "
                 "(NULL, 'y'), ('A', 3), ('A ', '3'), ('a', '3'))");
    QStringList read;
    for (const Row row : rows) {
        // The number 3 and the text 3 read alike, so the type of the value is noted as well.
        read << row.Text(0, "null") + '|' + row.Text(1) + '|' +
                    (row.Value(1).typeId() == QMetaType::QString ? "text" : "number");
    }
    EXPECT_EQ(read, QStringList({"A|x|text", "A|x|text", "B|B|text", "PEÑA|x|text", "PEÑA|y|text", "null|y|text",
                                 "A|3|number", "A |3|text", "a|3|text"}));
}

TEST(Database, EveryRoutinePrepares)
{
    const QTemporaryDir folder;
    // Without options the connection uses its default scripts. CheckRoutines returns its
    // complaints as a list, so an empty list means that each routine could be prepared.
    EXPECT_EQ(EmbeddedConnection(folder.filePath("unit.db")).CheckRoutines(), QStringList());
}

} // namespace
} // namespace db
