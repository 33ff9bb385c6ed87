/*
 * Acts as one workstation on a shared database file: it reports that it is ready, waits for input,
 * then alternates between posting a charge slip and one other kind of work. The patient from
 * RegisterSomebody goes into each step, and the number from PostSlip goes on to the return of the
 * slip's gauze. Results leave through Say as lines on standard output. A refusal or a database
 * failure travels as an exception to RunWorkstation, which ends the run with exit code 1.
 */
#include "support/Workstation.h"

#include "assessment/AssessmentPoster.h"
#include "charging/ChargePoster.h"
#include "db/embedded/EmbeddedConnection.h"
#include "registration/RegistrationLoader.h"
#include "registration/RegistrationStore.h"
#include "requests/RequestPoster.h"
#include "supplies/RequestStore.h"
#include "supplies/ReturnStore.h"

#include <QThread>
#include <QUuid>

#include <iostream>

namespace test {
namespace {

// The flush hands each line over at once. Without it, output to a pipe would wait in the buffer,
// and a program waiting for "ready" would not see it.
void Say(const QStringList& words)
{
    std::cout << words.join(' ').toStdString() + '\n' << std::flush;
}

core::Patient RegisterSomebody(core::Session& session)
{
    using namespace registration;
    // A new UUID as 32 hexadecimal digits serves as the last name, so the query below finds this
    // patient alone while other workstations register theirs.
    const QString name = QUuid::createUuid().toString(QUuid::Id128);
    const Registration person = RegistrationLoader(session.Db()).Load({.Name = {name, "ANA"}, .Sex = "F"});
    if (const auto refusal = RegistrationStore(session).SaveRegistration(person, person.Shown, "1001"))
        throw base::Error(refusal->Text);

    // The numbers are read back by name, and the inner join gives a row only when the person is in
    // both tables. The columns are taken by position below, so the SELECT must keep its order.
    const db::Rows found = session.Db().Query("SELECT h.HospNum, h.IdNum, h.HemoNum FROM HEMODIALYSIS..tbHemoMaster h "
                                              "JOIN PATIENT_DATA..tbMaster m ON m.HospNum = h.HospNum "
                                              "WHERE m.LastName = ?",
                                              {name});
    const db::Row numbers = found.FirstOrNulls();
    Say({"patient", numbers.Text(0), numbers.Text(1), numbers.Text(2)});
    return {numbers.Text(0), numbers.Text(1), name, core::PatientType::Out};
}

QString PostSlip(const core::Session& session, const core::Patient& patient)
{
    // The quantity is one in each line, so a single price fills both of the last two fields.
    const auto line = [](const char* department, const char* item, const char* price) {
        return charging::ChargeLine{department, item, "ITEM", "", "1", price, price};
    };
    charging::ChargeSlip slip{patient, {"101", "DR. ALMEDA"}};
    // 2500 + 350 + 12.50 makes the 2,862.50 that the header promises. ReturnSupplies gives back
    // item 00123 at 12.50, so the two must change together.
    slip.Lines.Append({line("HD", "101", "2500"), line("LB", "301", "350"), line("KU", "00123", "12.50")});
    // A post that yields no number is reported as "none" and the run goes on.
    const QString number = charging::ChargePoster(session).Post(slip, "1001").value_or("none");
    Say({"slip", number, patient.IdNum});
    return number;
}

// A late charge, as the receivable entry saves it: under the unit's slip numbers, told to the billing.
void PostReceivable(core::Session& session, const core::Patient& patient, const QString&)
{
    charging::ChargeSlip slip{patient, {"101", "DR. ALMEDA"}};
    slip.Lines.Append({charging::ChargeLine{"LB", "301", "ITEM", "", "1", "350", "350"}});
    // Save hands back a refusal instead of a plain number, so the refusal is turned into an
    // exception before the slip is reported.
    const charging::SaveOutcome saved = charging::ChargePoster(session, charging::ReceivableProfile)
                                            .Save(slip, "1001", {.Remark = "Click Save Button On Charge-Entry;"});
    if (saved.Refusal)
        throw base::Error(saved.Refusal->Text);
    Say({"slip", saved.Slip.value_or("none"), patient.IdNum});
}

void SaveAssessment(core::Session& session, const core::Patient& patient, const QString&)
{
    const auto line = [](const char* department, const char* code, const char* quantity, const char* amount) {
        return assessment::AssessmentLine{
            .Department = department, .Code = code, .Quantity = quantity, .Amount = amount};
    };
    // The amount is for the whole line: 350 for one test and 700 for two of the service, 1,050
    // together.
    const assessment::Assessment cash{.Patient = patient,
                                      .RequestingDoctor = {"101", "DR. ALMEDA"},
                                      .Lines = {line("LB", "301", "1", "350"), line("KS", "202", "2", "700")},
                                      .Remarks = "walk-in"};
    const QString number = assessment::AssessmentPoster(session).Save(cash, "1001", assessment::Finish::ShowNumber);
    Say({"assessment", number, patient.IdNum});
}

// Types a request's lines as the entry window does; any refusal or question ends the workstation's run.
class TypedRequest final : public supplies::RequestDialogs
{
public:
    void Show(const base::Notice& notice) override { throw base::Error(notice.Text); }
    bool Confirm(const base::Notice& question) override { throw base::Error(question.Text); }
    std::optional<QString> PickItem(const QString&, const QString& typed) override
    {
        throw base::Error("No item " + typed);
    }
    // Unlike the other dialogs this one answers, with no dosage, so that the entry can go on.
    std::optional<hospital::DosageRecord> FindDosage(const QString&) override { return std::nullopt; }
};

void RequestSupplies(core::Session& session, const core::Patient& patient, const QString&)
{
    using namespace supplies::request_column;
    const core::ChartPatient chart{
        .IdNum = patient.IdNum, .HospNum = patient.HospNum, .RoomID = "OPD", .RoomClassID = "A"};
    // Declared before the lines that are given it, so that it outlives them.
    TypedRequest dialogs;
    supplies::RequestLines lines(session, supplies::ProfileOf(supplies::RequestKind::CentralSupply), chart, dialogs);
    for (const auto& [row, code] : {std::pair{0, "8001"}, {1, "8002"}}) {
        // The code goes in first, so that the row has its item before its quantity and remarks. A
        // notice or question raised by a value throws out of Enter, and nothing is saved.
        lines.Enter({row, Code}, code);
        lines.Enter({row, Quantity}, "1");
        lines.Enter({row, Remarks}, "");
    }
    Say({"request", supplies::RequestStore(session).Save(chart, lines, "1001"), patient.IdNum});
}

// Gives back the gauze of a slip as a credit-memo request to the supply room.
void ReturnSupplies(core::Session& session, const core::Patient& patient, const QString& slip)
{
    supplies::ReturnStore store(session.Db(), supplies::RequestKind::CentralSupply, patient.IdNum);
    // The store gets a full grid of rows, as many as ReturnRowCount, with only the first filled
    // in.
    std::vector<supplies::ReturnRow> rows(supplies::ReturnRowCount);
    rows[0] = {.ChargeSlip = slip,
               .Code = "00123",
               .Description = "STERILE GAUZE 4 X 4",
               .QtyIssued = "1",
               .QtyReturned = "1",
               .Amount = "12.50"};
    const auto memo = store.Send({patient.HospNum, patient.IdNum}, rows, {"1001", "soiled"}).CreditMemo;
    Say({"return", memo.value_or("none"), patient.IdNum});
}

// A laboratory test and an x-ray sent from the chart's request tab, under one request number.
void RequestExams(core::Session& session, const core::Patient& patient, const QString&)
{
    const core::ChartPatient chart{
        .IdNum = patient.IdNum, .HospNum = patient.HospNum, .RoomID = "OPD", .RoomClassID = "A"};
    const std::vector<requests::OrderRow> orders{
        {.Dept = "LB", .Code = "301", .Description = "COMPLETE BLOOD COUNT", .Amount = "350", .Section = "H"},
        {.Dept = "XR", .Code = "401", .Description = "CHEST PA", .Amount = "600", .Stat = "1"}};
    // Both orders go in one call to Save, and the first request number stands for them in the
    // report.
    Say({"request", requests::RequestPoster(session).Save(chart, orders, "1001").FirstRequestNumber, patient.IdNum});
}

// Given the patient and the slip just posted for them.
using Work = void (*)(core::Session&, const core::Patient&, const QString& slip);
// The turn number picks the entry: turn 7 gives 7 % 5 = 2, RequestSupplies. The functions share
// one signature, and only ReturnSupplies uses the slip.
constexpr Work OtherWork[] = {PostReceivable, SaveAssessment, RequestSupplies, RequestExams, ReturnSupplies};
// The loop takes its remainder by the header's constant, so a kind added here without raising it
// would not compile.
static_assert(std::size(OtherWork) == OtherWorkKinds);

} // namespace

int RunWorkstation(const QString& path)
{
    try {
        // Opened inside the try block, so that a file that cannot be opened also ends in a message
        // and exit code 1.
        db::EmbeddedConnection db(path);
        core::Session session(db, {}, {"1001", "AMELIA SANTOS"});
        // Written only once the connection is open. The wait that follows lets several
        // workstations be started first and then set to work together.
        Say({"ready"});
        std::cin.get();

        core::Patient patient;
        for (int slip = 0; slip < SlipsPerWorkstation; ++slip) {
            // True on turns 0, 10, 20 and so on to 90, so ten patients are registered, and the
            // first turn has one before its slip is posted. With ten slips for a patient and five
            // kinds of work, each patient meets each kind twice.
            if (slip % SlipsPerPatient == 0)
                patient = RegisterSomebody(session);
            const QString slipNumber = PostSlip(session, patient);
            // Each turn adds one more kind of work, so that all of them meet every other on the file.
            OtherWork[slip % OtherWorkKinds](session, patient, slipNumber);
            QThread::msleep(1); // lets another workstation have the file
        }
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}

} // namespace test
