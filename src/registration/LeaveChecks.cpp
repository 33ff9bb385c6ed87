/*
 * Runs a box's check when the user leaves it and steers the focus by the verdict. Enter and Tab
 * run the check at once, while any other departure queues it for the event loop. The busy flag
 * keeps focus changes made here from starting further checks, and m_left remembers a box whose
 * check is still due.
 */
#include "registration/LeaveChecks.h"

#include "ui/Controls.h"
#include "ui/Guard.h"

#include <QScopedValueRollback>
#include <QTimer>

namespace registration {

void LeaveChecks::Add(QLineEdit* box, Check check)
{
    m_checks[box] = std::move(check);
    m_boxes << box;
    ui::OnEnter(box, [this, box] { Enter(box); });
    ui::OnKey(box, Qt::Key_Tab, [this, box] {
        const Verdict verdict = Run(box);
        const QScopedValueRollback busy(m_isBusy, true);
        if (verdict.Next && verdict.Next->isVisible() && verdict.Next->isEnabled())
            MoveTo(verdict.Next);
        else
            ui::FocusNext(box);
    });
    ui::OnLeave(box, [this, box] {
        if (m_isBusy)
            return;
        // A dialog must not open in the middle of the mouse click that takes the focus.
        m_left = box;
        QTimer::singleShot(0, this, [this, box] {
            // Skipped if the check has run meanwhile, since Run clears m_left, or if another box
            // was left later.
            if (m_left == box && box->window()->isVisible())
                ui::Guard(box, [&] { Leave(box); });
        });
    });
}

void LeaveChecks::Enter(QLineEdit* box)
{
    MoveTo(Run(box).Next);
}

bool LeaveChecks::Finish()
{
    return m_isBusy || std::all_of(m_boxes.begin(), m_boxes.end(), [this](QLineEdit* box) {
               return !(box == m_left || box->isModified()) || Leave(box);
           });
}

void LeaveChecks::MoveTo(QWidget* control)
{
    const QScopedValueRollback busy(m_isBusy, true);
    if (control && control->isVisible() && control->isEnabled())
        control->setFocus(Qt::TabFocusReason);
}

Verdict LeaveChecks::Run(QLineEdit* box)
{
    const QScopedValueRollback busy(m_isBusy, true);
    m_left = nullptr;
    // A box that was not added makes at() throw.
    const Verdict verdict = m_checks.at(box)();
    // A held box stays marked as modified, so Finish checks it again.
    box->setModified(verdict.Next == box);
    return verdict;
}

bool LeaveChecks::Leave(QLineEdit* box)
{
    const Verdict verdict = Run(box);
    if (!verdict.IsAccepted)
        MoveTo(verdict.Next);
    // A refused box whose verdict points elsewhere does not stop Finish.
    return verdict.Next != box;
}

} // namespace registration
