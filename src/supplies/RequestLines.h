// The typing of a supply or medicine request: which cells take text, what Enter does in each column, and which lines
// a save sends. Each line's item is looked up at the stock location of the request, checked and priced for the
// patient.
#pragma once

#include "base/EntryRules.h"
#include "base/Notice.h"
#include "core/ChartPatient.h"
#include "core/ItemChecks.h"
#include "core/Session.h"
#include "hospital/clsCodeSearch.h"
#include "hospital/clsDrug.h"
#include "supplies/RequestProfile.h"

namespace supplies {

namespace request_column {
enum : int { Number, Code, Description, Dosage, Quantity, Amount, Remarks, GenericFlag };
}

// The code of a pharmacy line whose medicine is typed by hand.
inline constexpr char FreeLineCode[] = "00";

struct RequestLine
{
    QString Number;
    QString Code;
    QString Description;
    QString Dosage;
    QString Quantity;
    QString Amount;
    QString Remarks;
    QString GenericFlag; // pharmacy: "1" names a generic medicine, "0" an item
    double UnitPrice = 0;
    bool IsAccepted = false; // the code was looked up and taken, not merely typed

    bool IsFreeLine() const { return Code.trimmed() == FreeLineCode; }
};

// What the typing tells and asks the user. A look-up answers nothing when the user gives up.
class RequestDialogs
{
public:
    virtual ~RequestDialogs() = default;

    virtual void Show(const base::Notice& notice) = 0;
    virtual bool Confirm(const base::Notice& question) = 0;
    // The item's code, or in the pharmacy's generic-name mode the generic's.
    virtual std::optional<QString> PickItem(const QString& location, const QString& typed) = 0;
    virtual std::optional<hospital::DosageRecord> FindDosage(const QString& typed) = 0;
};

// A visit's lines take the out-patient price, and its pick list shows that price.
hospital::DrugPrices PricesFor(const core::ChartPatient& patient);

class RequestLines : public base::EntryRules
{
public:
    RequestLines(const core::Session& session, const RequestProfile& profile, const core::ChartPatient& patient,
                 RequestDialogs& dialogs);

    const RequestProfile& Profile() const { return m_profile; }
    const std::vector<RequestLine>& Lines() const { return m_lines; }
    // A save sends these lines alone.
    bool IsComplete(int row) const;
    bool HasCompleteLine() const;
    // What to type in the column, or nothing for a column without a prompt.
    static std::optional<QString> Prompt(int column);

    // F3: empties the first line, removes any other. Returns where typing goes on.
    base::Cell DeleteRow(int row);
    // The Delete button's refusals, in their order; nothing when the row may be deleted.
    std::optional<base::Notice> CheckDelete(int row) const;
    // After the user said yes. Returns where typing goes on.
    base::Cell RemoveRow(int row);
    void Renumber();

    int RowCount() const override { return static_cast<int>(m_lines.size()); }
    QString Text(base::Cell cell) const override;
    bool IsEditable(base::Cell cell) const override;
    std::optional<base::Cell> Enter(base::Cell cell, const QString& typed) override;
    void Leave(base::Cell cell, const QString& typed) override;
    // No further than the amount (pharmacy) or the quantity (supplies): from there on, End stays.
    std::optional<base::Cell> End(base::Cell cell) const override;

private:
    enum class Outcome { Refused, Done };

    Outcome Step(int row, int column, const QString& typed);
    Outcome EnterSupply(int row, const QString& typed);
    Outcome EnterMedicine(int row, const QString& typed);
    Outcome EnterDosage(RequestLine& line, const QString& typed);
    Outcome EnterQuantity(RequestLine& line, const QString& typed);

    // The typed code, or else the one picked from the list; nothing when the user picks none.
    std::optional<QString> CodeOf(const QString& typed);
    // Where nothing of the item is on hand, its refusal, which takes the item off the line. The name is asked only
    // then.
    std::optional<Outcome> RefuseNoStock(RequestLine& line, const QString& code,
                                         const std::function<QString()>& nameOf);
    std::optional<hospital::Drug> FindItem(const QString& code) const;
    // Another line requests this item already: the refusal then takes the typed code back.
    bool IsRequested(int row, const QString& code);
    void FillItem(RequestLine& line, const hospital::Drug& item) const;
    double PriceOf(const hospital::Drug& item) const;
    void RecomputeAmount(RequestLine& line) const;
    void AddRow(int row);
    bool IsGenericMode() const { return m_profile.IsPharmacy() && m_session.Hospital().SearchByGeneric; }
    Outcome Refuse(const base::Notice& notice);

    const core::Session& m_session;
    const RequestProfile& m_profile;
    core::ChartPatient m_patient;
    RequestDialogs& m_dialogs;
    hospital::clsDrug m_drugs;
    core::ItemChecks m_checks;
    std::vector<RequestLine> m_lines;
    // Pharmacy: once an item is taken by its code, descriptions are typed only on free lines.
    bool m_isDescriptionLocked = false;
};

} // namespace supplies
