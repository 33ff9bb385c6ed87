// The last-name, hospital-number and admission-number boxes that stand beside each patient list.
#pragma once

#include "patients/PatientStore.h"

#include <QWidget>

#include <array>
#include <memory>

class QLineEdit;
namespace ui {
class ListGrid;
}

namespace patients {
namespace Ui {
class SearchBoxes;
}

class SearchBoxes : public QWidget
{
    Q_OBJECT

public:
    explicit SearchBoxes(QWidget* parent);
    ~SearchBoxes() override;

    Criteria Typed() const;
    void Clear();
    QLineEdit* LastNameBox() const { return m_boxes.front(); }
    // The registered list words it without the colon.
    void SetLastNameCaption(const QString& caption);

    // Entering a box then empties the other two.
    void UseOneAtATime();
    // Down in a box then goes to the list, and to its first row if none is current.
    void LeadTo(ui::ListGrid* list);

signals:
    void EnterPressed();
    void Changed();

private:
    std::unique_ptr<Ui::SearchBoxes> m_ui;
    std::array<QLineEdit*, 3> m_boxes{};
};

} // namespace patients
