// The typing of an assessment's lines: which cells the editor stops at, and what Enter does in each column.
#pragma once

#include "assessment/AssessmentDialogs.h"
#include "assessment/AssessmentLine.h"
#include "assessment/AssessmentStore.h"
#include "base/EntryRules.h"
#include "charging/StockStore.h"
#include "core/ItemChecks.h"
#include "core/Session.h"
#include "core/Surcharges.h"
#include "packages/PackageChoice.h"

namespace assessment {

// What tells one grid of assessment lines from another.
struct EntryProfile
{
    std::vector<int> Columns; // the line's columns that the grid shows, in order
    bool HasStat = true;      // the Stat column, the stat switch and the mark-ups of the moment

    // The plainer stops of the receivable grids, which take a quantity as typed and know no rate listing.
    bool ChecksQuantity = true;           // "Invalid Quantity..", a zero price and the stock; else only an empty one
    bool AdjustsRates = true;             // the billing's exam listing may open the price
    bool TypesZeroPriceAsAmount = false;  // a line found at no price is given its amount rather than a price
    bool QuantityWithDepartment = false;  // a department accepted starts its line at quantity 1
    bool ListsExamDepartments = true;     // the exam departments look an item up whatever their items flag says
    bool RefusesUnreadableAmount = false; // an amount such as "1,500" is refused rather than read as 1
    bool RefusesAmountBelowZero = false;  // an amount is typed as a charge, never as a credit
};

// Department, code, particular, price, quantity, amount and stat.
EntryProfile AssessmentProfile();

class AssessmentEntry : public base::EntryRules
{
public:
    AssessmentEntry(const core::Session& session, AssessmentDialogs& dialogs,
                    EntryProfile profile = AssessmentProfile());

    // One empty line, the stops as at first, and the settings as they are now. A holiday or a weekend starts it at
    // the stat rate.
    void Start(const core::Patient& patient);

    const std::vector<AssessmentLine>& Lines() const { return m_lines; }
    base::Cell FirstCell() const { return {0, GridColumn(column::Department)}; }
    int GridColumn(int lineColumn) const;
    // The sum of the amounts, "0.00".
    QString Total() const;

    // Whether the whole assessment is at the stat rate; only the day it was started on decides it.
    bool IsStat() const { return m_isStat; }
    void ApplyStatRates();

    // The grid always keeps one line.
    void DeleteRow(int row);
    // The line's Amount, held open to be mended where its column is no stop, until the editor moves on.
    base::Cell OpenAmount(int row);

    // The picked package's items after the lines that stand, the first of them in the empty line that the editor
    // waits on.
    void TakePackage(const packages::PickedPackage& picked);
    // The package in this grid, and empty once none of its lines is left.
    QString PackageCode() const;
    // What the package pickers check the grid's lines against.
    packages::HeldLines HeldLines() const;

    int RowCount() const override { return static_cast<int>(m_lines.size()); }
    QString Text(base::Cell cell) const override;
    bool IsEditable(base::Cell cell) const override;
    std::optional<base::Cell> Enter(base::Cell cell, const QString& typed) override;

protected:
    // How a step ends. Refused leaves the typed text in the editor; Restored puts the cell's own there.
    enum class Outcome { Refused, Restored, NextCell, ToCode, ToPrice, ToAmount };

    // Enter in the Code column. Another profile's single look-up takes this one's place.
    virtual Outcome EnterCode(int row, const QString& typed);
    // A package's item as a line of this grid.
    virtual AssessmentLine PackageLineOf(const packages::PackageLine& item) const;

    AssessmentLine& Line(int row) { return m_lines.at(row); }
    // The amount again, where the line had one: the price times the quantity.
    static void Recompute(AssessmentLine& line);
    Outcome Refuse(const base::Notice& notice, Outcome outcome = Outcome::Refused);
    // The typed doctor's fee on the row, at no price and a quantity of one; false when no doctor has that code.
    bool TakeDoctor(int row, const QString& typed);
    // Another line holds the department's item: the refusal then takes the typed code back.
    bool IsExamSelected(int row, const QString& department, const QString& code);

    const core::Session& m_session;
    AssessmentDialogs& m_dialogs;
    charging::StockStore m_stock;
    core::ItemChecks m_checks;
    core::Patient m_patient;

private:
    // What the look-up of an exam or a service ended in.
    enum class Found { Nothing, Item, ByStockStep, Refused };
    // What the master of exams or services has for a typed code.
    struct ExamCharge
    {
        bool IsFound = false;
        QString Code = {};
        QString Name = {};
        double Price = 0;
        bool IsZeroPrice = false; // taken before the surcharge
    };

    Outcome Step(int row, int lineColumn, const QString& typed);
    Outcome EnterDepartment(int row, const QString& typed);
    Outcome EnterDoctor(int row, const QString& typed);
    Outcome EnterPrice(int row, const QString& typed);
    Outcome EnterQuantity(int row, const QString& typed);
    Outcome EnterAmount(int row, const QString& typed);
    Outcome EnterStat(int row, const QString& typed);

    // The look-up, the stock step of a department that keeps stock, and taking what they found.
    Found LookupExamCharge(int row, const QString& typed);
    ExamCharge FindExamCharge(AssessmentLine& changed, const QString& typed);
    Found TakeExamCharge(int row, AssessmentLine changed, const ExamCharge& charge, bool isStockFilled);
    Found StockStep(AssessmentLine& line, const QString& typed, const QString& location, int row);
    bool LookupDrugSupply(int row, const QString& typed);
    double ServicePrice(const hospital::OtherRevenueRecord& service) const;
    bool IsRateAdjustable(const AssessmentLine& line) const;
    bool OpensAmount(const AssessmentLine& line) const;

    base::Cell MoveToNextCell(int row, int lineColumn);
    base::Cell Land(int row, int lineColumn);
    bool IsShown(int lineColumn) const;

    EntryProfile m_profile;
    AssessmentStore m_store;
    std::vector<AssessmentLine> m_lines;
    std::array<bool, column::Count> m_skip{};
    std::optional<base::Cell> m_heldOpen; // a Price cell left open for a price although it is no stop
    bool m_isStat = false;
    bool m_drugSearchByIdNum = false;
    QString m_packageCode;
    core::HemoSettings m_settings;
    core::HemoFlags m_flags;
};

} // namespace assessment
