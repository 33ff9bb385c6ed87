// Ties a code box to the box that describes the code, through a look-up.
#pragma once

#include <QObject>

#include <functional>
#include <optional>

class QAbstractButton;
class QLineEdit;

namespace ui {

// Enter in the code box looks the code up and moves on. Typing in it empties the description, so that a description
// never stands beside another code. The field belongs to its code box.
class CodeField : public QObject
{
public:
    struct Entry
    {
        QString Code;
        QString Description;
    };
    // Settles what was typed, with a pick list if need be; nothing when the user gives up.
    using LookUp = std::function<std::optional<Entry>(const QString& typed)>;

    // The button, if there is one, opens the whole list.
    CodeField(QLineEdit* code, QLineEdit* description, LookUp lookUp, QAbstractButton* button = nullptr);

    // Looks up what the code box holds. False, with both boxes as they were, when nothing was chosen.
    bool Settle();
    // True when the description belongs to the code.
    bool IsSettled() const;

    Entry Value() const;
    void Set(const Entry& entry);

private:
    bool SettleOn(const QString& typed);

    QLineEdit* m_code;
    QLineEdit* m_description;
    LookUp m_lookUp;
};

// What Tab does.
void FocusNext(QWidget* from);

} // namespace ui
