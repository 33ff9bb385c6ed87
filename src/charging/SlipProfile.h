// What makes one window that posts slips differ from another: the charge window, or receivable entry, where late
// charges go to an account after the patient has left. The shared units are given one of these.
#pragma once

#include "packages/Pickers.h"

#include <QString>

namespace charging {

struct SlipProfile
{
    // Typing a line.
    int DescriptionLength = 0; // 0: no limit
    // The inventory may price by admission; a receivable's items are asked for at the location's own price.
    bool FindsItemsByAdmission = true;
    // A doctor's fee may not go below the price stated, or, on a receivable, below the quantity.
    bool KeepsFeeAboveQuantity = false;
    packages::EntryMode PackageMode = packages::EntryMode::Charge;

    // Saving.
    QString LineAuditText = "Save Charges for Patient: ";
    QString PrintSaveRemark = "Click Print/Save Button On Charge-Entry;";
    // Late charges are what is posted after a patient has left the unit.
    bool RefusesWhoLeftTheUnit = true;
    // Billing is told when lines have changed the admission's receivable.
    bool TellsBilling = false;

    // Cancelling.
    bool KeepsPaidFees = false;
    // The text that a stock card's reversal carries beside its item: the line's dosage, or its package.
    bool ReversesStockUnderPackage = false;

    // The list of packages charged, with their items.
    bool ListsPackages = true;
};

inline const SlipProfile ChargeProfile{};

inline const SlipProfile ReceivableProfile{.DescriptionLength = 35,
                                           .FindsItemsByAdmission = false,
                                           .KeepsFeeAboveQuantity = true,
                                           .PackageMode = packages::EntryMode::Receivable,
                                           .LineAuditText = "Save Receivable Charges for Patient: ",
                                           .PrintSaveRemark = "Click Print/Save Button On Receivable Entry;",
                                           .RefusesWhoLeftTheUnit = false,
                                           .TellsBilling = true,
                                           .KeepsPaidFees = true,
                                           .ReversesStockUnderPackage = true,
                                           .ListsPackages = false};

} // namespace charging
