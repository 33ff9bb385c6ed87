// The typing of a late charge's lines in "Receivable Entry": the assessment's line rules, with one look-up of
// services priced by the patient's room class, doctors' fees typed as amounts, and supplies at the patient's price.
#pragma once

#include "assessment/AssessmentEntry.h"
#include "packages/PackageChoice.h"

namespace receivables {

// What the typing asks beside the assessment's questions: a supply from the pick list titled by its department.
class ReceivableDialogs : public assessment::AssessmentDialogs
{
public:
    virtual std::optional<QString> PickSupply(const QString& location, const QString& typed, const QString& title) = 0;
};

// Department, code, particular, price, quantity and amount; no stat, no specimen, no surcharge.
assessment::EntryProfile ReceivableLinesProfile();

class ReceivableLines : public assessment::AssessmentEntry
{
public:
    ReceivableLines(const core::Session& session, ReceivableDialogs& dialogs);

    // Another patient for the lines that stand: prices already found stay.
    void ChangePatient(const core::Patient& patient, bool isSeniorCitizen);

    void Leave(base::Cell cell, const QString& typed) override;

protected:
    Outcome EnterCode(int row, const QString& typed) override;
    // Each item goes into this grid's own cells, with its stock location, so that it is posted where a typed line of
    // its department would be.
    assessment::AssessmentLine PackageLineOf(const packages::PackageLine& item) const override;

private:
    Outcome SelectDoctorFee(int row, const QString& typed);
    Outcome SelectOtherRevenue(int row, const QString& typed);
    Outcome SelectSupply(int row, const QString& typed);

    ReceivableDialogs& m_supplyDialogs;
    bool m_isSeniorCitizen = false;
};

} // namespace receivables
