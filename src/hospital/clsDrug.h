// The hospital's drug and supply service: items by stock location, and the stock card.
#pragma once

#include "db/Connection.h"
#include "hospital/StandingItem.h"

namespace hospital {

struct Drug
{
    QString DrugCode;
    QString DrugName;
    double SellingPriceIn = 0;
    double SellingPriceOut = 0;
    double StockOnHand = 0;
    bool IsInactive = false;
    QString Description = {}; // the strength or form
    QString GenericName = {};
    QString ClassificationCode = {}; // "I": the class is printed beside the name
    QString Classification = {};
};

// A medicine requested by its generic name, without a brand.
struct GenericDrug
{
    QString Code;
    QString GenericName;
    QString ClassificationName;
};

struct StockCardEntry
{
    QString HospNum;
    QString IdNum;
    QString ItemID;
    QDateTime Date;
    QString RefNum;      // the charge slip
    double Quantity = 0; // negative, like the amount, for a reversal
    double Amount = 0;
    QString UserID;
    QString Dosage; // or another text of the line: "PRN", a package code
    QString LocationID;
    QString RoomID;
    QString StockCardType; // "CS" or "PH"
    QString MovementCode;  // "D" on a cancellation
    QString PatientType;
    QString PackageID = {};           // the package of the line, if it has one
    Units Kind = Units::ChargedAlone; // which units the row moves, as the line's posting or cancellation says
    QString Department = {};          // under which the row is billed: a location may serve more than one
    QString DoctorID = {};            // the requesting doctor
    QString DoctorName = {};
    QString StationID = {}; // whose slips list the row
};

enum class DrugNames { Brand, Generic };

// Which of an item's two selling prices applies.
enum class DrugPrices { OutPatient, InPatient };

inline double SellingPrice(const Drug& drug, DrugPrices prices)
{
    return prices == DrugPrices::InPatient ? drug.SellingPriceIn : drug.SellingPriceOut;
}

class clsDrug
{
public:
    explicit clsDrug(db::Connection& db) : m_db(db) {}

    // The admission number is given where the inventory prices by patient.
    std::optional<Drug> SearchDrug(const QString& location, const QString& itemCode, const QString& idNum = {}) const;

    db::Rows List(const QString& location, const QString& text, DrugNames names,
                  DrugPrices prices = DrugPrices::OutPatient) const;

    // Also moves the stock on hand.
    void AppendStockCard(const StockCardEntry& entry);

    std::optional<GenericDrug> SearchGeneric(const QString& code) const;
    // What the admission was given of the item; 0 when nothing.
    double QuantityIssued(const QString& itemCode, const QString& idNum) const;
    // Nothing stands of an item that the slip never held.
    StandingItem StandingOnSlip(const QString& idNum, const QString& slip, const QString& itemCode) const;

    // Every issue, adjustment, cancellation and return of the admission's medicines, or of its supplies, oldest
    // first. By position: 0 the reference (a return's credit memo), 4 the kind ("ISSUED", "ADJUSTED", "CANCELLED",
    // "Returned"), 6 the amount, always positive, and 12 a tool tip.
    db::Rows ListPostedDrugs(const QString& idNum) const;
    db::Rows ListPostedCSR(const QString& idNum) const;

    // The number that the next return will use, and the drawing of it, which must run inside the return's
    // transaction: no number is given out twice.
    QString CurrentCreditMemo() const;
    QString DrawCreditMemo();

private:
    db::Connection& m_db;
};

} // namespace hospital
