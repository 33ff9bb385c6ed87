// The checks that a window's boxes run when the user moves on from them.
#pragma once

#include <QLineEdit>

#include <functional>
#include <map>

namespace registration {

struct Verdict
{
    bool IsAccepted = true;
    // Where the focus goes; the box itself holds it. An accepted box sends it on only after Enter or Tab.
    QWidget* Next = nullptr;
};

// A button that must work in spite of a refused box, such as Close, takes no focus from a click.
class LeaveChecks : public QObject
{
public:
    using Check = std::function<Verdict()>;

    // The check runs on Enter, on Tab, and when the focus goes to another control in any other way.
    void Add(QLineEdit* box, Check check);
    // Does what Enter in the box does.
    void Enter(QLineEdit* box);

    // An access key presses a button without leaving the box, so its command first checks what is still unchecked.
    // False when a box holds the focus.
    bool Finish();

    // Moves the focus without a check. A control that is out of reach is left alone.
    void MoveTo(QWidget* control);

private:
    Verdict Run(QLineEdit* box);
    bool Leave(QLineEdit* box);

    std::map<QLineEdit*, Check> m_checks;
    QList<QLineEdit*> m_boxes; // in the order added
    QLineEdit* m_left = nullptr;
    bool m_isBusy = false;
};

} // namespace registration
