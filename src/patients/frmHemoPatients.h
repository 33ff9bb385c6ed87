// The list of registered patients, which fills the main window all day, and the four commands beside it.
#pragma once

#include "core/Navigator.h"
#include "core/Session.h"
#include "patients/PatientStore.h"

#include <QTimer>
#include <QWidget>

#include <memory>

namespace patients {
namespace Ui {
class frmHemoPatients;
}

// The commands act on the patient in the main window's box. The highlighted row is always that patient's, or none.
class frmHemoPatients : public QWidget
{
public:
    frmHemoPatients(core::Session& session, core::Navigator& navigator, QWidget* parent);
    ~frmHemoPatients() override;

    // By what the boxes hold.
    void Search();
    // Lists everyone, whatever the boxes hold.
    void RefreshPatientList() { Load({}); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetUpList();
    void Load(const Criteria& criteria);
    void SearchWhenIdle();
    void DropUnregisteredBoxPatient();
    void Select(const db::Row& row);
    void HighlightBoxPatient();
    void ShowRecordNumber();
    void PopUpDataEntries(const QModelIndex& cell, QPoint inList);

    // Reads the user's rights afresh, and shows the commands by them.
    core::Rights ApplyListRights();
    void EditRegistration();
    void Revoke();
    void Discharge();
    void OpenReceivables();

    std::unique_ptr<Ui::frmHemoPatients> m_ui;
    core::Session& m_session;
    core::Navigator& m_navigator;
    PatientStore m_store;
    QTimer m_nextSearch;
};

} // namespace patients
