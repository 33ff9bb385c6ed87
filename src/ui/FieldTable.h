// Says once which control shows each field of a record; that one table then loads, saves and clears the form.
#pragma once

#include "db/Record.h"

#include <functional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace ui {

// The kind of a field follows from its control. Texts go both ways unchanged.
struct Field
{
    struct Option
    {
        QString Value;
        QAbstractButton* Button;
    };

    Field(QString name, QLineEdit* box);
    Field(QString name, QPlainTextEdit* box);
    // An editable list, whose text need not be one of its entries.
    Field(QString name, QComboBox* list);
    // "1" or "0". Any number but zero ticks it.
    Field(QString name, QCheckBox* flag);
    // A text that counts only while its guard, listed before it, is ticked. Otherwise the record keeps what it held.
    Field(QString name, QLineEdit* box, const QCheckBox* guard);
    // The value of the chosen option; empty when none is chosen.
    Field(QString name, const std::vector<Option>& options);
    // Any other kind.
    Field(QString name, std::function<void(const QString&)> show, std::function<void(QString&)> take);

    QString Name;
    std::function<void(const QString&)> Show;
    std::function<void(QString&)> Take;
};

class FieldTable
{
public:
    FieldTable() = default;
    FieldTable(std::initializer_list<Field> fields) : m_fields(fields) {}

    void Add(const std::vector<Field>& fields);

    void Load(const db::Record& record) const;
    // Fields of the record that the table does not name stay as they are.
    void Save(db::Record& record) const;
    void Clear() const;

private:
    std::vector<Field> m_fields;
};

} // namespace ui
