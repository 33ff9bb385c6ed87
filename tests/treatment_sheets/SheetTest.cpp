/*
 * Walks the program's menus and lists to a treatment sheet, so that a test need only say what to
 * do there. UseVersion must come first: it stores the version, starts the program and sets the
 * main window that the other steps use. Enter and Inquire nest their dialogs, the sheet within the
 * list.
 */
#include "SheetTest.h"

#include <QTabWidget>

namespace treatment_sheets {

using test::Driver;

void SheetTest::UseVersion(int version)
{
    m_version = version;
    // Stored before the start, so that the program finds it from the beginning.
    Db().Execute("UPDATE HEMODIALYSIS..tbHemo_settings SET TreatmentSheetVersion = ?", {version});
    m_main = &Start();
}

void SheetTest::InEntryList(Answer answer)
{
    ExpectDialog("frmHemoResultEntry", std::move(answer));
    m_main->Press(Qt::Key_E, Qt::ControlModifier);
}

void SheetTest::InInquiryList(Answer answer)
{
    ExpectDialog("frmHemoResultEntry", std::move(answer));
    m_main->Click("mnuResultInquiry");
}

void SheetTest::Search(Driver& list, const QString& typeOption)
{
    // The type options are closed until a first search has asked for one.
    if (!list.IsEnabled(typeOption)) {
        ExpectMessage(base::Information("Select Patient Type."));
        list.Click("cmdSearch");
    }
    list.Click(typeOption);
    list.Click("cmdSearch");
}

void SheetTest::Enter(Answer fill)
{
    InEntryList([&](Driver& list) {
        Search(list, "optType_1");
        ExpectDialog(SheetName(), fill);
        list.DoubleClickRow("MSHKidneyPatient", "HD10");
        list.Click("cmdExit_0");
    });
}

void SheetTest::Inquire(const QString& hospNum, const QString& requestNum, Answer look)
{
    InInquiryList([&](Driver& list) {
        list.Type("\n");
        list.ClickRow("MSHKidneyPatient", hospNum);
        list.ClickRow("MSHFlexKidneyList", requestNum);
        list.Screenshot("-inquiry");
        ExpectDialog(SheetName(), look);
        list.Click("cmdExit_1");
    });
}

void TurnTo(Driver& sheet, const QString& control)
{
    // Looks at each tab widget, so nested tabs are turned as well; a control outside them changes
    // nothing.
    for (QTabWidget* tabs : sheet.Window().findChildren<QTabWidget*>()) {
        for (int page = 0; page < tabs->count(); ++page) {
            if (tabs->widget(page)->isAncestorOf(&sheet.Find(control)))
                tabs->setCurrentIndex(page);
        }
    }
}

} // namespace treatment_sheets
