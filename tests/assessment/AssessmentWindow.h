// The fixture for the assessment window's tests, and the sample's patients as the window gets them.
#pragma once

#include "assessment/frmAssessmentEntry.h"
#include "support/ProgramTest.h"

namespace test {

inline const core::Patient WalkInDelaCruz{
    .HospNum = "100001", .IdNum = "301B", .Name = "DELA CRUZ, JUAN SANTOS", .Type = core::PatientType::Out};
inline const core::Patient InPatientVillarosa{
    .HospNum = "100004", .IdNum = "20001", .Name = "VILLAROSA, CONSUELO", .Type = core::PatientType::In};

class AssessmentWindow : public ProgramTest
{
protected:
    Driver& Open(const core::Patient& patient = WalkInDelaCruz)
    {
        m_window = std::make_unique<assessment::frmAssessmentEntry>(nullptr, Session(), patient);
        return m_driver.emplace(*m_window);
    }

    // Opens the window with the doctor chosen, and the grid ready for its first line.
    Driver& OpenWithDoctor(const core::Patient& patient = WalkInDelaCruz)
    {
        Driver& window = Open(patient);
        window.Fill("txtDoctorID", "101\n");
        return window;
    }

    Driver& Window() { return m_driver.value(); }

    // A line of the grid as shown, with "|" between its cells.
    QString Line(int row) { return Window().Row("grdTable", row).join('|'); }
    int LineCount() { return Window().RowCount("grdTable"); }

    // The saved lines, one text each, in the order saved.
    QStringList Saved(const QString& number)
    {
        QStringList lines;
        for (const db::Row& row : Db().Rows("SELECT RevenueID, ItemID, Description, Quantity, Amount, SpecimenID, "
                                            "PackageCode, Remarks, UserID, DoctorID, DoctorName, PatientName "
                                            "FROM BILLING..tbCashAssessment WHERE Refnum = ? ORDER BY AssessmentID",
                                            {number})) {
            QStringList cells;
            for (int i = 0; i < 12; ++i)
                cells << row.Text(i);
            lines << cells.join('|');
        }
        return lines;
    }

private:
    std::unique_ptr<assessment::frmAssessmentEntry> m_window;
    std::optional<Driver> m_driver;
};

} // namespace test
