// The rehabilitation medicine results of the admission, with the long texts of the one chosen.
#pragma once

#include "db/Rows.h"

#include <QWidget>

#include <memory>

namespace results {

namespace Ui {
class RehabPane;
}

class RehabPane : public QWidget
{
public:
    explicit RehabPane(QWidget* parent);
    ~RehabPane() override;

    void Load(const db::Rows& results);

private:
    void EmptyTexts();
    void ShowResult(const db::Row& result);

    std::unique_ptr<Ui::RehabPane> m_ui;
};

} // namespace results
