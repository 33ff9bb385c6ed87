/*
 * Runs the search dialog and turns its outcome into a request for the registration window.
 * Criteria pass through leave checks before a query fills the grid; from there the user picks a
 * row, takes the typed name as a new person or asks for a row's records, while a card number
 * bypasses the search. On closing, the dialog leaves its outcome in m_chosen, m_hasUnpaidBill and
 * m_recordsWantedOf. SearchPatientMaster reads these afterwards and opens the follow-up dialogs,
 * so the balance question and the records appear once the search window has closed.
 */
#include "registration/frmMasterSearch.h"

#include "base/Dates.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "core/Prompts.h"
#include "core/Session.h"
#include "registration/LeaveChecks.h"
#include "registration/PatientMaster.h"
#include "registration/frmBalanceCheck.h"
#include "registration/frmClinicalInfo.h"
#include "registration/frmMessage.h"
#include "ui/Controls.h"
#include "ui/Dialog.h"
#include "ui/Guard.h"
#include "ui/KeyFilters.h"
#include "ui/Messages.h"
#include "ui_frmMasterSearch.h"

#include <QScopeGuard>

namespace registration {
namespace {

constexpr char HowToSearch[] = "Type the name and choose the gender, or scan the hospital card.";

// It closes with a person to register, with one whose records to show, or with neither.
class frmMasterSearch : public ui::Dialog
{
public:
    frmMasterSearch(QWidget* parent, db::Connection& db) : Dialog(parent), m_db(db), m_master(db)
    {
        m_ui.setupUi(this);
        SetUpCriteria();
        SetUpGrid();

        m_ui.txtHospNum->ensurePolished();
        QEvent restyled(QEvent::StyleChange); // the only moment at which a box takes up its role's dashes
        QCoreApplication::sendEvent(m_ui.txtHospNum, &restyled);
        ui::FilterKeys(m_ui.txtHospNum, [](QChar key) { return ui::AnyKeyButApostrophe(key.toUpper()); });
        ui::OnEnter(m_ui.txtHospNum, [this] { ReadCard(); });
        for (QLineEdit* box : {m_ui.txtName0, m_ui.txtName1, m_ui.txtName2, m_ui.txtHospNum})
            ui::Connect(box, &QLineEdit::textChanged, this, [this] { m_ui.vkCommand1_0->setEnabled(true); });

        ui::OnClick(m_ui.vkCommand1_0, [this] { Search(); });
        ui::OnClick(m_ui.vkCommand1_3, [this] { TakeNewPerson(); });
        ui::OnClick(m_ui.vkCommand2, [this] { AskForRecords(); });
        ui::OnClick(m_ui.cmdClose, [this] { reject(); });
        m_ui.txtName0->setFocus();
    }

    const std::optional<Request>& Chosen() const { return m_chosen; }
    bool HasUnpaidBill() const { return m_hasUnpaidBill; }
    const std::optional<QString>& RecordsWantedOf() const { return m_recordsWantedOf; }

private:
    void SetUpCriteria()
    {
        for (QLineEdit* name : {m_ui.txtName0, m_ui.txtName1, m_ui.txtName2})
            ui::FilterKeys(name, ui::FilterNameKey);
        m_checks.Add(m_ui.txtName0, [this] { return CheckLastName(); });
        // The first name is only trimmed: this check accepts whatever is typed, blank included,
        // and moves on.
        m_checks.Add(m_ui.txtName1, [this] {
            m_ui.txtName1->setText(m_ui.txtName1->text().trimmed());
            return Verdict{true, m_ui.txtName2};
        });
        m_checks.Add(m_ui.txtName2, [this] {
            return CheckName(m_ui.txtName2, core::NameKind::Middle, Sex() == "F" ? m_ui.Option1_1 : m_ui.Option1_0);
        });
        m_checks.Add(m_ui.txtBirthYear, [this] { return CheckBirthYear(); });

        for (QRadioButton* option : {m_ui.Option1_0, m_ui.Option1_1}) {
            ui::OnEnter(option, [option] { ui::FocusNext(option); });
            // A change of gender toggles both buttons, one off and one on. Only the one switched
            // on searches, or a change from M to F would run the same search twice.
            ui::Connect(option, &QRadioButton::toggled, this, [this](bool isSelected) {
                m_ui.vkCommand1_0->setEnabled(true);
                if (isSelected)
                    Search();
            });
        }
        for (const auto& [list, last] : {std::pair(m_ui.cboBirthMonth, 12), std::pair(m_ui.cboBirthDay, 31)}) {
            // The blank first entry leaves the month or day open, and it makes each number's index
            // equal to the number itself: 12 is at index 12.
            list->addItem({});
            for (int number = 1; number <= last; ++number)
                list->addItem(QString::number(number));
            ui::OnEnter(list, [from = list] { ui::FocusNext(from); });
        }
    }

