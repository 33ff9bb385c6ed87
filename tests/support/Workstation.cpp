#include "support/Workstation.h"

#include "charging/ChargePoster.h"
#include "db/embedded/EmbeddedConnection.h"
#include "registration/RegistrationLoader.h"
#include "registration/RegistrationStore.h"

#include <QThread>
#include <QUuid>

#include <iostream>

namespace test {
namespace {

void Say(const QStringList& words)
{
    std::cout << words.join(' ').toStdString() + '\n' << std::flush;
}

core::Patient RegisterSomebody(core::Session& session)
{
    using namespace registration;
    const QString name = QUuid::createUuid().toString(QUuid::Id128);
    const Registration person = RegistrationLoader(session.Db()).Load({.Name = {name, "ANA"}, .Sex = "F"});
    if (const auto refusal = RegistrationStore(session).SaveRegistration(person, person.Shown, "1001"))
        throw base::Error(refusal->Text);

    const db::Rows found = session.Db().Query("SELECT h.HospNum, h.IdNum, h.HemoNum FROM HEMODIALYSIS..tbHemoMaster h "
                                              "JOIN PATIENT_DATA..tbMaster m ON m.HospNum = h.HospNum "
                                              "WHERE m.LastName = ?",
                                              {name});
    const db::Row numbers = found.FirstOrNulls();
    Say({"patient", numbers.Text(0), numbers.Text(1), numbers.Text(2)});
    return {numbers.Text(0), numbers.Text(1), name, core::PatientType::Out};
}

void PostSlip(const core::Session& session, const core::Patient& patient)
{
    const auto line = [](const char* department, const char* item, const char* price) {
        return charging::ChargeLine{department, item, "ITEM", "", "1", price, price};
    };
    charging::ChargeSlip slip{patient, {"101", "DR. ALMEDA"}};
    slip.Lines.Append({line("HD", "101", "2500"), line("LB", "301", "350"), line("KU", "00123", "12.50")});
    Say({"slip", charging::ChargePoster(session).Post(slip, "1001").value_or("none"), patient.IdNum});
}

} // namespace

int RunWorkstation(const QString& path)
{
    try {
        db::EmbeddedConnection db(path);
        core::Session session(db, {}, {"1001", "AMELIA SANTOS"});
        Say({"ready"});
        std::cin.get();

        core::Patient patient;
        for (int slip = 0; slip < SlipsPerWorkstation; ++slip) {
            if (slip % SlipsPerPatient == 0)
                patient = RegisterSomebody(session);
            PostSlip(session, patient);
            QThread::msleep(1); // lets another workstation have the file
        }
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}

} // namespace test
