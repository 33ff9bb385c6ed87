// What both days in the unit do through the real windows: register a patient, post her slips, fill a treatment sheet
// and count the stock.
#pragma once

#include "support/ProgramTest.h"
#include "support/Reports.h"

namespace test {

class UnitDay : public ProgramTest
{
protected:
    static void Alt(Driver& window, Qt::Key key) { window.Press(key, Qt::AltModifier); }

    void ExpectPrint(const QString& caption, QString& text);

    // Units by item code, as the stock report prints them.
    QMap<QString, int> PrintStock();

    // Ana Lim Reyes, new to the hospital, by the main window's Register button; then chosen in the patient list.
    void Register();

    void SelectPatient(const QString& lastName);

    // On the charge window: a treatment, a laboratory test, a doctor's fee, a drug and a supply with cents in its
    // price, printed; then a package on a slip of its own.
    void PostSlipAndPackage(Driver& window, QString& slip, QString& packageSlip);

    // The patient chosen in the list, whose bill is closed, by the main window's Discharge button.
    void DischargeChosen();

    // In the treatment sheets' list: her treatments, as a hemodialysis out-patient's.
    void ListHerTreatments(Driver& list);

    // Fills each page of the treatment sheet and saves it.
    static void FillSheet(Driver& sheet);
};

} // namespace test