    void SetUpGrid()
    {
        using Kind = ui::ListColumn::Kind;
        m_ui.grdPatient->SetColumns({{"Last Name", LastNameColumn, 150},
                                     {"FirstName", FirstNameColumn, 150},
                                     {"Middle Name", MiddleNameColumn, 130},
                                     {"Hosp. No.", HospNumColumn, 85},
                                     {"Birth Date", 4, 95, Kind::Date},
                                     {"Age", 5, 50, Kind::Number},
                                     {"Address", 6}});
        m_ui.grdPatient->SetEmptyText(HowToSearch);
        ui::Connect(m_ui.grdPatient, &ui::ListGrid::Chosen, this, [this] { Pick(); });
        ui::OnEnter(m_ui.grdPatient, [this] { Pick(); });
        ui::OnEvent(m_ui.grdPatient->viewport(), QEvent::MouseButtonDblClick, [this](QEvent*) {
            const bool isEmpty = m_ui.grdPatient->RowCount() == 0;
            if (isEmpty)
                Pick();
            return isEmpty;
        });
    }

    PersonName Name() const { return {m_ui.txtName0->text(), m_ui.txtName1->text(), m_ui.txtName2->text()}; }
    QString Sex() const { return m_ui.Option1_0->isChecked() ? "M" : m_ui.Option1_1->isChecked() ? "F" : ""; }

    Verdict CheckLastName()
    {
        // A card needs no name, and a gender says by itself that the name is missing.
        const QList<QWidget*> needNoName{m_ui.txtHospNum, m_ui.Option1_0, m_ui.Option1_1};
        // The exemption covers a blank name alone. Once something is typed, it goes through
        // CheckName even when the focus has moved to the card box or a gender.
        if (base::IsBlank(m_ui.txtName0->text()) && needNoName.contains(focusWidget()))
            return {};
        return CheckName(m_ui.txtName0, core::NameKind::Last, m_ui.txtName1);
    }

    Verdict CheckName(QLineEdit* box, core::NameKind kind, QWidget* next)
    {
        const QString name = box->text().trimmed();
        const bool wasAccepted = !box->isModified() && !name.isEmpty();
        const bool isAccepted = wasAccepted || core::ValidateLastName(this, m_db, name, kind);
        box->setText(name);
        return {isAccepted, isAccepted ? next : box};
    }

    // Refuses only a year later than the current one: in 2024, 2024 passes and 2025 does not.
    // There is no lower limit, so an early year simply goes into the search.
    Verdict CheckBirthYear()
    {
        // The workstation's year, not the server's: a search stamps nothing, and the unit's rule names this clock.
        if (base::LeadingNumber(m_ui.txtBirthYear->text()) <= QDate::currentDate().year())
            return {true, m_ui.cboBirthMonth};
        ui::Show(this, base::Critical("Invalid year of birth..."));
        return {false, m_ui.txtBirthYear};
    }

    // The last name is tested here first because CheckLastName lets a blank one pass when the
    // focus is on a gender, and choosing a gender is one way to start a search. The pending leave
    // checks come next and the gender last; each refusal returns before the next test.
    bool AcceptCriteria()
    {
        if (base::IsBlank(m_ui.txtName0->text())) {
            ui::Show(this, base::Critical("Please fill up the LastName!"));
            m_checks.MoveTo(m_ui.txtName0);
            return false;
        }
        if (!m_checks.Finish())
            return false;
        if (Sex().isEmpty()) {
            ui::Show(this, base::Critical("Please fill up the Gender!"));
            return false;
        }
        return true;
    }

    void FormatPatientGrid()
    {
        m_ui.grdPatient->Clear();
        m_ui.grdPatient->SetEmptyText(HowToSearch);
        m_ui.vkCommand2->setEnabled(false);
    }

    void Search()
    {
        // Emptied before the criteria are tested, so that refused criteria do not leave the rows
        // of an earlier search on show.
        FormatPatientGrid();
        if (!AcceptCriteria())
            return;
        const db::Rows persons = FindPersons();
        m_hasFoundRecords = !persons.IsEmpty();
        m_ui.grdPatient->SetRows(persons);
        m_ui.grdPatient->SetEmptyText("Nobody matches the search. Press Patient to register a new person.");
        m_ui.grdPatient->SetCurrentPosition(0);
        // A new person can be taken after a completed search whether or not it found anybody;
        // TakeNewPerson asks for confirmation when it did.
        m_ui.vkCommand1_3->setEnabled(true);
        m_ui.vkCommand2->setEnabled(m_hasFoundRecords);
        m_ui.grdPatient->setEnabled(m_hasFoundRecords);
        m_checks.MoveTo(m_ui.grdPatient);
    }

