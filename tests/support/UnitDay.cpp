#include "support/UnitDay.h"

#include <QTest>

namespace test {

void UnitDay::ExpectPrint(const QString& caption, QString& text)
{
    ExpectReport(*this, caption, [&text](const QString& printed) { text = printed; });
}

QMap<QString, int> UnitDay::PrintStock()
{
    QString report;
    ExpectPrint("Stocks On Hand Report", report);
    Main().Click("mnuOnHand");
    QMap<QString, int> stock;
    for (const db::Row& item : Db().Rows("SELECT ItemID FROM INVENTORY..tbInvMaster"))
        stock[item.Text(0)] = PrintedRow(report, item.Text(0)).value(2).remove(',').toInt();
    return stock;
}

void UnitDay::Register()
{
    ExpectDialog("frmMasterSearch", [](Driver& search) {
        search.Type("reyes\nana\n");
        Alt(search, Qt::Key_F);
        Alt(search, Qt::Key_T);
    });
    ExpectDialog("frmRegistration", [this](Driver& form) {
        form.Type("\n\nlim\t\n12051968\nmanila\n14 mabini st.\nuno\n9910\nm\n102\n\tteacher\n1\nana@example.org\n"
                  "09191234567\n555\t1\nswollen ankles\t");
        ExpectMessageWith("Is the TIME, correct?", QMessageBox::Yes);
        ExpectValidation();
        ExpectMessage("Successfully registered as Hemodialysis patient.");
        Alt(form, Qt::Key_S);
    });
    Alt(Main(), Qt::Key_R);
    Alt(Main(), Qt::Key_E);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Main().Window())) << "No window has the keyboard.";
    SelectPatient("reyes");
    EXPECT_EQ(Main().Text("txtPatName") + ' ' + Main().Text("txtIDNum"), "REYES, ANA LIM 309B");
}

void UnitDay::SelectPatient(const QString& lastName)
{
    Alt(Main(), Qt::Key_L);
    Main().Type(lastName + "\n");
    Main().Press(Qt::Key_Down);
}

void UnitDay::PostSlipAndPackage(Driver& window, QString& slip, QString& packageSlip)
{
    window.Type("hd\n101\n\n\nlb\n301\n\n\nmd\n102\n\n\n500\nkm\n7001\nbid\n\nku\n00123\n\n3\n");
    EXPECT_EQ(window.Text("txtTotal"), "3747.50");
    ExpectValidation();
    ExpectPrint("Print ChargeSlip", slip);
    Alt(window, Qt::Key_P);

    window.Type("hp\nhd01\n\n\n");
    ExpectValidation();
    ExpectPrint("Print ChargeSlip", packageSlip);
    Alt(window, Qt::Key_P);
}

void UnitDay::DischargeChosen()
{
    ExpectDialog("frmDischargeMenu", [this](Driver& window) {
        ExpectMessageWith("about to be discharged", QMessageBox::Yes);
        ExpectValidation();
        ExpectMessageWith("Patient Successfully Discharged !");
        Alt(window, Qt::Key_S);
    });
    Alt(Main(), Qt::Key_G);
}

void UnitDay::ListHerTreatments(Driver& list)
{
    list.Type("reyes");
    ExpectMessage("Select Patient Type.");
    for (const Qt::Key key : {Qt::Key_H, Qt::Key_O, Qt::Key_H})
        Alt(list, key);
}

void UnitDay::FillSheet(Driver& sheet)
{
    for (const char* page : {"9.8", "62.4", "60.1", "2.3", "8:00\n150/90\n", "Slept well", "Come Friday"}) {
        sheet.Type(page);
        sheet.Press(Qt::Key_Tab, Qt::ControlModifier);
    }
    Alt(sheet, Qt::Key_S);
}

} // namespace test
