// The typing of a slip for one patient: which cells take text, and what Enter does in each column.
#pragma once

#include "base/EntryRules.h"
#include "charging/ChargeLines.h"
#include "charging/EntryDialogs.h"
#include "charging/RateStore.h"
#include "charging/SlipProfile.h"
#include "charging/StockStore.h"
#include "core/ItemChecks.h"
#include "core/Session.h"

namespace charging {

// The refusal of a fee, a price or an amount typed that is no charge: a fee or a price at zero or less here, an amount
// below zero in the receivable windows, whose saves refuse a zero amount in words of their own.
base::Notice TypedAmountNotACharge();

namespace entry_column {
enum : int { Department, ItemCode, Description, Dosage, Quantity, UnitPrice, Amount, Stat };
}

class LineEntry : public base::EntryRules
{
public:
    LineEntry(const core::Session& session, EntryDialogs& dialogs, const SlipProfile& profile = ChargeProfile);

    // Drops all lines, and asks nothing of the database.
    void StartSlip(const core::Patient& patient);
    // The lines stay as they were typed, and each price that was looked up is looked up again for this patient, as
    // Enter on the line's code does, with its refusals. The quantity and the stat mark stay; a fee typed stays.
    void ChangePatient(const core::Patient& patient);
    void SetDepartments(const QStringList& codes) { m_departments = codes; }

    const ChargeLines& Lines() const { return m_lines; }
    // What to type in the cell being edited; nothing where nothing is typed, or where the cell has no hint of its own.
    QString Help(base::Cell cell) const;
    base::Cell StartOfEntryLine() const { return {m_lines.Count() - 1, entry_column::Department}; }

    void AddPackage(const std::vector<ChargeLine>& lines) { m_lines.Append(lines); }
    void DeleteRow(int row);
    // Prices the drugs and supplies again: at the out-patient price if discounted, or else at the patient's own.
    void RepriceStock(bool isDiscounted);

    int RowCount() const override { return m_lines.Count(); }
    QString Text(base::Cell cell) const override;
    bool IsEditable(base::Cell cell) const override;
    std::optional<base::Cell> Enter(base::Cell cell, const QString& typed) override;

private:
    // How a step ends. Refused leaves the typed text in the editor; Restored puts the cell's own there.
    enum class Outcome { Refused, Restored, NextColumn, NextLine, EntryLine };

    Outcome Step(base::Cell cell, const QString& typed);
    Outcome EnterDepartment(int row, const QString& typed);
    Outcome EnterItem(int row, const QString& typed);
    Outcome EnterDoctor(int row, const QString& typed);
    Outcome EnterService(int row, const QString& typed);
    Outcome TakeService(int row, const hospital::OtherRevenueRecord& service);
    Outcome EnterStockItem(int row, const QString& typed, const QString& location);
    Outcome TakeStockItem(int row, const QString& code, const QString& location);
    Outcome EnterDosage(ChargeLine& line, const QString& typed);
    Outcome EnterQuantity(ChargeLine& line, const QString& typed);
    Outcome EnterUnitPrice(ChargeLine& line, const QString& typed);
    Outcome EnterStat(ChargeLine& line, const QString& typed);

    Outcome Refuse(const base::Notice& notice, Outcome outcome = Outcome::Refused);
    // Another line has the department of this row and the item. The editor is then emptied.
    bool IsRepeated(int row, const QString& itemCode);
    void LookUpPriceAgain(int row);
    bool NeedsFormularyConsent(const QString& drugCode) const;
    std::optional<hospital::Drug> FindItem(const QString& location, const QString& code) const;
    void Replace(ChargeLine& line, ChargeLine changed) const;

    const core::Session& m_session;
    EntryDialogs& m_dialogs;
    const SlipProfile& m_profile;
    RateStore m_rates;
    StockStore m_stock;
    core::ItemChecks m_checks;
    core::Patient m_patient;
    QStringList m_departments;
    ChargeLines m_lines;
    QString m_help;
};

} // namespace charging
