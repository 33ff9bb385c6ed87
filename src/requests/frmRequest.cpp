/*
 * Runs a modal grid in which exams of one department are typed, and returns the finished rows to
 * the caller. The grid handles the keys and cells while ExamEntry keeps the lines and their rules;
 * when a rule needs a lookup, a question or a message, it calls back through Dialogs. The current
 * orders are only read here, so nothing changes until the caller appends the result.
 */
#include "requests/frmRequest.h"

#include "core/ItemChecks.h"
#include "core/Prompts.h"
#include "core/Session.h"
#include "hospital/clsCodeSearch.h"
#include "requests/Exam.h"
#include "requests/ExamEntry.h"
#include "ui/Dialog.h"
#include "ui/EntryGrid.h"
#include "ui/Guard.h"
#include "ui/Messages.h"
#include "ui_frmRequest.h"

#include <QLabel>
#include <QShortcut>

namespace requests {
namespace {

// Answers ExamEntry's questions for one patient and one department, with the request window as
// parent of whatever it shows. The department arrives already trimmed.
class Dialogs : public ExamEntryDialogs
{
public:
    Dialogs(QWidget* window, core::Session& session, const core::ChartPatient& patient, QString department)
        : m_window(window), m_session(session), m_patient(patient), m_department(std::move(department)),
          m_codes(window, session.Db())
    {}

    void Show(const base::Notice& notice) override { ui::Show(m_window, notice); }

    std::optional<ExamChoice> FindExam(const QString& department, const QString& typed) override
    {
        using hospital::RequestExamMode;
        // These three departments have their own exam search, which also gives a section; any
        // other goes through the service search, and its section stays unset.
        if (department == Laboratory || department == Xray || department == Ultrasound) {
            const RequestExamMode mode =
                department == Laboratory ? RequestExamMode::Laboratory
                                         : (department == Xray ? RequestExamMode::Xray : RequestExamMode::Ultrasound);
            const auto exam = m_codes.RequestExam(mode, typed);
            if (!exam)
                return std::nullopt;
            return ExamChoice{exam->ResultCode, exam->Name, exam->LabSectionID, exam->Rates};
        }
        const auto service = m_codes.Service(department, typed);
        if (!service)
            return std::nullopt;
        ExamChoice choice{service->ResultCode, service->OtherRevenue};
        // Copies as many rates as ExamChoice holds, so a service must bring at least that many.
        std::copy_n(service->Rates.begin(), choice.Rates.size(), choice.Rates.begin());
        return choice;
    }

    RemarksAnswer AskRemarks(const QString& examCode) override
    {
        // The qualifier is needed: inside the class the bare name finds this member, which hides
        // the free function.
        return requests::AskRemarks(m_window, m_session.Db(), {examCode, true});
    }

    QString OtherRateLetter() override
    {
        return core::ItemChecks(m_session.Db())
            .GetNursePatientType(m_patient.IdNum, m_patient.Type(), m_patient.RoomID);
    }

    bool IsPending(const QString& code) override
    {
        return core::ConfirmPendingExam(m_window, m_session.Db(), {m_patient.IdNum, code, m_department});
    }

    bool IsRefusedAsPostedToday(const QString& code) override
    {
        return core::ConfirmExamPostedToday(m_window, m_session.Db(), {m_patient.IdNum, code, m_department});
    }

private:
    QWidget* m_window;
    core::Session& m_session;
    core::ChartPatient m_patient;
    QString m_department;
    hospital::clsCodeSearch m_codes;
};

} // namespace

std::vector<OrderRow> EnterRequests(QWidget* parent, core::Session& session, const RequestEntry& entry,
                                    const core::ChartPatient& patient, const OrdersModel& orders)
{
    ui::Dialog dialog(parent);
    Ui::frmRequest form;
    form.setupUi(&dialog);
    dialog.setWindowTitle(entry.Caption);
    // Built before the rules, which call back into it and so must not outlive it.
    Dialogs dialogs(&dialog, session, patient, entry.Department.trimmed());
    ExamEntry rules(dialogs, entry.Department, patient.RoomClassID, orders);

    ui::EntryGrid* grid = form.mshflexEntry;
    grid->StepWithHomeAndEnd();
    // The column order has to agree with exam_column, which addresses the cells below.
    grid->SetUp({{"CODE", 90, false, 10},
                 {"DESCRIPTION", 250, false, 45},
                 {"QTY", 45, true, 1, ui::DigitKey},
                 {"AMOUNT", 80, true, 6},
                 {"SECTION", 80, false, 3},
                 {"STAT", 50, false, 1},
                 {"REMARKS", 200, false, 100},
                 // An unheaded column after the remarks, which nothing fills.
                 {"", 100}},
                rules);
    QLabel* hint = form.lblMessage;
    // Set once by hand; from here on LinesChanged keeps it current.
    hint->setText(rules.Help());

    QObject::connect(grid, &ui::EntryGrid::LinesChanged, hint, [&] { hint->setText(rules.Help()); });
    ui::OnClick(form.cmdOption2, [&] {
        // Whatever the answer, the typing goes on in the grid: a next Enter on the button would delete again.
        const int row = grid->CurrentCell().Row;
        if (!rules.IsQualified(row)) {
            ui::Show(&dialog, base::Information("Row cannot be deleted because there are no entries yet.", "MESSAGE"));
            return grid->setFocus();
        }
        if (ui::Confirm(&dialog, base::Question("Are you sure to delete the request?", "MESSAGE"))) {
            rules.DeleteRow(row);
            // The cursor stays on the same row number unless that is now past the end: if deleting
            // row 4 leaves rows 0 to 3, min(4, 3) puts it on 3.
            grid->Reload({std::min(row, rules.RowCount() - 1), exam_column::Code});
        }
        grid->setFocus();
    });
    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), &dialog);
    // F3 deletes at once, without the question the button asks.
    ui::Connect(f3, &QShortcut::activated, &dialog, [&] {
        rules.DeleteRow(grid->CurrentCell().Row);
        // The editor and the current cell go together to the last row's code.
        grid->Reload({rules.RowCount() - 1, exam_column::Code});
        grid->setFocus();
    });
    // Filled only by the accepting button, so any other way out returns an empty list.
    std::vector<OrderRow> accepted;
    ui::OnClick(form.cmdOption0, [&] {
        // Text still in the editor has to reach the rules before Accepted() reads them; if it is
        // not taken, the dialog stays open.
        if (!grid->TakeTyped())
            return;
        accepted = rules.Accepted();
        dialog.accept();
    });
    ui::OnClick(form.cmdOption1, [&] { dialog.reject(); });
    grid->setFocus();
    dialog.exec();
    return accepted;
}

} // namespace requests
