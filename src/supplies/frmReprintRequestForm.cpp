#include "supplies/frmReprintRequestForm.h"

#include "supplies/RequestForm.h"
#include "supplies/RequestStore.h"
#include "ui/Guard.h"
#include "ui_frmReprintRequestForm.h"

namespace supplies {
namespace {

constexpr char ViewerCaption[] = "RePrint Pharmacy Request Form";

} // namespace

frmReprintRequestForm::frmReprintRequestForm(QWidget* parent, core::Session& session, const RequestProfile& profile,
                                             const QString& idNum)
    : Dialog(parent), m_ui(std::make_unique<Ui::frmReprintRequestForm>()), m_session(session), m_profile(profile)
{
    m_ui->setupUi(this);
    setWindowTitle(profile.ReprintCaption);
    ui::ListGrid& list = *m_ui->MSHFlexGrid1;
    list.SetColumns({{"Request.#", 0, 100},
                     {"RequestDate", 1, 130, ui::ListColumn::Kind::Date},
                     {"PatientName", 2, 0},
                     {"HostNum", 3, 90},
                     {"Idnum", 4, 90},
                     {"DoctorName", 5, 200}});
    list.SetEmptyText("No request form to print.");
    ui::Guard(this, [&] { list.SetRows(RequestStore(session).LoadRequests(idNum, profile.Department)); });
    const bool hasRows = list.RowCount() > 0;
    list.setEnabled(hasRows);
    m_ui->cmdRePrint->setEnabled(hasRows);
    if (hasRows)
        list.SetCurrentPosition(0);

    ui::Connect(&list, &ui::ListGrid::Chosen, this, [this] { Print(); });
    ui::OnClick(m_ui->cmdRePrint, [this] { Print(); });
    ui::OnClick(m_ui->vkcmdClose, [this] { reject(); });
}

frmReprintRequestForm::~frmReprintRequestForm() = default;

void frmReprintRequestForm::Print()
{
    const auto row = m_ui->MSHFlexGrid1->CurrentRow();
    if (!row)
        return;
    PrintRequestForm(this, m_session, m_profile, row->Text(4), row->Text(0), ViewerCaption);
}

} // namespace supplies
