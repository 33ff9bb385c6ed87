/*
 * Carries out the save commands of the charge entry window, with and without printing. Each takes
 * over what is still being typed, has the user validated and passes through SaveCharges, which
 * posts the slip and then starts a new one. The printing commands check the slip before they ask
 * for the user, and print only after a successful save.
 */
#include "charging/SlipCommands.h"

#include "charging/ChargePoster.h"
#include "charging/ChargesPanel.h"
#include "charging/EntryPanel.h"
#include "charging/SlipReport.h"
#include "core/Accounts.h"
#include "core/frmUserValidation.h"
#include "ui/Guard.h"
#include "ui/Messages.h"

namespace charging {

void SlipCommands::Save()
{
    // Comes first, because the slip is built from the entry's lines and would lack what is still
    // being typed.
    if (!m_window.Entry.TakeTyped())
        return;
    const auto user = ValidateUser();
    if (!user)
        return;
    if (SaveCharges(*user, {.Remark = "Click Save Button On Charge-Entry;"}))
        m_window.Entry.ShowTotal("0");
    // Runs after a refused save as well, so the list shows what is posted now.
    m_window.Charges.Get_Charges();
    m_window.Charges.LoadCancelChargesRight();
}

void SlipCommands::PrintSave()
{
    if (!m_window.Entry.TakeTyped())
        return;
    // A slip that fails here is refused before the user is asked to sign in.
    if (const ChargeSlip slip = Slip(); !Passes(CheckHeading(slip, IsBillClosed(slip))))
        return;
    const auto user = ValidateUser();
    if (!user)
        return;
    if (m_window.Entry.Lines().LastCharge().UnitPrice.isEmpty())
        return ui::Show(&m_window.Entry, BlankAmount());

    if (const auto saved = SaveCharges(*user, {.Remark = m_profile.PrintSaveRemark, .AuditsSlip = true})) {
        m_window.Entry.ShowTotal("0");
        // A save can succeed without a slip number; then there is nothing to print.
        if (!saved->Slip.isEmpty())
            PrintSlip(&m_window.Entry, m_session, saved->Slip, saved->IdNum, CopyLabel::Shown);
    }
    m_window.Charges.Get_Charges();
    m_window.Charges.LoadCancelChargesRight();
}

void SlipCommands::OlderSave()
{
    if (!m_window.Entry.TakeTyped())
        return;
    // Neither resets the total nor reloads the list of charges.
    if (const auto user = ValidateUser())
        SaveCharges(*user, {});
}

void SlipCommands::OlderPrintSave()
{
    constexpr bool BillIsTestedOnSaving = false;
    if (!m_window.Entry.TakeTyped())
        return;
    if (!Passes(CheckSlip(Slip(), BillIsTestedOnSaving)))
        return;
    const auto user = ValidateUser();
    if (!user)
        return;
    if (const auto saved = SaveCharges(*user, {}); saved && !saved->Slip.isEmpty())
        PrintSlip(&m_window.Entry, m_session, saved->Slip, saved->IdNum, CopyLabel::Omitted);
    m_window.Charges.Get_Charges();
}

ChargeSlip SlipCommands::Slip() const
{
    ChargeSlip slip = m_window.Heading();
    slip.Lines = m_window.Entry.Lines();
    return slip;
}

bool SlipCommands::IsBillClosed(const ChargeSlip& slip) const
{
    return core::Accounts(m_session.Db()).IsBillClosed(slip.Patient.IdNum.trimmed());
}

bool SlipCommands::Passes(const std::optional<base::Notice>& refusal) const
{
    if (!refusal)
        return true;
    ui::Show(&m_window.Entry, *refusal);
    // Only a blank charge sends the focus back to the entry.
    if (*refusal == BlankCharge())
        m_window.Entry.setFocus();
    return false;
}

std::optional<core::Validation> SlipCommands::ValidateUser() const
{
    return core::ValidateUser(&m_window.Entry, m_session);
}

std::optional<SlipCommands::Saved> SlipCommands::SaveCharges(const core::Validation& user, const SaveRecords& records)
{
    // Read after every dialog, so that lines which were saved meanwhile are not saved again.
    const ChargeSlip slip = Slip();
    const SaveOutcome outcome = ChargePoster(m_session, m_profile).Save(slip, user.UserID, records);
    if (!Passes(outcome.Refusal)) {
        // The line to mend is shown after the notice has been closed.
        if (outcome.LineToMend)
            m_window.Entry.GoToLine(*outcome.LineToMend);
        return std::nullopt;
    }

    // Whatever fails from here on, the slip is saved and is still to be printed.
    ui::Guard(&m_window.Entry, m_window.StartNewSlip);
    // The window may already hold a new slip here, so the admission number comes from the local
    // copy read before saving, and printing uses that.
    return Saved{outcome.Slip.value_or(QString()), slip.Patient.IdNum};
}

} // namespace charging
