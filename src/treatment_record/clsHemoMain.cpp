/*
 * Runs the unit's SQL and stored procedures over one borrowed connection. A write whose steps must
 * stand or fall together opens a transaction and commits as its last database step, so an error
 * thrown on the way leaves without the commit. Sheets pass through one table of columns that
 * serves both saving and reading back. The look-ups keep "no row" apart from "empty row" by
 * returning an optional, and the counts share one helper. HemoSheetStore calls several of these
 * methods inside a transaction of its own.
 */
#include "treatment_record/clsHemoMain.h"

#include "base/Numbers.h"
#include "db/Transaction.h"

#include <array>

namespace treatment_record {

namespace {

// Ties a column name to the sheet member that holds its value. SaveHemodialysisSheet depends on
// the order of the table built from it, and UpdateDialysis on the names, so a new field needs the
// right place as well as the exact column name.
struct SheetColumn
{
    const char* Name;
    QString DialysisSheet::*Field;
};

// In the order of the procedure's arguments.
constexpr auto SheetColumns = std::to_array<SheetColumn>({
    {"DialysisNumber", &DialysisSheet::DialysisNumber},
    {"MachineNumber", &DialysisSheet::MachineNumber},
    {"PreviousDryWt", &DialysisSheet::PreviousDryWt},
    {"PreHDWt", &DialysisSheet::PreHDWt},
    {"WeightGain", &DialysisSheet::WeightGain},
    {"PostHDWt", &DialysisSheet::PostHDWt},
    {"PreHDBP", &DialysisSheet::PreHDBP},
    {"PostHDBP", &DialysisSheet::PostHDBP},
    {"VascularAccess", &DialysisSheet::VascularAccess},
    {"PhysicalFindings", &DialysisSheet::PhysicalFindings},
    {"OrderTargetUF", &DialysisSheet::OrderTargetUF},
    {"OrderOthers", &DialysisSheet::OrderOthers},
    {"Dialyzer", &DialysisSheet::Dialyzer},
    {"New", &DialysisSheet::New},
    {"Reuse", &DialysisSheet::Reuse},
    {"Heparin", &DialysisSheet::Heparin},
    {"DialysisBath", &DialysisSheet::DialysisBath},
    {"Additives", &DialysisSheet::Additives},
    {"Dialysate", &DialysisSheet::Dialysate},
    {"FlowRate", &DialysisSheet::FlowRate},
});

db::Arguments ValuesOf(const MonitorReading& reading)
{
    // All nine are texts, so two swapped values would still compile. Saving and updating a reading
    // both send this order, and UpdateMonitor selects its columns in the same one.
    return {reading.DialysisTime,     reading.DialysisBP,     reading.DialysisCR,
            reading.PressureArterial, reading.PressureVenous, reading.BloodFlowRate,
            reading.DialysisNP,       reading.DialysisTMP,    reading.AssessmentInterventions};
}

} // namespace

int clsHemoMain::Count(const QString& sql, const db::Arguments& values) const
{
    // COUNT(*) has no column name here, so it is read by position.
    return m_db.Query(sql, values).FirstOrNulls().Integer(0);
}

bool clsHemoMain::IsPackageCode(const QString& code) const
{
    return Count("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemoPackage WHERE PackageCode = ?", {code}) > 0;
}

// The counter holds the number to give out next, not the last one given. At 41 this writes 42 and
// returns "KS41".
QString clsHemoMain::strHemoRequesNum()
{
    db::Transaction transaction(m_db);
    // Holds the row against other workstations until the next number is written.
    m_db.Execute("UPDATE HEMODIALYSIS..tbKidneyChargeSlip SET Labnum = Labnum");
    QString current;
    if (const auto row = m_db.Query("SELECT Labnum FROM HEMODIALYSIS..tbKidneyChargeSlip").First()) {
        current = row->Text("Labnum");
        // Checked before the addition, because text that is not a number would convert to 0 and
        // restart the counter at 1. The throw comes before the commit.
        if (!base::IsDigits(current))
            throw base::Error("The unit's request counter holds no number.");
        m_db.Execute("UPDATE HEMODIALYSIS..tbKidneyChargeSlip SET Labnum = ?", {current.toLongLong() + 1});
    }
    transaction.Commit();
    return "KS" + current;
}

QString clsHemoMain::CheckRecordstatus(const QString& idNum, const QString& refNum) const
{
    return m_db
        .Query("SELECT Recordstatus FROM HEMODIALYSIS..tbHemodialysisLogbook WHERE IdNum = ? AND RefNum = ?",
               {idNum, refNum})
        .FirstOrNulls()
        .Text("Recordstatus");
}

int clsHemoMain::CheckHemologbook() const
{
    // 'R' is the value of ResultEntered, written out in the SQL; the two must change together.
    return Count("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemodialysisLogbook WHERE Recordstatus <> 'R'");
}

int clsHemoMain::CheckHemoTBResult() const
{
    return Count("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemodialysisResultEntry");
}

std::optional<DialysisFile> clsHemoMain::checkdialysisfile(const QString& hospNum) const
{
    const auto row =
        m_db.Query("SELECT DialysisNumber, FileNumber FROM HEMODIALYSIS..tbHemodialysisMasterFile WHERE HospNum = ?",
                   {hospNum})
            .First();
    if (!row)
        return std::nullopt;
    // Nothing returned means that the patient has no file. A file that exists falls back to "0"
    // for either number, so callers can tell the two cases apart.
    return DialysisFile{row->Text("DialysisNumber", "0"), row->Text("FileNumber", "0")};
}

void clsHemoMain::hemofilemaster(const QString& hospNum, const QString& idNum, const DialysisFile& file)
{
    // HemoSheetStore::Save calls this with a transaction already open, so this one must be able to
    // run inside another.
    db::Transaction transaction(m_db);
    m_db.Call("HEMODIALYSIS..spKidney_DialysisFile", {hospNum, idNum, file.DialysisNumber, file.FileNumber});
    transaction.Commit();
}

std::optional<CashPatient> clsHemoMain::LoadCashPatient(const QString& hospNum, const QString& requestNum) const
{
    const auto row = m_db.Call("HEMODIALYSIS..spKidney_LoadCashPatient", {hospNum, requestNum}).First();
    if (!row)
        return std::nullopt;
    // Filled by position: the order must be that of CashPatient's members. All but the last are
    // texts, so the compiler would not notice a swap.
    return CashPatient{row->Text("LastName"),    row->Text("FirstName"), row->Text("MiddleName"),   row->Text("Sex"),
                       row->Text("CivilStatus"), row->Text("Age"),       row->Text("HospNum"),      row->Text("IdNum"),
                       row->Text("Room"),        row->Text("Doctor"),    row->DateTime("TransDate")};
}

void clsHemoMain::GetPatientIdnum(const QString& refNum, const std::function<bool(const base::Notice&)>& confirm)
{
    const QString idNum = m_db.Query("SELECT IdNum FROM BILLING..tbCashCommunication WHERE RefNum = ?", {refNum})
                              .FirstOrNulls()
                              .Text("IdNum");
    // The question comes before the transaction is opened, so no locks of it are held while the
    // user decides. A refusal leaves with nothing written.
    if (!confirm(base::Question("Are You Sure?", "Adjust")))
        return;
    db::Transaction transaction(m_db);
    // The second argument depends on the form of the IdNum found above: "B" when it starts with a
    // capital T or passes as a visit number, "I" otherwise.
    m_db.Call("HEMODIALYSIS..spKidney_SaveCashCancel",
              {refNum, idNum.startsWith('T') || core::IsVisitNumber(idNum) ? "B" : "I"});
    transaction.Commit();
}

// Saved lines win over the list of drugs. With 3 saved lines the answer is {true, 3} and the drugs
// are not looked up; with none saved and 5 drugs listed it is {false, 5}.
SummaryCount clsHemoMain::CheckSummary(const QString& idNum) const
{
    if (const int saved = Count("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemoSummaryMeds WHERE IdNum = ?", {idNum}))
        return {true, saved};
    return {false, m_db.Call("HEMODIALYSIS..spKidney_ListOfDrugs", {idNum}).Count()};
}

db::Rows clsHemoMain::LoadSummary(const QString& idNum) const
{
    // Chooses by CheckSummary, so the rows come from the same source as the count that a caller
    // got from it.
    return m_db.Call(CheckSummary(idNum).IsSaved ? "HEMODIALYSIS..spKidney_LoadupdatedSummary"
                                                 : "HEMODIALYSIS..spKidney_ListOfDrugs",
                     {idNum});
}

void clsHemoMain::SaveSummaryMeds(const QString& idNum, const QList<SummaryLine>& lines)
{
    db::Transaction transaction(m_db);
    // The old lines go first, in the same transaction as the new ones, so a failure halfway does
    // not lose the summary. An empty list just clears it, after which CheckSummary and LoadSummary
    // turn to the drugs given again.
    m_db.Execute("DELETE FROM HEMODIALYSIS..tbHemoSummaryMeds WHERE IdNum = ?", {idNum});
    for (const SummaryLine& line : lines)
        m_db.Call("HEMODIALYSIS..spKidney_SaveSummaryMeds",
                  {idNum, line.DateOrdered, line.DrugName, line.Dosage, line.Frequency, line.DrugDate, line.Row});
    transaction.Commit();
}

void clsHemoMain::SaveHemodialysisSheet(const Treatment& treatment, const DialysisSheet& sheet, const QString& extra)
{
    // The arguments are positional: three keys, the twenty sheet columns with the patient type's
    // letter among them, then the extra text, 25 in all.
    db::Arguments values{treatment.HospNum, treatment.IdNum, treatment.RequestNum};
    for (const SheetColumn& column : SheetColumns) {
        values << sheet.*column.Field;
        // The procedure takes the type's letter right after the machine number, as its sixth
        // argument. It belongs to the treatment and not to the sheet, so it has no entry in
        // SheetColumns and is slipped in here.
        if (column.Field == &DialysisSheet::MachineNumber)
            values << core::LetterOf(treatment.Type);
    }
    db::Transaction transaction(m_db);
    m_db.Call("HEMODIALYSIS..spKidney_SaveDialysisSheet", values << extra);
    transaction.Commit();
}

std::optional<DialysisSheet> clsHemoMain::UpdateDialysis(const QString& idNum, const QString& requestNum) const
{
    const auto row =
        m_db.Query("SELECT * FROM HEMODIALYSIS..tbHemodialysisResultEntry WHERE IdNum = ? AND RequestNum = ?",
                   {idNum, requestNum})
            .First();
    // HemoSheetStore::Save relies on this empty result to learn that a treatment has no sheet yet.
    if (!row)
        return std::nullopt;
    DialysisSheet sheet;
    // Reads by name, so the order of the table's columns does not matter, but each name in
    // SheetColumns must exist there.
    for (const SheetColumn& column : SheetColumns)
        sheet.*column.Field = row->Text(column.Name);
    return sheet;
}

void clsHemoMain::SaveHemodialysisMonitor(const Treatment& treatment, const MonitorReading& reading,
                                          const QString& extra1, const QString& extra2)
{
    // The order is the three keys, the nine values of the reading, then the two extras. A single
    // call does the whole work, so no transaction is opened here.
    m_db.Call("HEMODIALYSIS..spKidney_SaveDialysisMonitor",
              db::Arguments{treatment.HospNum, treatment.IdNum, treatment.RequestNum} << ValuesOf(reading) << extra1
                                                                                      << extra2);
}

void clsHemoMain::UpdateHemodialysisMonitor(const QString& idNum, const MonitorReading& reading)
{
    m_db.Call("HEMODIALYSIS..spKidney_UpdateDialysisMonitor", db::Arguments{idNum} << ValuesOf(reading));
}

int clsHemoMain::CheckMonitor(const QString& idNum, const QString& requestNum) const
{
    return Count("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemodialysisMonitor WHERE IdNum = ? AND RequestNum = ?",
                 {idNum, requestNum});
}

// Selects by admission alone, while CheckMonitor also asks for the request number. An admission
// with several treatments can therefore give more rows here than CheckMonitor counts for one of
// them.
db::Rows clsHemoMain::UpdateMonitor(const QString& idNum) const
{
    return m_db.Query("SELECT DialysisTime, DialysisBP, DialysisCR, PressureArterial, PressureVenous, BloodFlowRate, "
                      "DialysisNP, DialysisTMP, AssessmentInterventions "
                      "FROM HEMODIALYSIS..tbHemodialysisMonitor WHERE IdNum = ?",
                      {idNum});
}

} // namespace treatment_record
