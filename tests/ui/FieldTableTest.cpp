/*
 * Loads a record into a form through a FieldTable, clears the form and saves it back, to show that
 * nothing of the record remains.
 */
#include "ui/FieldTable.h"

#include "support/Printers.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace ui {
namespace {

TEST(FieldTable, ClearLeavesNothingOfTheRecordShown)
{
    QWidget form;
    auto* box = new QLineEdit(&form);
    auto* flag = new QCheckBox(&form);
    const FieldTable fields{{"Other", flag},
                            {"Text", box, flag},
                            {"Test", {{"Passed", new QRadioButton(&form)}, {"Failed", new QRadioButton(&form)}}}};
    db::Record record({"Other", "Text", "Test"});
    record["Other"] = "2";
    record["Text"] = "stretcher";
    record["Test"] = "Failed";
    fields.Load(record);
    EXPECT_EQ(box->text(), "stretcher");

    fields.Clear();
    fields.Save(record);
    // An empty box, an unticked flag saved as 0 and a choice with no button set saved as empty
    // text join to "0".
    EXPECT_EQ(box->text() + record["Other"] + record["Test"], "0");
    EXPECT_THROW(record["Misspelt"], db::Error);
}

} // namespace
} // namespace ui
