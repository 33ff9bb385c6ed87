/*
 * Runs one dialog form for whichever department's profile it is given, and gathers the user's
 * ticks into a PickerChange instead of touching the orders. PickerOf finds the profile for a
 * department code; PickExams fills the list, ticks what the orders model already holds, then lets
 * the toggle handler edit the change while the dialog runs. Order rows and list items are matched
 * by the profile's list name together with the entry's text, so both must stay the same between
 * calls.
 */
#include "requests/ExamPicker.h"

#include "core/Prompts.h"
#include "core/Session.h"
#include "requests/ExamList.h"
#include "requests/ExamStore.h"
#include "requests/frmRemarks.h"
#include "ui/Dialog.h"
#include "ui/Guard.h"
#include "ui_ExamPicker.h"

namespace requests {

// The table is a function-local static, so the pointers that PickerOf hands out stay valid until
// the program ends.
const std::vector<PickerProfile>& PickerProfiles()
{
    // Only the nuclear medicine profile sets the last field; the others keep its default of false
    // and ask for remarks without specimens.
    static const std::vector<PickerProfile> profiles{
        {"frmPTFile", "PTExaminations", "PT", "lstListPT", view::PT},
        {"frmCTfile", "CT Scan Examinations", "CT", "lstListCT", view::CT},
        {"frmRTfile", "Pulmonary Examinations", "PA", "lstListRTS", view::RTS},
        {"frmAudio", "Audiometry Examinations", "AU", "lstListAudio", view::Audio},
        {"frmNuclear", "Nuclear Medicine Examinations", "NU", "lstListNuclear", view::Nuclear, true},
        {"frmHeart", "Heart Station Examinations", "HS", "lstListHS", view::HS},
    };
    return profiles;
}

// The code must match exactly, without trimming: "PT" finds its profile, while "PT " or "LB" gives
// null, which the caller has to check for.
const PickerProfile* PickerOf(const QString& department)
{
    for (const PickerProfile& profile : PickerProfiles()) {
        if (profile.Department == department)
            return &profile;
    }
    return nullptr;
}

PickerChange PickExams(QWidget* parent, core::Session& session, const PickerProfile& profile,
                       const PickerContext& context, const OrdersModel& orders)
{
    db::Connection& db = session.Db();
    ui::Dialog dialog(parent);
    Ui::ExamPicker form;
    form.setupUi(&dialog);
    // One form for every department's picker, named as the department's.
    dialog.setObjectName(profile.Name);
    dialog.setWindowTitle(profile.Caption);
    ExamList* list = form.lstExams;
    list->setObjectName(profile.List);
    ui::OnClick(form.cmdExit, [&] { dialog.accept(); });

    // False lists the exams whether or not they are marked as common.
    list->Fill(*context.Exams, profile.Department, false);
    PickerChange change;
    const auto isOrdered = [&](const QString& text) {
        return orders.FindEntry(profile.List, text) >= 0 ||
               std::any_of(change.Added.begin(), change.Added.end(),
                           [&](const OrderRow& row) { return row.String == text; });
    };
    for (int i = 0; i < list->count(); ++i) {
        // This list shows each entry's full line, so an item's text can be compared directly with
        // the String of an order row.
        if (orders.FindEntry(profile.List, list->item(i)->text()) >= 0) {
            // These ticks restore what is already ordered and are not the user's choice, so the
            // list's signals are held back while each one is set.
            const QSignalBlocker quiet(list);
            list->item(i)->setCheckState(Qt::Checked);
        }
    }

    ui::Connect(list, &ExamList::Toggled, &dialog, [&](const Exam& exam, const QString& text, bool isChecked) {
        if (!isChecked) {
            std::erase_if(change.Added, [&](const OrderRow& row) { return row.String == text; });
            change.Removed.push_back(text);
            return;
        }
        const core::ExamRequest request{context.IdNum, exam.Code.trimmed(), profile.Department};
        // A true answer from either prompt takes the tick back and adds no row; the second
        // question is not asked when the first has already stopped the order.
        if (core::ConfirmPendingExam(&dialog, db, request) || core::ConfirmExamPostedToday(&dialog, db, request)) {
            list->Uncheck(text);
            return;
        }
        if (std::erase(change.Removed, text) > 0 || isOrdered(text))
            return;
        // RemarksExamID is dereferenced only for a profile that asks for specimens, so only there
        // must it point to a string.
        const RemarksAnswer answer =
            AskRemarks(&dialog, db, {profile.AsksSpecimen ? *context.RemarksExamID : QString(), profile.AsksSpecimen});
        const auto amount = ExamStore(db).GetExamAmount(profile.Department, context.RoomClassID, exam.Code);
        change.Added.push_back({.Dept = profile.Department,
                                .Code = exam.Code.trimmed(),
                                .Description = ListName(exam.Name).trimmed(),
                                .Amount = AmountText(amount),
                                .Stat = answer.Stat,
                                .Remarks = answer.Remarks,
                                .List = profile.List,
                                .String = text});
    });
    list->setFocus();
    if (list->count() > 0)
        list->setCurrentRow(0);
    // The result of exec is ignored: however the dialog is closed, the changes made so far are
    // returned. The handler holds references to locals of this function, which exec keeps alive by
    // blocking here.
    dialog.exec();
    return change;
}

} // namespace requests
