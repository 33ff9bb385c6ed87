// The fixture for the charge window's tests, and the sample's patients as that window gets them.
#pragma once

#include "charging/frmCharge.h"
#include "support/ProgramTest.h"

#include <map>

namespace test {

inline const core::Patient WalkIn{.HospNum = "100001",
                                  .IdNum = "301B",
                                  .Name = "DELA CRUZ, JUAN SANTOS",
                                  .Type = core::PatientType::Out,
                                  .RoomID = "OPD",
                                  .RoomClassID = "A"};
inline const core::Patient HmoMember{.HospNum = "100002",
                                     .IdNum = "302B",
                                     .Name = "PEÑA, MARIA LUISA",
                                     .Type = core::PatientType::Out,
                                     .RoomID = "OPD",
                                     .RoomClassID = "A"};
inline const core::Patient SeniorInPatient{.HospNum = "100004",
                                           .IdNum = "20001",
                                           .Name = "VILLAROSA, CONSUELO",
                                           .Type = core::PatientType::In,
                                           .RoomClassID = "B"};

inline constexpr char NoDiscountCharged[] =
    "A patient discount cannot be entered as a charge. Please verify with Billing section.";

// A discount among the items of the re-use package HD02, after its four, and of the admission package AP02, after its
// three: a package may bring what no one may type.
inline void AddDiscountToPackages(TestDatabase& db)
{
    db.Execute("INSERT INTO HEMODIALYSIS..tbHemoPackage (PackageCode, PackageName, PackageAmount, RevenueID, ItemID, "
               "ItemDescription, Quantity, Amount) VALUES ('HD02', 'HEMO RE-USE PACKAGE', 2520, 'SM', '901', "
               "'PATIENT DISCOUNT', 1, 200)");
    db.Execute("INSERT INTO STATION..tbAdmPackageItem (PackageID, RevenueID, ItemID, Description, Quantity, Amount, "
               "Dosage, IsUsed) VALUES ('AP02', 'SM', '901', 'PATIENT DISCOUNT', 1, 200, '', 1)");
}

// What a slip bills, by the patient's charges.
inline QString Billed(TestDatabase& db, const QString& slip)
{
    return db.Value("SELECT SUM(BilledAmount) FROM BILLING..vwPatientCharges WHERE RefNum = ?", {slip});
}

inline int OnHand(TestDatabase& db, const QString& item)
{
    return db.Value("SELECT OnHand FROM INVENTORY..tbInvent WHERE ItemID = ?", {item}).toInt();
}

class ChargeWindow : public ProgramTest
{
protected:
    Driver& Open(const core::Patient& patient = WalkIn)
    {
        m_window = std::make_unique<charging::frmCharge>(nullptr, Session(), patient);
        return m_driver.emplace(*m_window);
    }

    Driver& Window() { return m_driver.value(); }

    // A line of the entry grid, with "|" between its cells.
    QString Line(int row) { return Window().Row("mshflexEntry", row).join('|'); }
    int LineCount() { return Window().RowCount("mshflexEntry"); }

    void Press(Qt::Key key, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            Window().Press(key);
    }

    void Save(SampleUser user = HeadNurse)
    {
        ExpectValidation(user);
        Window().Click("vkCommand1_0");
    }

    QString Billed(const QString& slip) { return test::Billed(Db(), slip); }
    int OnHand(const QString& item) { return test::OnHand(Db(), item); }

    // The packages of the patient's slips as a new charge window lists them, each with what it still bills.
    std::map<QString, QString> PackagesListed(const core::Patient& patient = HmoMember)
    {
        Driver& window = Open(patient);
        window.Click("vkCommand1_3");
        window.Choose("SSTab1", "Pac&kage Charges");
        window.Screenshot("-packages");
        std::map<QString, QString> listed;
        const QStringList amounts = window.Column("mshflexPackage", "Amount");
        const QStringList packages = window.Column("mshflexPackage", "Package ID.");
        for (int row = 0; row < packages.size(); ++row)
            listed[packages[row]] = amounts.value(row);
        return listed;
    }

private:
    std::unique_ptr<charging::frmCharge> m_window;
    std::optional<Driver> m_driver;
};

} // namespace test
