/*
 * Writes a batch of orders to the database in one transaction and cancels a pending request in
 * another. Save sends the orders in turn, each under the number that the one before it was filed
 * with, and laboratory orders also leave work rows. WriteLabRequestForm turns those rows into the
 * laboratory's form before the commit. What printing needs afterwards travels in SentRequests,
 * from which LabRequestForm builds the report call without a query of its own. Work rows and form
 * rows are both kept by user, so one user id has to run through the whole save.
 */
#include "requests/RequestPoster.h"

#include "core/RequestNumbers.h"
#include "core/Session.h"
#include "core/Unit.h"
#include "core/UserLog.h"
#include "db/Transaction.h"
#include "requests/Exam.h"
#include "requests/ExamStore.h"

#include <QLocale>

namespace requests {

namespace {

// The number under which the ward's file holds the exam pending for the admission, or the empty text. Where it stands
// pending under more than one (another workstation ordered it too), the one filed last is this order's.
QString FiledRequestNumber(db::Connection& db, const QString& idNum, const OrderRow& order)
{
    // Trimmed as Save trims them when it sends the order, so that the query looks for the same
    // texts.
    const db::Arguments exam{idNum, order.Dept.trimmed(), order.Code.trimmed()};
    QStringList numbers;
    for (const db::Row& row :
         db.Query("SELECT ISNULL(RequestNum, '') AS RequestNum FROM STATION..tbNurseCommunicationFile "
                  "WHERE IDNum = ? AND RevenueID = ? AND ItemID = ? AND ISNULL(RecordStatus, '') = ''",
                  exam))
        numbers << row.Text("RequestNum");
    // Several rows under one number count as one: "12", "12" gives "12" at once, and no row gives
    // the empty text. Only differing numbers, such as "12" and "15", need the procedure below. A
    // null number was read as an empty text and counts as a number of its own.
    numbers.removeDuplicates();
    if (numbers.size() <= 1)
        return numbers.value(0, "");
    return db.Call("STATION..Client_GetFiledRequestNumber", exam).FirstOrNulls().Text("RequestNum");
}

} // namespace

QString RequestTime(const QDateTime& moment)
{
    // Twelve-hour time with leading zeros: five past two in the afternoon ends in "02:05:00 PM",
    // and midnight in "12:00:00 AM".
    return QLocale::c().toString(moment, "MM/dd/yyyy hh:mm:ss AP");
}

SentRequests RequestPoster::Save(const core::ChartPatient& patient, const std::vector<OrderRow>& orders,
                                 const QString& userId)
{
    db::Connection& db = m_session.Db();
    const auto& kidney = m_session.Kidney();
    const QString patientType = ExamStore(db).GetPatientType(patient.IdNum);

    // From here to the commit everything stands or falls together. An exception from any call in
    // between leaves the function with the transaction uncommitted.
    db::Transaction transaction(db);
    // The moment is taken once, so that every log-book line, work row and form row of this save
    // carries the same time.
    SentRequests sent{m_session.Now(),
                      kidney.AllowPrintRequestForm ? core::DrawRequestNumber(db, kidney.HemoRevenueID) : QString()};
    const QString time = RequestTime(sent.SentAt);
    // The work rows are the validated user's, as the request form reads them back.
    db.Execute("DELETE FROM STATION..tbNurse_StatRequest WHERE UserID = ?", {userId});

    core::UserLog log(m_session);
    QString requestNumber = sent.FirstRequestNumber;
    // The order of the rows matters where request forms are printed. If 100 was drawn, the first
    // order is sent under 100; if the file then holds it under 104, the second is sent under 104.
    for (const OrderRow& order : orders) {
        db::Arguments line{patient.HospNum,
                           patient.IdNum,
                           patientType,
                           order.Code.trimmed(),
                           order.Amount.trimmed(),
                           "1",
                           " ",
                           order.Section.trimmed(),
                           time,
                           order.Dept.trimmed(),
                           patient.AttendingDoctor1.Code,
                           "",
                           userId,
                           order.Remarks.trimmed(),
                           order.Description.trimmed(),
                           core::DeptCode,
                           order.Stat.trimmed(),
                           "0"};
        // The number is a nineteenth argument, passed only where the site prints request forms;
        // elsewhere the procedure is called with the eighteen above. They go by position, so a new
        // one cannot be put in between.
        if (kidney.AllowPrintRequestForm)
            line.push_back(requestNumber);
        db.Call("HEMODIALYSIS..spKidney_AppendKidneyLogBook", line);
        log.SaveAuditTrail_UserLogFile(userId, QString("Request Exam to Department for Patient : %1 ( %2 - %3 ) ")
                                                   .arg(patient.Name, order.Dept.trimmed(), order.Code.trimmed()));
        if (!kidney.AllowPrintRequestForm)
            continue;
        // The next order goes under the number that this one was filed with.
        requestNumber = FiledRequestNumber(db, patient.IdNum.trimmed(), order);
        // Only laboratory orders leave a work row. It carries the order's own urgency and the time
        // shared by the whole save.
        if (order.Dept == Laboratory)
            db.Call("STATION..sp_Nurse_SaveStatRequest", {order.Code.trimmed(), "0", order.Section.trimmed(), userId,
                                                          order.Stat.trimmed(), core::DeptCode, time});
    }
    // The form is read from the work rows just written, and is saved with them.
    sent.Form = WriteLabRequestForm(patient, userId, sent.SentAt);
    transaction.Commit();
    return sent;
}

// Opens no transaction of its own: it runs inside Save's, so a failure here undoes the orders as
// well.
std::optional<LabFormLines> RequestPoster::WriteLabRequestForm(const core::ChartPatient& patient, const QString& userId,
                                                               const QDateTime& sentAt)
{
    db::Connection& db = m_session.Db();
    const db::Rows rows =
        db.Call("STATION..sp_Nurse__GetLabStatRequest_RequestNumber", {patient.IdNum.trimmed(), userId.trimmed(), ""});
    // Leaves before the clean-up below, so a save without laboratory rows does not touch the
    // user's earlier form.
    if (rows.IsEmpty())
        return std::nullopt;

    const QString time = RequestTime(sentAt);
    // One text for all rows of this form, which ties them together as a print group. Its hour has
    // no leading zero, "2:05:00 PM" where RequestTime gives "02:05:00 PM", so the two are not
    // interchangeable.
    const QString printGroup = patient.IdNum + userId + QLocale::c().toString(sentAt, "M/d/yyyy h:mm:ss AP");
    LabFormLines form;
    // Has to run before the loop, which saves the new form's rows under the same user.
    db.Call("LABORATORY..Lab_CleanUp_tbLabRequestForm", {userId});
    for (const db::Row& row : rows) {
        const bool rowIsStat = row.Text("Stat").trimmed() == "Y";
        // One urgent row makes the whole form urgent, while each row is saved with its own
        // urgency: "", "Y", "" are saved as ROUTINE, STAT, ROUTINE, and the form says STAT. The
        // section, by contrast, is simply that of the last row.
        form.IsStat = form.IsStat || rowIsStat;
        form.LastSection = row.Text("SectionID");
        db.Call("LABORATORY..Lab_SaveRequestForm",
                {"NS", row.Text("ExamID"), row.Text("SpecimenID"), userId, form.LastSection, userId,
                 rowIsStat ? "STAT" : "ROUTINE", patient.AccountNumber.trimmed(), row.Text("RequestNum"),
                 patient.AttendingDoctor1.Code, time, userId});
        // Only this admission's rows: a request number alone may be empty or shared.
        db.Execute("UPDATE STATION..tbNurseCommunicationFile SET PrintGroup = ? "
                   "WHERE RequestNum = ? AND RevenueID = 'LB' AND IDNum = ?",
                   {printGroup, row.Text("RequestNum"), patient.IdNum});
    }
    return form;
}

std::optional<core::ReportCall> RequestPoster::LabRequestForm(const core::ChartPatient& patient,
                                                              const SentRequests& sent)
{
    if (!sent.Form)
        return std::nullopt;
    // Decides two of the values together, the accommodation and the patient's class, so that they
    // cannot contradict each other.
    const bool isOut = core::IsVisitNumber(patient.IdNum);
    const QString accommodation = isOut ? QString("OPD/HEMODIALYSIS") : patient.Accommodation;
    // The employee code is that of the session's user, who need not be the user id under which
    // Save wrote the form.
    return core::ReportCall{.How = core::Opener::OpenReport,
                            .Template = "LabRequestForm.RPT",
                            .Values = {QString(), m_session.Hospital().HospitalPhone, patient.HospNum, patient.IdNum,
                                       patient.Name, patient.Age, patient.Sex, patient.RoomID, accommodation, QString(),
                                       QString(), sent.Form->IsStat ? "STAT" : "ROUTINE", QString(), QString(),
                                       patient.AttendingDoctor1.Name, isOut ? "Out-Patient" : "In-Patient",
                                       m_session.User().EmployeeCode, sent.Form->LastSection},
                            .Caption = "LABORATORY REQUEST FORM"};
}

void RequestPoster::Cancel(const core::ChartPatient& patient, const PendingRequest& request, const QString& userId)
{
    db::Connection& db = m_session.Db();
    db::Transaction transaction(db);
    // The request is named by its code, department and time, and the time is passed on exactly as
    // the list showed it; only the moment of cancelling is formatted here.
    db.Call("STATION..Nurse_UpdateNurseLogBook", {patient.HospNum, patient.IdNum, request.Code, request.Dept,
                                                  request.RequestedAt, " ", RequestTime(m_session.Now()), userId});
    // Inside the transaction, so a failed audit line also takes back the cancellation. One site
    // gets no such line.
    if (m_session.Hospital().ClientName != "ZELQA")
        core::UserLog(m_session).SaveAuditTrail_UserLogFile(
            userId,
            QString("Cancel Requested Exam for Patient : %1 ( %2 ) ").arg(patient.Name, request.ResultBy.trimmed()));
    transaction.Commit();
}

} // namespace requests
