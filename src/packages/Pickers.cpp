/*
 * Opens one and the same dialog in two forms, which differ by the profile built here and by how
 * the answer is read. Each call blocks until the dialog closes. Whether marking is allowed in the
 * first form, and whether specimens are asked for in the second, is loaded through the session's
 * database at each call.
 */
#include "packages/Pickers.h"

#include "core/Session.h"
#include "packages/frmListPackage.h"

namespace packages {
namespace {

std::optional<PickedPackage> Pick(QWidget* parent, const core::Session& session, const PickerProfile& profile,
                                  const HeldLines& held)
{
    frmListPackage dialog(parent, session, profile, held);
    // The result of exec is not needed, as the dialog stores an answer only on its way to accept.
    dialog.exec();
    return dialog.Picked();
}

} // namespace

std::optional<PickedPackage> PickAdmissionPackage(QWidget* parent, const core::Session& session, const HeldLines& held,
                                                  EntryMode mode)
{
    // Fields left out keep the profile's defaults, so this form asks for no specimens and lets the
    // last of the stock go.
    return Pick(parent, session,
                {.Name = "frmListPackage",
                 .Title = "HEMODIALYSIS PACKAGES",
                 .Layout = LineLayout::Charge,
                 .ShowsGrossColumn = true,
                 .SaysWhenEmpty = true,
                 .ItemsByDepartment = true,
                 .AllowsMarking = core::LoadHemoFlags(session.Db()).AllowPackageChecking,
                 .FindsRepeatByLocation = mode == EntryMode::Receivable,
                 .WritesUserLog = true},
                held);
}

std::optional<PickedPackage> PickGenericPackage(QWidget* parent, const core::Session& session, const HeldLines& held,
                                                ChargesType type)
{
    const auto picked = Pick(parent, session,
                             {.Name = "frmOPDPackage",
                              .Title = "GENERIC PACKAGE",
                              .Layout = type == ChargesType::PostCharges ? LineLayout::Posting : LineLayout::Assessment,
                              .AllowsMarking = true,
                              .AsksSpecimens = core::LoadHemoSettings(session.Db()).AllowOPDShowLabSpecimen,
                              .RefusesLastOfStock = true},
                             held);
    // For a repeated package the dialog answers with a code and no lines; here that counts as not
    // taken.
    return picked && !picked->Lines.empty() ? picked : std::nullopt;
}

} // namespace packages
