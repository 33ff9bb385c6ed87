/*
 * Turns each supported control into a pair of closures, one that shows a text and one that takes
 * it back, so that the table can treat every kind of control alike. Loading and clearing run the
 * first closure, saving runs the second, in the order in which the fields were added. The closures
 * hold bare pointers, so the controls must live as long as the table is used.
 */
#include "ui/FieldTable.h"

#include "base/Numbers.h"
#include "ui/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace ui {

Field::Field(QString name, std::function<void(const QString&)> show, std::function<void(QString&)> take)
    : Name(std::move(name)), Show(std::move(show)), Take(std::move(take))
{}

Field::Field(QString name, QLineEdit* box) : Name(std::move(name))
{
    Show = [box](const QString& text) { ShowText(box, text); };
    Take = [box](QString& text) { text = box->text(); };
}

Field::Field(QString name, QPlainTextEdit* box) : Name(std::move(name))
{
    Show = [box](const QString& text) { box->setPlainText(text); };
    Take = [box](QString& text) { text = box->toPlainText(); };
}

Field::Field(QString name, QComboBox* list) : Name(std::move(name))
{
    Show = [list](const QString& text) {
        // A text that is not listed gives index -1, which empties the box; the edit text must come
        // after it, or the index would wipe it.
        list->setCurrentIndex(list->findText(text));
        list->setEditText(text);
    };
    Take = [list](QString& text) { text = list->currentText(); };
}

Field::Field(QString name, QCheckBox* flag) : Name(std::move(name))
{
    Show = [flag](const QString& text) { flag->setChecked(base::LeadingNumber(text) != 0); };
    Take = [flag](QString& text) { text = flag->isChecked() ? "1" : "0"; };
}

Field::Field(QString name, QLineEdit* box, const QCheckBox* guard) : Name(std::move(name))
{
    // Reads the guard's state at this moment, so Load must have set the guard already: listed
    // later, it would still show the previous record's tick.
    Show = [box, guard](const QString& text) { ShowText(box, guard->isChecked() ? text : QString()); };
    Take = [box, guard](QString& text) {
        if (guard->isChecked())
            text = box->text();
    };
}

Field::Field(QString name, const std::vector<Option>& options) : Name(std::move(name))
{
    Show = [options](const QString& text) {
        // Every button is told its state, so the one chosen before is released. An option whose
        // Value is empty matches when the form is cleared.
        for (const auto& [value, button] : options)
            SetOption(button, value == text);
    };
    Take = [options](QString& text) {
        const auto chosen =
            std::ranges::find_if(options, [](const Option& option) { return option.Button->isChecked(); });
        text = chosen == options.end() ? QString() : chosen->Value;
    };
}

void FieldTable::Add(const std::vector<Field>& fields)
{
    m_fields.insert(m_fields.end(), fields.begin(), fields.end());
}

void FieldTable::Load(const db::Record& record) const
{
    for (const Field& field : m_fields)
        field.Show(record[field.Name]);
}

void FieldTable::Save(db::Record& record) const
{
    for (const Field& field : m_fields)
        field.Take(record[field.Name]);
}

void FieldTable::Clear() const
{
    for (const Field& field : m_fields)
        field.Show({});
}

} // namespace ui
