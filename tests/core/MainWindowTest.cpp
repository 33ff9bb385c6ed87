/*
 * Runs the program against a test database and steers its windows through drivers that click, type
 * and read widgets by name. Dialogs and messages are announced before the action that raises them,
 * with the answers to give while they are open. The session ties the parts together: signing in
 * sets its user, selecting a patient fills the window's box, and the command checks read that same
 * selection.
 */
#include "core/CommandChecks.h"
#include "support/ProgramTest.h"

#include <QFrame>
#include <QPainter>

namespace core {
namespace {

using namespace test;

using MainWindow = ProgramTest;

const Patient Personal{"100001", "301B", "DELA CRUZ, JUAN SANTOS", PatientType::Out};
const Patient OnHmo{"100002", "302B", "PEÑA, MARIA LUISA", PatientType::Out};
// The second value, 20001, is the number that the main window, the chart and the claim show for
// this patient.
const Patient Admitted{"100004", "20001", "VILLAROSA, CONSUELO", PatientType::In};

QStringList Enabled(Driver& main)
{
    QStringList names{"cmdRegister", "cmdCash", "cmdResultEntry", "cmdPostCharge", "mnuLock", "mnuOnHand", "mnuLedger"};
    // Removing the disabled names keeps the order of the list, so callers can compare the result
    // with a list written in that order.
    names.removeIf([&](const QString& name) { return !main.IsEnabled(name); });
    return names;
}

TEST_F(MainWindow, StartsAfterASignInOfTheDepartmentAndOpensALogInRow)
{
    ExpectDialog("frmSignIn", [&](Driver& dialog) {
        EXPECT_THAT(dialog.Text("lblSample"), HasText("1001"));
        for (const SampleUser user : {SampleUser{"1001", "KIDNEY"}, Outsider}) {
            ExpectMessageWith("is wrong");
            // Code and password go in as one text, each ended by a newline: the first round sends
            // "1001\nKIDNEY\n". Both users have to be refused in the same words.
            dialog.Fill("txtUserID", QString("%1\n%2\n").arg(user.Code, user.Password));
        }
        dialog.Press(Qt::Key_Escape);
    });
    // The snapshot lets the abandoned sign-in be checked for traces: Start has to return false and
    // leave the database contents equal.
    const auto before = Db().Contents();
    EXPECT_FALSE(app::Program::Start(Db(), Installation()));
    EXPECT_TRUE(Db().Contents() == before);

    Db().Execute("DELETE FROM HEMODIALYSIS..tbHemo_UserLogin");
    Driver& main = Start(Nurse);
    EXPECT_EQ(main.Window().windowTitle(), "KORVAN - Hemodialysis. Version: 8.0.196");
    EXPECT_EQ(main.Text("lblUser"), "JOEL MERCADO");
    // The whole list of calls is compared, so logging the sign-in twice would fail as surely as
    // not logging it.
    EXPECT_EQ(Db().CallsOf("SP_Hemo_UserLogin"), QList<QStringList>({{"", "1002", "LogIn:", "", ""}}));
    EXPECT_EQ(Enabled(main), QStringList({"cmdRegister", "cmdResultEntry", "cmdPostCharge"}));
}

TEST_F(MainWindow, DoesNotStartWithoutTheAssistantOrTheHospitalRecord)
{
    // A folder without the assistant's file stands in for the installation. The sign-in is
    // announced first because the file is only missed after it.
    const QTemporaryDir empty;
    ExpectSignIn(HeadNurse);
    ExpectMessage("Verify " + QDir::toNativeSeparators(empty.filePath("merlin.acs")));
    EXPECT_FALSE(app::Program::Start(Db(), {empty.path()}));

    Db().Execute("DELETE FROM PATIENT_DATA..tbHospitalInfo");
    ExpectSignIn(HeadNurse);
    ExpectMessageWith("hospital record is missing");
    EXPECT_FALSE(app::Program::Start(Db(), Installation()));
    // Both starts got past the sign-in, yet no log-in may be recorded: these checks have to come
    // before that call.
    EXPECT_THAT(Db().CallsOf("SP_Hemo_UserLogin"), testing::IsEmpty());
}

// The sign-in dialog is made while the database opens, but only shows once it is open.
TEST_F(MainWindow, AsksNobodyToSignInWhenTheDatabaseCannotBeHad)
{
    using Awaited = std::optional<app::Program::Database>;
    ExpectMessage(base::Critical("The database file is damaged.", "Error"));
    // An error thrown while waiting must not escape Start: it becomes a critical message with the
    // error's text, and Start returns false.
    EXPECT_FALSE(app::Program::Start([]() -> Awaited { throw db::Error("The database file is damaged."); }));
    EXPECT_FALSE(app::Program::Start([] { return Awaited(); })); // the awaiting has told the user why
    EXPECT_THAT(Db().CallsOf("SP_Hemo_UserLogin"), testing::IsEmpty());
}

// The list's cards are white over the unit's picture, which shows around them and where their corners are rounded.
TEST_F(MainWindow, ShowsThePictureAroundTheCardsOfTheList)
{
    QWidget& area = Start().Find("workArea");
    QImage picture(area.size(), QImage::Format_RGB32);
    // The expected background is the picture stretched to the area's size. Both images are in
    // RGB32, so their pixel values can be compared directly.
    QPainter(&picture).drawImage(picture.rect(), QImage(Installation().ProgramFolder + "/background.jpg"));
    const QImage shown = area.grab().toImage().convertToFormat(QImage::Format_RGB32);

    QRegion cards;
    int count = 0;
    for (const QFrame* card : area.findChildren<QFrame*>()) {
        if (card->property("role").toString() != "card" || !card->isVisible())
            continue;
        // A card may be nested deeper than the area's direct children; mapTo gives its place in
        // the coordinates that both images use.
        const QRect place(card->mapTo(&area, QPoint()), card->size());
        cards += place;
        ++count;
        EXPECT_EQ(shown.pixel(place.topLeft()), picture.pixel(place.topLeft())) << "a corner";
        EXPECT_EQ(shown.pixel(place.bottomRight()), picture.pixel(place.bottomRight())) << "a corner";
        EXPECT_EQ(shown.pixel(place.topLeft() + QPoint(6, 6)), qRgb(255, 255, 255)) << "inside";
    }
    // Without the count, the loop would also pass if no visible card were found.
    EXPECT_EQ(count, 3);
    // Taking the cards out of the area leaves rectangles that do not overlap, and the middle pixel
    // of each has to be the picture's.
    for (const QRect& gap : QRegion(area.rect()) - cards)
        EXPECT_EQ(shown.pixel(gap.center()), picture.pixel(gap.center())) << "between the cards";
}

TEST_F(MainWindow, UserWithoutARightsRowCanNeitherWorkNorLock)
{
    Driver& main = Start(Clerk);
    EXPECT_EQ(Enabled(main), QStringList());
    // This key opens the lock for the user of the next test; here no dialog is announced for it.
    main.Press(Qt::Key_L, Qt::ControlModifier);
    main.Press(Qt::Key_F1);
}

TEST_F(MainWindow, UnlockChangesTheUserButNotTheRunAndARefusalEndsIt)
{
    Driver& main = Start();
    bool hasEnded = false;
    QObject::connect(&dynamic_cast<frmMain&>(main.Window()), &frmMain::Ended, [&] { hasEnded = true; });

    ExpectDialog("frmStandBy", [](Driver& lock) { lock.Click("vkCmdOK"); });
    // Cancelling the sign-in that follows the lock is the refusal that raises Ended.
    ExpectDialog("frmSignIn", [](Driver& dialog) { dialog.Click("cmdCancel"); });
    main.Click("mnuLock");
    EXPECT_TRUE(hasEnded);
    hasEnded = false;

    ExpectDialog("frmStandBy", [&](Driver& lock) {
        const QWidget& list = main.Find("ListView1");
        const QImage behind = main.Window().grab({list.mapTo(&main.Window(), QPoint()), list.size()}).toImage();
        // The list's part of the window is compared with an image filled with its own first pixel,
        // so they are equal only if the whole list has one colour.
        QImage blank = behind;
        blank.fill(behind.pixelColor(0, 0));
        EXPECT_TRUE(behind == blank) << "The patients' names can be read.";
        // Neither Escape nor closing may lift the lock. The sign-in is announced only after both
        // have been tried, and the newline then brings it up.
        lock.Press(Qt::Key_Escape);
        lock.Window().close();
        ExpectSignIn(Clerk);
        lock.Type("\n");
    });
    main.Press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(Session().User().EmployeeCode, "1003");
    // Unlocking as 1003 changes the user and the rights, while the run stays with 1001, who
    // started it.
    EXPECT_EQ(Session().CurrentEmployeeCode(), "1001");
    EXPECT_EQ(main.Text("lblUser"), "TRINA SANDOVAL");
    EXPECT_EQ(Enabled(main), QStringList()) << "the name and the rights are the same user's";
    EXPECT_FALSE(hasEnded);
}

TEST_F(MainWindow, CommandsActOnThePatientInTheBox)
{
    Driver& main = Start();
    EXPECT_FALSE(main.IsVisible("fraPat") || main.IsVisible("cmdDatasheet"));
    for (const char* button : {"cmdCash", "cmdResultEntry", "cmdPostCharge"}) {
        ExpectMessage(base::Notice{"Select a patient."});
        main.Click(button);
    }
    ExpectMessage("Please Select a Patient to Edit Registration!");
    main.Click("mnuLedger");

    Session().SelectListedPatient(Admitted);
    EXPECT_EQ(main.Text("txtPatName") + main.Text("txtIDNum") + main.Text("txtPatInOut"), "VILLAROSA, CONSUELO20001I");
    main.Screenshot("-selected");
    ExpectMessage("Unable to print datasheet admitted patient");
    main.Click("cmdDatasheet");
    ExpectDialog("frmFinal", [this](Driver& chart) {
        EXPECT_EQ(chart.Text("txtId"), "20001");
        ExpectMessage("Do you want to cancel?", QMessageBox::Yes);
        chart.Click(chart.IsVisible("cmdExit") ? "cmdExit" : "cmdVitalExit_0"); // the request tab, where there is one
    });
    main.Press(Qt::Key_N, Qt::AltModifier);

    // The claim is looked up inside the main window, not announced as a dialog. It still carries
    // 20001, so cancelling the chart has to leave the selection alone.
    main.Click("mnuCF4");
    Driver claim(main.Find("frmCF4"));
    EXPECT_EQ(claim.Window().windowTitle(), "PhilHealth CF4 Entries  -  ( 20001 )");
    EXPECT_THAT(claim.Text("lblPatient"), HasText("VILLAROSA"));
}

TEST_F(MainWindow, WorkButtonsTestTheBillAndTheAccount)
{
    Db().Execute("UPDATE HEMODIALYSIS..tbKidneySettings SET isAllowPostChargePersonalAccount = 1");
    Patient closed = OnHmo;
    closed.BillingDate = "03/11/2025";
    const Patient noLetter{"100003", "303B", "O'NEILL, PATRICK GOMEZ"};
    // Each row holds a patient and the words expected from the cash, chart and charge checks. The
    // billing date in closed changes only the last: OnHmo gets "opens" there, closed gets the
    // closed bill's refusal.
    const std::tuple<Patient, const char*, const char*, const char*> cases[] = {
        {Personal, "opens", "personal account", "personal account"},
        {OnHmo, "HMO/Company", "opens", "opens"},
        {Admitted, "opens", "opens", "opens"},
        {closed, "HMO/Company", "opens", "closed . If you have charges"},
        {noLetter, "HMO/Company", "opens", "opens"}};
    // An empty result means that the command may go on, written as "opens" so that one matcher
    // serves both outcomes.
    const auto outcome = [](const std::optional<base::Notice>& refusal) { return refusal ? refusal->Text : "opens"; };
    for (const auto& [patient, cash, chart, charge] : cases) {
        Session().SelectPatient(patient);
        const CommandChecks checks(Session());
        EXPECT_THAT(outcome(checks.CashAssessment(true)), HasText(cash));
        EXPECT_THAT(outcome(checks.NurseActivity(true)), HasText(chart));
        EXPECT_THAT(outcome(checks.PostCharge(true)), HasText(charge));
        // A missing right is reported before anything about the patient: closed, refused for its
        // bill when the right is there, has to get the rights message here.
        EXPECT_THAT(outcome(checks.PostCharge(false)), HasText("enough rights"));
        EXPECT_EQ(checks.ChargePatient().RoomClassID, patient.IsInPatient() ? "B" : "A");
        EXPECT_EQ(LetterOf(checks.WorkPatient().Type), patient.IsInPatient() ? "I" : "O") << "whatever the box held";
    }
}

} // namespace
} // namespace core
