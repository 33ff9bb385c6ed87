// The searching window: the hospital's patients of one type, from which registration starts.
#pragma once

#include "core/Navigator.h"
#include "core/Session.h"
#include "patients/PatientStore.h"

#include <QWidget>

#include <memory>

namespace patients {
namespace Ui {
class frmSearchPatient;
}

class frmSearchPatient : public QWidget
{
public:
    frmSearchPatient(core::Session& session, core::Navigator& navigator, QWidget* parent);
    ~frmSearchPatient() override;

    // Before each opening: empties the boxes and lists the in-patients.
    void StartAfresh();

private:
    void SetUpList();
    core::PatientType ChosenType() const;
    void SearchCurrentPatients();
    void Select(const db::Row& row);
    void Register();

    std::unique_ptr<Ui::frmSearchPatient> m_ui;
    core::Session& m_session;
    core::Navigator& m_navigator;
    PatientStore m_store;
    core::PatientType m_listedType = core::PatientType::In; // of the search that filled the list
};

} // namespace patients
