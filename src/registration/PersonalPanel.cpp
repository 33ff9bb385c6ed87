/*
 * Handles the patient's birthplace, address, civil status, occupation, nationality, contact
 * details and religion. The constructor groups the widgets of each coded field and chains the
 * Enter key through the plain boxes. SetUp then ties the coded fields to database searches and
 * registers the mobile number's check with LeaveChecks. Show and Read copy between the widgets and
 * an Entries value.
 */
#include "registration/PersonalPanel.h"

#include "registration/EntryChecks.h"
#include "ui/Controls.h"
#include "ui/KeyFilters.h"
#include "ui/Messages.h"
#include "ui_PersonalPanel.h"

namespace registration {

PersonalPanel::PersonalPanel(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::PersonalPanel>())
{
    m_ui->setupUi(this);
    // The groups hold pointers to widgets that setupUi creates, so they can be filled only after
    // it.
    m_town = {m_ui->txtZipCode, m_ui->txtZipCodeName, m_ui->cmdSearchZip};
    m_nationality = {m_ui->txtNationalityID, m_ui->txtNationality, m_ui->cmdSearchNationality};
    m_religion = {m_ui->txtReligionID, m_ui->txtReligion, m_ui->cmdSearchReligion};
    m_ui->cboCivilStatus->addItems(CivilStatuses);

    for (QLineEdit* box : {m_ui->txtBirthPlace, m_ui->txtHouseStreet, m_ui->txtBarangay, m_ui->txtOccupation})
        ui::FilterKeys(box, ui::UpperCaseKey);
    ui::OnEnterGoTo(m_ui->txtBirthPlace, m_ui->txtHouseStreet);
    ui::OnEnterGoTo(m_ui->txtHouseStreet, m_ui->txtBarangay);
    ui::OnEnterGoTo(m_ui->txtBarangay, m_ui->txtZipCode);
    ui::OnEnterGoTo(m_ui->txtOccupation, m_ui->txtNationalityID);
    ui::OnEnterGoTo(m_ui->txtEmail, m_ui->txtMobile);
}

PersonalPanel::~PersonalPanel() = default;

// The two controls passed in lie outside this panel's own widgets, so the window decides where the
// focus goes after civil status and religion.
void PersonalPanel::SetUp(db::Connection& db, LeaveChecks& checks, QWidget* afterCivilStatus, QWidget* afterReligion)
{
    // The lambdas below copy this object, because they run long after SetUp has returned.
    const hospital::clsCodeSearch search(this, db);
    // Town and province are joined into one description: "Lipa " and "Batangas" give "Lipa,
    // Batangas". An unsuccessful search gives no code at all.
    const auto town = [search](const QString& typed) -> std::optional<Code> {
        if (const auto found = search.Town(typed))
            return Code{found->ResultCode, found->Town.trimmed() + ", " + found->Province};
        return std::nullopt;
    };
    const auto nationality = [search](const QString& typed) { return CodeOf(search.Nationality(typed)); };
    const auto religion = [search](const QString& typed) { return CodeOf(search.Religion(typed)); };
    m_town.LookUpOnLeave(checks, town, m_ui->cboCivilStatus, nullptr);
    m_nationality.LookUpOnLeave(checks, nationality, m_ui->txtEmail, m_ui->txtNationalityID);
    m_religion.LookUpOnLeave(checks, religion, afterReligion, nullptr);

    checks.Add(m_ui->txtMobile, [this] {
        const auto warning = CheckMobileNumber(m_ui->txtMobile->text());
        if (!warning)
            return Verdict{true, m_ui->txtTelNum};
        ui::Show(this, *warning);
        // A bad number brings a warning but does not hold the user: the verdict points to the
        // religion box, not back to this one, so LeaveChecks::Finish lets the command go on. An
        // empty number is warned about as well.
        return Verdict{false, m_ui->txtReligionID};
    });

    ui::OnEnterGoTo(m_ui->cboCivilStatus, afterCivilStatus);
    // Makes Tab follow the same path as Enter.
    setTabOrder(m_ui->cboCivilStatus, afterCivilStatus);
}

// Lets the window place the focus here without knowing the panel's widgets.
QWidget* PersonalPanel::FirstBox() const
{
    return m_ui->txtBirthPlace;
}

void PersonalPanel::Show(const Entries& entries)
{
    ui::ShowText(m_ui->txtBirthPlace, entries.BirthPlace);
    ui::ShowText(m_ui->txtHouseStreet, entries.HouseStreet);
    ui::ShowText(m_ui->txtBarangay, entries.Barangay);
    m_town.Show(entries.Town);
    // findText is case-sensitive and gives -1 for a status not in the list, which leaves nothing
    // selected. Read then returns an empty status, and ValidateRegistrationEntries asks for one
    // before a save.
    m_ui->cboCivilStatus->setCurrentIndex(m_ui->cboCivilStatus->findText(entries.CivilStatus));
    ui::ShowText(m_ui->txtOccupation, entries.Occupation);
    m_nationality.Show(entries.Nationality);
    ui::ShowText(m_ui->txtEmail, entries.Email);
    ui::ShowText(m_ui->txtMobile, entries.Mobile);
    ui::ShowText(m_ui->txtTelNum, entries.Telephone);
    m_religion.Show(entries.Religion);
}

void PersonalPanel::Read(Entries& entries) const
{
    entries.BirthPlace = m_ui->txtBirthPlace->text();
    entries.HouseStreet = m_ui->txtHouseStreet->text();
    entries.Barangay = m_ui->txtBarangay->text();
    // Value carries the code with its description; the check before a save looks at the code
    // alone.
    entries.Town = m_town.Value();
    entries.CivilStatus = m_ui->cboCivilStatus->currentText();
    entries.Occupation = m_ui->txtOccupation->text();
    entries.Nationality = m_nationality.Value();
    entries.Email = m_ui->txtEmail->text();
    entries.Mobile = m_ui->txtMobile->text();
    entries.Telephone = m_ui->txtTelNum->text();
    entries.Religion = m_religion.Value();
}

} // namespace registration
