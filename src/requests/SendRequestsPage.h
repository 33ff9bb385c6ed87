// The chart's "Send Requests" tab: the short exam lists, the other departments, the orders waiting to be sent,
// the save that sends them, and the buttons to the windows of other units.
#pragma once

#include "core/ChartPage.h"
#include "db/Rows.h"
#include "requests/OrderRow.h"

#include <map>
#include <memory>

namespace core {
class Navigator;
class Session;
} // namespace core

namespace requests {

namespace Ui {
class SendRequestsPage;
}

class ExamList;
struct Exam;
struct ExamFamily;
struct OrderRefusal;

class SendRequestsPage : public core::ChartPage
{
    Q_OBJECT

public:
    SendRequestsPage(QWidget* parent, core::Session& session, core::Navigator& navigator,
                     const core::ChartPatient& patient);
    ~SendRequestsPage() override;

    void PatientLoaded(const core::ChartPatient& patient) override;

    const OrdersModel& Orders() const { return m_orders; }

private:
    void SetUp();
    const db::Rows& View(const char* view);
    void ExamToggled(ExamList& list, const ExamFamily& family, const Exam& exam, const QString& text, bool isChecked);
    void DepartmentToggled(const QString& text, bool isChecked);
    void RemoveCurrentOrder();
    void Save();
    void OpenSearch(const QString& department, const QString& caption);
    void KeepFocusOnPage();

    void Say(const OrderRefusal& refusal);

    std::unique_ptr<Ui::SendRequestsPage> m_ui;
    core::Session& m_session;
    core::Navigator& m_navigator;
    core::ChartPatient m_patient;
    OrdersModel m_orders;
    QString m_remarksExamID;
    // The exam views, each read once for the chart, when first wanted: they are master files. A picker's list is read
    // when its picker first opens, since nothing shows it before.
    std::map<QString, db::Rows> m_views;
};

} // namespace requests
