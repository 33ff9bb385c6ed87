// The ways from the main window to a sheet.
#pragma once

#include "support/ProgramTest.h"

namespace treatment_sheets {

class SheetTest : public test::ProgramTest
{
protected:
    // Starts the program with the unit set to this version of the sheet.
    void UseVersion(int version);

    void InEntryList(Answer answer);
    void InInquiryList(Answer answer);
    // Unlocks the patient types, chooses one and searches.
    void Search(test::Driver& list, const QString& typeOption);

    // Opens the sheet of Dela Cruz's treatment of today, HD10.
    void Enter(Answer fill);
    // Opens a stored sheet.
    void Inquire(const QString& hospNum, const QString& requestNum, Answer look);

    QString SheetName() const { return m_version == 1 ? "frmHemoSheet" : "frmTreatmentSheet"; }

private:
    test::Driver* m_main = nullptr;
    int m_version = 0;
};

// Turns to the pages on which the control lies.
void TurnTo(test::Driver& sheet, const QString& control);

} // namespace treatment_sheets
