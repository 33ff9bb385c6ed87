/*
 * Checks the scrambling of access codes, the choice between a configured server and the sample,
 * and the look-ups and stock entries that run against the database. The scrambling and connection
 * tests need no fixture; the others work through Db(). Where a service opens a list, ExpectDialog
 * is given the answer first, and the service is called after it, since the answer is played while
 * that call is running. Values are then compared with the sample's rows.
 */
#include "hospital/AccessCode.h"
#include "hospital/Link.h"
#include "hospital/clsCodeSearch.h"
#include "hospital/clsListDrugs.h"
#include "hospital/clsPatientSearch.h"
#include "support/ProgramTest.h"

namespace hospital {
namespace {

using namespace test;

using HospitalServices = ProgramTest;

TEST(AccessCode, ScramblesAsTheStoredCodesWere)
{
    // Worked by hand: ("a" + 0x5B) % 255 = 0xBC, and 0xBC xor "M" = 0xF1. The euro sign is code 128 in Windows-1252.
    EXPECT_EQ(ScrambleAccessCode(""), "5B");
    // Blanks around the code don't count: the result is that of "a" alone, the leading 5B and one
    // scrambled letter.
    EXPECT_EQ(ScrambleAccessCode(" a "), "5BF1");
    // 0x80 + 0x5B = 0xDB, and 0xDB xor "M" (0x4D) = 0x96. A conversion to Latin-1, which has no
    // euro sign, would give another value.
    EXPECT_EQ(ScrambleAccessCode("€"), "5B96");
    EXPECT_EQ(ScrambleAccessCode("aa"), "5BF1 2") << "a value below 16 is padded with a blank";

    const QString text = "Twenty letters, Ñ and € too";
    // The text is longer than the key, so the round trip also covers the letters after the key's
    // last one.
    EXPECT_EQ(CryptText("D", "KEY", CryptText("E", "KEY", text)), text);
    EXPECT_EQ(CryptText("X", "KEY", text), "");
}

TEST(Link, ConfiguredServerNeverFallsBackToTheSample)
{
    // Three separate folders, so that an error shows which of them was read and a stray file shows
    // where it was written.
    const QTemporaryDir program, configuration, data;
    const Folders folders{program.path(), configuration.path(), data.path()};
    // ASSERT_TRUE leaves the lambda alone, not the test. The file is closed as the lambda ends, so
    // its text is complete before Connect reads it.
    const auto configure = [](const QTemporaryDir& folder, const QByteArray& text) {
        QFile file(folder.filePath("connection.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };

    // The link's target is never created: an entry that can't be opened has to be reported, not
    // taken for a missing configuration.
    QFile::link(data.filePath("share/connection.ini"), configuration.filePath("connection.ini"));
    EXPECT_THAT(ErrorOf([&] { Connect(folders); }), HasText("connection.ini can't be read"));
    QFile::remove(configuration.filePath("connection.ini"));

    configure(configuration, "[Database]\nConectionString=misspelt\n");
    EXPECT_THAT(ErrorOf([&] { Connect(folders); }), HasText("connection.ini has no line"));
    // The misspelt file still lies in the configuration folder, so the error's path proves that
    // the program's folder goes first. The error has to name driver and file but keep the password
    // out.
    configure(program, "; the unit's server\r\nConnectionString = Driver=NoSuchDriver;Server=db,1433;PWD=secret\r\n");
    EXPECT_THAT(ErrorOf([&] { Connect(folders); }),
                testing::AllOf(HasText("can't be reached"), HasText("NoSuchDriver"),
                               HasText(QDir::toNativeSeparators(program.filePath("connection.ini"))),
                               testing::Not(HasText("secret"))));
    EXPECT_TRUE(QDir(data.path()).isEmpty());

    EXPECT_TRUE(Connect({data.path(), data.path(), data.path()}).IsSample);
}

TEST_F(HospitalServices, PatientLookUpFindsOnlyWhatIsAskedFor)
{
    const clsPatientSearch patients(Db());
    EXPECT_EQ(patients.ValidatePatient("100002").value().LastName, "PEÑA");
    const Admission admission = patients.ValidateAdmission("20001").value();
    EXPECT_EQ(admission.HospitalNumber + ' ' + admission.RoomID + admission.RoomClassID, "100004 201B");
    EXPECT_FALSE(admission.DischargeDate.isValid());
    EXPECT_TRUE(patients.OpenOutPatient("305B", "100008").value().BillingDate.isValid());

    // The visit exists, as shown above, but under 100008: both numbers must match.
    EXPECT_FALSE(patients.OpenOutPatient("305B", "100001")) << "another person's visit";
    EXPECT_FALSE(patients.ValidateAdmission("305B"));
    EXPECT_FALSE(patients.ValidatePatient(""));
}

TEST_F(HospitalServices, CodeSearchSettlesACodeAndOffersAListForAnythingElse)
{
    const clsCodeSearch search(nullptr, Db());
    EXPECT_EQ(search.Doctor(" 102").value().LastName, "CASTAÑEDA");
    EXPECT_EQ(search.Dosage("bid").value().ResultCode, "BID");
    EXPECT_EQ(search.Service("HD", "101").value().Rates[0], 2500);
    EXPECT_FALSE(search.Town("9901").value().Province.isEmpty());
    EXPECT_TRUE(search.Company("HMO1") && search.Religion("1") && search.Nationality("1"));

    // "AL" is no code, so the list opens with two doctors. Typing another text leads to 104, which
    // was not among them; its apostrophe has to pass through the search as an ordinary character.
    ExpectDialog("frmCodeSearch", [](Driver& list) {
        EXPECT_EQ(list.Column("grdDispWindow", "Code"), QStringList({"101", "103"}));
        list.Type("d's\n");
    });
    EXPECT_EQ(search.Doctor("AL").value().ResultCode, "104");

    ExpectDialog("frmCodeSearch", [](Driver& list) {
        EXPECT_EQ(list.RowCount("grdDispWindow"), 0) << "101 is a service of another department";
        list.Press(Qt::Key_Escape);
    });
    EXPECT_FALSE(search.Service("LB", "101"));
}

TEST_F(HospitalServices, StockCardMovesTheStockOfItsLocation)
{
    clsDrug drugs(Db());
    const double before = drugs.SearchDrug("199", "7001").value().StockOnHand;
    EXPECT_FALSE(drugs.SearchDrug("200", "7001"));

    StockCardEntry entry{"100001", "301B", "7001", StartOfTest, "C9K", 3,  540,
                         "1001",   "OD",   "199",  "OPD",       "PH",  "", "O"};
    drugs.AppendStockCard(entry);
    // A negative entry gives stock back: 3 - 1 leaves the stock 2 lower, and 540 - 180 = 360 shows
    // that both cards were kept.
    entry.Quantity = -1;
    entry.Amount = -180;
    drugs.AppendStockCard(entry);
    EXPECT_EQ(drugs.SearchDrug("199", "7001", "301B").value().StockOnHand, before - 2);
    EXPECT_EQ(Db().Value("SELECT SUM(Amount) FROM INVENTORY..tbInvStockCard WHERE RefNum = 'C9K'"), "360");
}

TEST_F(HospitalServices, DrugListsGoByBrandOrByGenericName)
{
    for (const auto& [names, column] : {std::pair(DrugNames::Brand, "ItemName"), {DrugNames::Generic, "GenericName"}}) {
        const QString name =
            Db().Value(QString("SELECT %1 FROM INVENTORY..tbInvMaster WHERE ItemID = '7002'").arg(column));
        ExpectDialog("frmListDrugs", [&](Driver& list) {
            list.Type(name.left(5));
            // value(0) gives an empty text for an empty list, so a search without rows fails the
            // comparison instead of stopping the program.
            EXPECT_EQ(list.Column("grdDispWindow", "Description").value(0), name);
            list.Type("\n");
        });
        EXPECT_EQ(clsListDrugs(nullptr, Db(), names).ShowList("199", ""), "7002");
    }
}

} // namespace
} // namespace hospital
