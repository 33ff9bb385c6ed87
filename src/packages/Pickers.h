// The two ways to pick one of the hospital's admission packages, item by item. Both are the dialog frmListPackage.
#pragma once

#include "packages/PackageChoice.h"

class QWidget;

namespace core {
class Session;
}

namespace packages {

enum class EntryMode { Charge, Receivable };
enum class ChargesType { Assessment, PostCharges };

// "HEMODIALYSIS PACKAGES", for the charge and receivable windows. Nothing after Exit. There is an answer after every
// Accept that closed the dialog; it has no lines when the package was on the slip already.
std::optional<PickedPackage> PickAdmissionPackage(QWidget* parent, const core::Session& session, const HeldLines& held,
                                                  EntryMode mode = EntryMode::Charge);

// "GENERIC PACKAGE", for the cash assessment. There is an answer only when the package was taken.
std::optional<PickedPackage> PickGenericPackage(QWidget* parent, const core::Session& session, const HeldLines& held,
                                                ChargesType type = ChargesType::Assessment);

} // namespace packages