    db::Rows FindPersons()
    {
        m_ui.Animation1->show();
        // The guard hides the animation on the way out of the function, also when the query
        // throws. The repaint draws it at once, because the query holds up the event loop that
        // would otherwise do so.
        const auto rest = qScopeGuard([this] { m_ui.Animation1->hide(); });
        m_ui.Animation1->repaint();
        return m_master.Search(Name(), Sex(),
                               base::BuildDateString(m_ui.txtBirthYear->text(), m_ui.cboBirthMonth->currentText(),
                                                     m_ui.cboBirthDay->currentText()));
    }

    void TakeNewPerson()
    {
        const base::Notice question = base::Exclamation(
            "There is at least one record that matches your search criteria.\n"
            "You can choose to use that registration by double-click on the person's name on the list.\n"
            "Are you sure you want to create a new hospital no. instead?",
            "Verification");
        // The criteria are tested again because the name may have been changed since the search.
        // The question follows only if they pass and the last search found somebody.
        if (!AcceptCriteria() || (m_hasFoundRecords && !ui::Confirm(this, question, ui::Answers::YesNoCancel)))
            return;
        m_chosen = Request{.How = Mode::NewPerson, .Name = Name(), .Sex = Sex()};
        accept();
    }

    // A picked row passes its tests in order: it must carry a hospital number, the person must not
    // be recorded as deceased, and no visit may be open. An unpaid bill does not stop the pick;
    // TakeKnownPerson notes it for later.
    void Pick()
    {
        const auto row = m_ui.grdPatient->CurrentRow();
        if (!row || base::IsBlank(row->Text(HospNumColumn)))
            return ui::Show(this, {"You must choose a name from the list", "Notification"});

        const QString hospNum = row->Text(HospNumColumn);
        const PersonName name{row->Text(LastNameColumn), row->Text(FirstNameColumn), row->Text(MiddleNameColumn)};
        if (m_master.IsPatientDeceased(hospNum)) {
            ShowDeceasedNotice(this, name);
            FormatPatientGrid();
            return m_checks.MoveTo(m_ui.txtName0); // the emptied grid has nothing more to choose from
        }
        if (m_master.HasOpenVisit(hospNum))
            return ui::Show(this,
                            base::Question("This patient is already register please verify at the list of patient ",
                                           "Information"));
        // The list has no gender column, so the gender comes from the option buttons that the
        // search used.
        TakeKnownPerson({Mode::PickedPerson, {hospNum, {}}, name, Sex()});
    }

    void ReadCard()
    {
        const QString hospNum = m_ui.txtHospNum->text().trimmed();
        // A card supplies the number alone; the name and gender of the request stay at their
        // defaults, whatever the search boxes hold.
        if (m_master.CheckCardNumber(hospNum))
            return TakeKnownPerson({Mode::Card, {hospNum, {}}});
        ui::Show(this, base::Critical("Patient Card Does Not Exists!", "MESSAGE"));
        m_ui.txtHospNum->selectAll(); // so that the next scan replaces this one
    }

    void TakeKnownPerson(const Request& request)
    {
        m_hasUnpaidBill = m_master.HasUnpaidBill(request.Patient.HospNum);
        m_chosen = request;
        accept();
    }

    void AskForRecords()
    {
        // Without a current row the button does nothing and the dialog stays open. Otherwise
        // m_chosen remains empty, so the caller shows the records and has no request.
        if (const auto row = m_ui.grdPatient->CurrentRow()) {
            m_recordsWantedOf = row->Text(HospNumColumn);
            accept();
        }
    }

    Ui::frmMasterSearch m_ui;
    db::Connection& m_db;
    PatientMaster m_master;
    LeaveChecks m_checks;
    bool m_hasFoundRecords = false;
    std::optional<Request> m_chosen;
    bool m_hasUnpaidBill = false;
    std::optional<QString> m_recordsWantedOf;
};

} // namespace

std::optional<Request> SearchPatientMaster(QWidget* parent, core::Session& session)
{
    frmMasterSearch search(parent, session.Db());
    search.exec();
    // A wish for records leaves no chosen person, so this path ends by returning nothing.
    if (const auto& hospNum = search.RecordsWantedOf())
        ShowPreviousRecords(parent, PatientMaster(session.Db()), *hospNum);

    std::optional<Request> request = search.Chosen();
    if (request && search.HasUnpaidBill()) {
        // A refusal here drops the whole request. The flag set below is what
        // frmRegistration::StartAnother reads to decide whether to look for the person's current
        // visit.
        if (!AllowDespiteBalance(parent, session, request->Patient.HospNum))
            return std::nullopt;
        request->IsBalanceAccepted = true;
    }
    return request;
}

} // namespace registration
