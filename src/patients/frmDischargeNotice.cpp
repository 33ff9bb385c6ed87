/*
 * Lists the discharge notices, opens the clearance window for the one picked, and reminds the user
 * of those still open. The list runs as a modal dialog that yields an admission number or nothing,
 * and the command passes that number on.
 */
#include "patients/frmDischargeNotice.h"

#include "patients/Assistant.h"
#include "patients/NoticeStore.h"
#include "patients/frmClearPatient.h"
#include "ui/Dialog.h"
#include "ui/Guard.h"
#include "ui/Look.h"
#include "ui/WaitCursor.h"
#include "ui_frmDischargeNotice.h"

namespace patients {
namespace {

constexpr int LegendSize = 16;

// The admission number of the notice picked.
std::optional<QString> PickNotice(QWidget* parent, const NoticeStore& store)
{
    ui::Dialog dialog(parent);
    Ui::frmDischargeNotice form;
    form.setupUi(&dialog);

    const QIcon clear = ui::Icon("clear");
    const QIcon open = ui::Icon("open");
    form.imgClear->setPixmap(clear.pixmap(LegendSize));
    form.imgOpen->setPixmap(open.pixmap(LegendSize));
    form.lvwRequest->SetColumns({{"Patient", "PatientName"},
                                 {"Room", "RoomID", 70},
                                 {"Adm. #", "IdNum", 90},
                                 {"Discharge Nurse", "DischargeNurse", 170},
                                 {"Notice Time", "NoticeDate", 165}});
    // A row without a clear date gets the open icon, to agree with the legend above.
    form.lvwRequest->SetRowIcons([=](const db::Row& row) { return row.IsNull("ClearDate") ? open : clear; });
    form.lvwRequest->SetEmptyText("There is no discharge notice.");
    {
        // The inner scope ends the wait cursor before the dialog starts running.
        const ui::WaitCursor wait;
        form.lvwRequest->SetRows(store.LoadNotices());
    }
    form.lvwRequest->TakeFocus();

    std::optional<QString> idNum;
    // Without a current row nothing happens and the dialog stays open. The captures by reference
    // hold because exec() returns before the locals go.
    const auto select = [&] {
        if (const auto row = form.lvwRequest->CurrentRow()) {
            idNum = row->Text("IdNum");
            dialog.accept();
        }
    };
    ui::Connect(form.lvwRequest, &ui::ListGrid::Chosen, &dialog, select);
    ui::OnClick(form.cmdSelect, select);
    ui::OnClick(form.cmdClose, [&] { dialog.reject(); });
    dialog.exec();
    return idNum;
}

} // namespace

void RunDischargeNoticeCommand(QWidget* parent, const core::Session& session, Assistant& assistant)
{
    assistant.hide();
    const NoticeStore store(session);
    if (const auto idNum = PickNotice(parent, store))
        frmClearPatient(parent, session, *idNum).exec();
    // Counted after the clearance, so a notice cleared just now is left out. The count is also
    // made when nothing was picked.
    if (store.CountUncleared() > 0)
        assistant.Announce("You have discharge notice.");
}

} // namespace patients
