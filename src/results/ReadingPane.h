// One tab of readings: the list of examinations, and the details and interpretation of the one chosen.
#pragma once

#include "results/ReadingProfiles.h"
#include "ui/Guard.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace results {

namespace Ui {
class ReadingPane;
}

struct PaneActions
{
    ui::Handler Refresh;
    ui::Handler Exit;
    ui::Handler Print = {}; // only on a tab that prints
};

class ReadingPane : public QWidget
{
public:
    ReadingPane(QWidget* parent, const ReadingProfile& profile, PaneActions actions);
    ~ReadingPane() override;

    const ReadingProfile& Profile() const { return m_profile; }

    void Load(const db::Rows& records);
    // The details of the chosen examination, but the films, which nothing fills.
    void EmptyDetails();
    // The examination chosen, or else the first of the list.
    std::optional<db::Row> CurrentRow() const;

private:
    void ShowReading(const db::Row& reading);
    QLabel* Value(Detail detail) const { return m_values[static_cast<size_t>(detail)]; }

    std::unique_ptr<Ui::ReadingPane> m_ui;
    const ReadingProfile& m_profile;
    std::array<QLabel*, DetailCount> m_values;
};

} // namespace results
