// The nurse's profile of a confinement and the person's allergies: the boxes that stand for stored codes, the limits
// on how many may be ticked, and what is stored.
#pragma once

#include "base/Notice.h"
#include "db/Connection.h"
#include "db/Record.h"

#include <array>
#include <vector>

namespace chart {

struct Mark
{
    const char* Caption;
    const char* Code;
};

// One array of boxes: its controls are Name_0, Name_1...
struct MarkArray
{
    const char* Name;
    std::vector<Mark> Marks;
    int Limit; // 0: none
    const char* Refusal = "";
};

const MarkArray& Allergies();
const MarkArray& PastHistory();
const MarkArray& FamilyHistory();
const MarkArray& PersonalHistory();

// Refuses a tick that takes the array past its limit.
std::optional<base::Notice> CheckTicks(const MarkArray& array, int ticked);

// The codes of the ticked boxes in the array's order, as many as there are places, the rest empty.
QStringList TickedCodes(const MarkArray& array, const std::vector<bool>& ticks, int places);

// Allergy codes as they are sent back: the ticked ones in the boxes' order, the first five in places 1 to 5 and the
// rest after them, then each stored code that no box stands for. Unticked codes are dropped.
std::array<QString, 12> AllergySlots(const std::vector<bool>& ticks, const std::array<QString, 12>& stored);

inline const QStringList ProfileTextColumns{"briefhistory", "PEskin",        "PEheadneck",  "PEthorax",
                                            "PEabdomen",    "PEextremeties", "PElympnodes", "PEgenitalia",
                                            "PErectal",     "PEneurological"};

// The profile's texts by the names of their columns, and the allergies.
struct Profile
{
    db::Record Texts{ProfileTextColumns};
    QStringList PastHistory;           // PH1 to PH4
    QStringList FamilyHistory;         // FH1 to FH4
    QStringList PersonalHistory;       // PSH1 to PSH3
    std::array<QString, 12> Allergies; // AllergyID1 to AllergyID12
    QString AllergyOthers;
    bool HasAllergyRow = false; // else the allergies are the patient master's
};

class ProfileStore
{
public:
    explicit ProfileStore(db::Connection& db) : m_db(db) {}

    Profile Load(const QString& hospNum, const QString& idNum) const;

    struct Saved
    {
        QString HospNum;
        QString IdNum;
        Profile Entered;
        QString FMOthers;
        QString OtherPE;
        QString UserID;
    };
    // The allergies and the profile together, stamped with the server's clock.
    void Save(const Saved& profile);

private:
    db::Connection& m_db;
};

} // namespace chart
