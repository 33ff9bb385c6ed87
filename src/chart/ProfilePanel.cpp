/*
 * Shows a stored profile as ticked boxes and texts, and gathers them again for saving. The
 * constructor builds the check boxes from the tables in Profile.cpp, and SetUp must then supply
 * the session before Load or Save is called. Load fills the controls and remembers the allergy
 * codes it found, so that Save can carry along those that have no box. The frames stay disabled
 * until Edit and are disabled again after a save.
 */
#include "chart/ProfilePanel.h"

#include "core/Session.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/Look.h"
#include "ui/Messages.h"
#include "ui_ProfilePanel.h"

#include <QCheckBox>
#include <QGridLayout>

namespace chart {
namespace {

// The personal and social history's captions are long.
int MarksAcross(const MarkArray& array)
{
    // Comparing addresses works because PersonalHistory returns the same static object at each
    // call.
    return &array == &PersonalHistory() ? 1 : 2;
}

} // namespace

ProfilePanel::ProfilePanel(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::ProfilePanel>())
{
    m_ui->setupUi(this);
    m_ui->cmdEXitProfile->setIcon(ui::Icon("exit"));
    MakeMarks(m_past, m_ui->frame8Marks);
    MakeMarks(m_allergies, m_ui->frame9Marks);
    MakeMarks(m_personal, m_ui->frame10Marks);
    MakeMarks(m_family, m_ui->frame11Marks);
    // Ties each column to its box; Load and Save both go through this table, so a text missing
    // here would be neither shown nor stored.
    m_texts = {{"briefhistory", m_ui->txtBriefHistory}, {"PEskin", m_ui->txtSkin},
               {"PEheadneck", m_ui->txtHeadNeck},       {"PEthorax", m_ui->txtThorax},
               {"PEabdomen", m_ui->txtAbdomen},         {"PEextremeties", m_ui->txtExtremeties},
               {"PElympnodes", m_ui->txtLympNodes},     {"PEgenitalia", m_ui->txtGenitalia},
               {"PErectal", m_ui->txtRectal},           {"PEneurological", m_ui->txtNeurological}};
    // Tab and Enter both leave this box instead of being typed into its text.
    m_ui->txtLympNodes->setTabChangesFocus(true);
    ui::OnEnter(m_ui->txtLympNodes, [this] { ui::FocusNext(m_ui->txtLympNodes); });
    SetFramesEnabled(false);
}

ProfilePanel::~ProfilePanel() = default;

// The session is kept by pointer and must outlive the panel; the patient is copied, so a later
// change reaches the panel through SetPatient.
void ProfilePanel::SetUp(core::Session& session, const core::ChartPatient& patient)
{
    m_session = &session;
    m_patient = patient;
    ui::OnClick(m_ui->cmdEDit, [this] { Edit(); });
    ui::OnClick(m_ui->cmdSaveprofile, [this] { Save(); });
    ui::OnClick(m_ui->cmdEXitProfile, [this] {
        // The exit does nothing while the patient has no name or one that starts with a blank.
        if (!m_patient.Name.isEmpty() && !m_patient.Name.startsWith(' '))
            emit ExitRequested();
    });
}

void ProfilePanel::SetPatient(const core::ChartPatient& patient)
{
    m_patient = patient;
}

// The frame must already have a grid layout, since the cast does not check it. With two across,
// the box at index 5 goes to row 2, column 1. The handler keeps a reference to boxes, which is why
// these must be members that live as long as the panel.
void ProfilePanel::MakeMarks(Boxes& boxes, QWidget* frame)
{
    auto* grid = static_cast<QGridLayout*>(frame->layout());
    const auto& marks = boxes.Array->Marks;
    for (size_t i = 0; i < marks.size(); ++i) {
        auto* mark = new QCheckBox(marks[i].Caption, frame);
        mark->setObjectName(QString("%1_%2").arg(boxes.Array->Name).arg(i));
        const int across = MarksAcross(*boxes.Array);
        grid->addWidget(mark, static_cast<int>(i) / across, static_cast<int>(i) % across);
        boxes.Marks.push_back(mark);
        // The limit holds for the nurse's own ticks; a load shows whatever is stored.
        ui::Connect(mark, &QCheckBox::toggled, this, [this, &boxes, mark](bool isTicked) {
            // Taking a refused tick back fires this signal again with false, which ends here.
            if (m_isLoading || !isTicked)
                return;
            // The box is already ticked when the signal comes, so the count includes it: a sixth
            // allergy counts as 6 against 5 and is taken back.
            const auto ticks = Ticks(boxes);
            if (const auto refusal = CheckTicks(*boxes.Array, static_cast<int>(std::ranges::count(ticks, true)))) {
                ui::Show(this, *refusal);
                mark->setChecked(false);
            }
        });
    }
}

std::vector<bool> ProfilePanel::Ticks(const Boxes& boxes) const
{
    std::vector<bool> ticks;
    for (const QCheckBox* mark : boxes.Marks)
        ticks.push_back(mark->isChecked());
    return ticks;
}

// Sets ticks but clears none, so Load unticks the boxes first. Codes without a box are passed
// over.
void ProfilePanel::Tick(Boxes& boxes, const QStringList& codes)
{
    const auto& marks = boxes.Array->Marks;
    for (size_t i = 0; i < marks.size(); ++i) {
        if (codes.contains(marks[i].Code))
            boxes.Marks[i]->setChecked(true);
    }
}

// Replaces what is on screen with what is stored, for the patient last given to SetUp or
// SetPatient.
void ProfilePanel::Load()
{
    const Profile profile = ProfileStore(m_session->Db()).Load(m_patient.HospNum, m_patient.IdNum);
    // Held up until the last Tick, as the two sources of allergies together may tick more than
    // five boxes and must not be refused.
    m_isLoading = true;
    for (Boxes* boxes : {&m_allergies, &m_past, &m_family, &m_personal}) {
        for (QCheckBox* mark : boxes->Marks)
            mark->setChecked(false);
    }
    m_texts.Load(profile.Texts);

    // The patient's own codes are the fallback for the slots, and an allergy row replaces them
    // all. The ticks, however, show the codes of both sources together.
    m_allergySlots = {};
    QStringList allergies;
    for (size_t slot = 0; slot < m_patient.AllergyCodes.size(); ++slot) {
        m_allergySlots[slot] = m_patient.AllergyCodes[slot];
        allergies << m_patient.AllergyCodes[slot];
    }
    if (profile.HasAllergyRow) {
        m_allergySlots = profile.Allergies;
        allergies += QStringList(profile.Allergies.begin(), profile.Allergies.end());
        m_ui->txtAllergyOthers->setPlainText(profile.AllergyOthers);
    }
    Tick(m_allergies, allergies);
    Tick(m_past, profile.PastHistory);
    Tick(m_family, profile.FamilyHistory);
    Tick(m_personal, profile.PersonalHistory);
    m_isLoading = false;
}

// A visit has the complaint and the manner of admission shown; the impression and the diagnosis
// are filled for an in-patient. A patient who is neither in nor loaded leaves the boxes as they
// are.
void ProfilePanel::ShowHistory(const core::ChartPatient& patient)
{
    if (!patient.IsInPatient() && !patient.IsLoaded())
        return;
    if (patient.IsInPatient()) {
        ui::ShowText(m_ui->txtImpression, patient.History.AdmittingImpression);
        ui::ShowText(m_ui->txtADMDiagnosis, patient.History.AdmittingDiagnosis);
    }
    ui::ShowText(m_ui->txtChiefComplaints, patient.History.ChiefComplaint);
    ui::ShowText(m_ui->txtMannerOfAdmission, patient.HowAdmitted);
}

void ProfilePanel::Edit()
{
    SetFramesEnabled(true);
}

void ProfilePanel::Save()
{
    Profile entered;
    m_texts.Save(entered.Texts);
    // The slots of the last load go in with the ticks, otherwise codes that no box stands for
    // would be lost at the save.
    entered.Allergies = AllergySlots(Ticks(m_allergies), m_allergySlots);
    entered.AllergyOthers = m_ui->txtAllergyOthers->toPlainText();
    // The numbers of places, 4, 4 and 3, must match the stored columns, because the store sends
    // the lists on by position.
    entered.PastHistory = TickedCodes(*m_past.Array, Ticks(m_past), 4);
    entered.FamilyHistory = TickedCodes(*m_family.Array, Ticks(m_family), 4);
    entered.PersonalHistory = TickedCodes(*m_personal.Array, Ticks(m_personal), 3);
    ProfileStore(m_session->Db())
        .Save({.HospNum = m_patient.HospNum,
               .IdNum = m_patient.IdNum,
               .Entered = entered,
               .FMOthers = m_ui->txtFMOthers->toPlainText(),
               .OtherPE = m_ui->txtOtherPE->text(),
               .UserID = m_session->User().EmployeeCode});
    // What was just saved is now what is stored, so a second save without a load starts from it.
    m_allergySlots = entered.Allergies;
    ui::Show(this, base::Information("Patient Profile successfully save..", "Message"));
    SetFramesEnabled(false);
}

// Disabling a frame disables the boxes and texts inside it too.
void ProfilePanel::SetFramesEnabled(bool enabled)
{
    for (QWidget* frame : std::initializer_list<QWidget*>{m_ui->frame6, m_ui->frame7, m_ui->frame8, m_ui->frame9,
                                                          m_ui->frame10, m_ui->frame11})
        frame->setEnabled(enabled);
}

} // namespace chart
