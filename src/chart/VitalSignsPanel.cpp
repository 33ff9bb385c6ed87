/*
 * Lists the readings of a patient and takes a new one. SetUp must come before Refresh or Save,
 * which need the session. A save runs from the typed boxes through Entered and CheckReading to the
 * store, then empties the boxes and reads the list again.
 */
#include "chart/VitalSignsPanel.h"

#include "core/Session.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/KeyFilters.h"
#include "ui/Look.h"
#include "ui/Messages.h"
#include "ui_VitalSignsPanel.h"

namespace chart {
namespace {

// A masked box reports nothing until something is typed into it.
QString MaskedValue(const QLineEdit* box)
{
    // The separators of the mask are part of the text, so a box holding just "/" or "." counts as
    // empty, while "120/80" comes back unchanged with its slash.
    const QString text = box->text();
    return QString(text).remove('/').remove('.').trimmed().isEmpty() ? QString() : text;
}

} // namespace

VitalSignsPanel::VitalSignsPanel(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::VitalSignsPanel>())
{
    m_ui->setupUi(this);
    m_ui->cmdVitalExit_0->setIcon(ui::Icon("exit"));
    m_ui->mshflexProcessed_3->SetColumns({{"Date / Time", "DATE / TIME", 170},
                                          {"Blood Pressure", "BLOOD PRESSURE", 110},
                                          {"Temperature", "Temperature", 95},
                                          {"Respiratory Rate", "RESPIRATORY RATE", 120},
                                          {"Pulse Rate", "PULSE RATE", 85},
                                          {"Encoder", "Encoder"}});
    // Keeps the rows in the order in which the store returns them.
    m_ui->mshflexProcessed_3->SetSorting(ui::ListGrid::Sorting::None);
    for (QLineEdit* box : {m_ui->txtRespiratoryrate, m_ui->txtPulserate})
        ui::FilterKeys(box, [](QChar key) { return QString(RateCharacters).contains(key) ? key : QChar(); });
    // Enter leads through the boxes in the order of taking a reading and ends on the save button.
    ui::OnEnterGoTo(m_ui->mskBloodP, m_ui->mskTemp);
    ui::OnEnterGoTo(m_ui->mskTemp, m_ui->txtRespiratoryrate);
    ui::OnEnterGoTo(m_ui->txtRespiratoryrate, m_ui->txtPulserate);
    ui::OnEnterGoTo(m_ui->txtPulserate, m_ui->cmdSaveVitalSign);
}

VitalSignsPanel::~VitalSignsPanel() = default;

void VitalSignsPanel::SetUp(core::Session& session, const core::ChartPatient& patient)
{
    m_session = &session;
    m_patient = patient;
    ui::OnClick(m_ui->cmdSaveVitalSign, [this] { Save(); });
    // This button throws away the typed reading and stays on the panel; the other one asks the
    // owner to leave.
    ui::OnClick(m_ui->cmdVitalExit_1, [this] {
        EmptyEntry();
        Refresh();
    });
    ui::OnClick(m_ui->cmdVitalExit_0, [this] { emit ExitRequested(); });
}

// Reads by the admission number of the panel's own copy of the patient, so SetPatient has to come
// first when the patient changes.
void VitalSignsPanel::Refresh()
{
    m_ui->mshflexProcessed_3->Clear();
    m_ui->mshflexProcessed_3->SetRows(VitalSignsStore(m_session->Db()).History(m_patient.IdNum));
}

void VitalSignsPanel::FocusBloodPressure()
{
    // Typing has to start at the first place of the mask, wherever the cursor was left.
    m_ui->mskBloodP->setFocus();
    m_ui->mskBloodP->setCursorPosition(0);
}

// The values are matched to the struct by position, so the respiratory rate must stay before the
// pulse rate.
VitalSignReading VitalSignsPanel::Entered() const
{
    return {MaskedValue(m_ui->mskBloodP), MaskedValue(m_ui->mskTemp), m_ui->txtRespiratoryrate->text(),
            m_ui->txtPulserate->text()};
}

void VitalSignsPanel::Save()
{
    const VitalSignReading reading = Entered();
    if (const auto refusal = CheckReading(reading)) {
        // What was typed stays in the boxes after a refusal. If both needed boxes are empty the
        // focus goes to the blood pressure; if that is filled, the temperature is the missing one.
        ui::Show(this, *refusal);
        // The first of the needed boxes that is still empty.
        QLineEdit* empty = reading.BloodPressure.isEmpty() ? m_ui->mskBloodP : m_ui->mskTemp;
        empty->setFocus();
        empty->setCursorPosition(0);
        return;
    }
    VitalSignsStore(m_session->Db()).Save(m_patient.IdNum, reading, m_session->User().EmployeeCode);
    // Reached after the store has taken the reading; the refresh then brings the new row into the
    // list.
    EmptyEntry();
    FocusBloodPressure();
    Refresh();
}

// The masked boxes keep their masks, with nothing typed in them.
void VitalSignsPanel::EmptyEntry()
{
    for (QLineEdit* box : {m_ui->mskBloodP, m_ui->mskTemp, m_ui->txtPulserate, m_ui->txtRespiratoryrate})
        box->clear();
}

} // namespace chart
