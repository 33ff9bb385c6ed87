/*
 * Holds the tables of tickable boxes, turns ticks into the code lists that are stored, and reads
 * and writes the rows behind them. A vector of ticks is matched to its table by position, so both
 * must keep the same order. A caller gets a filled profile from Load, and for saving builds the
 * lists with TickedCodes and AllergySlots before handing them to Save. The stored procedures take
 * their values by position, so the length and order of those lists matter.
 */
#include "chart/Profile.h"

#include "core/Settings.h"
#include "db/Transaction.h"

namespace chart {
namespace {

// The code of a box is its place counted from 1, so "Measles" gets "1" and "Cyphilis" "18". These
// codes are what the database holds: a caption inserted in the middle would give the later ones
// new codes, so new captions belong at the end.
MarkArray NumberedArray(const char* name, std::initializer_list<const char*> captions, int limit,
                        const char* refusal = "")
{
    MarkArray array{name, {}, limit, refusal};
    // A Mark keeps a bare pointer to its code. The static list keeps the texts alive after the
    // return, and holding them by unique_ptr keeps them in place when the vector grows.
    static std::vector<std::unique_ptr<QByteArray>> codes;
    for (const char* caption : captions) {
        codes.push_back(std::make_unique<QByteArray>(QByteArray::number(static_cast<int>(array.Marks.size()) + 1)));
        array.Marks.push_back({caption, codes.back()->constData()});
    }
    return array;
}

} // namespace

// The codes here are fixed texts that don't depend on the order of the boxes. The function returns
// the same object at each call.
const MarkArray& Allergies()
{
    static const MarkArray array{"chkAllergy",
                                 {{"Fish (tuna)", "F1"},
                                  {"Eggs", "F2"},
                                  {"Shrimps", "F3"},
                                  {"Crabs", "F4"},
                                  {"Chicken", "F5"},
                                  {"Salted Fish", "F6"},
                                  {"Anchovy Sauce", "F7"},
                                  {"Penicillin", "M1"},
                                  {"Aspirin", "M2"},
                                  {"Urobison (IVP)", "M3"},
                                  {"Pollens", "O1"},
                                  {"House Dust", "O2"}},
                                 5,
                                 "Choose only Five"};
    return array;
}

// The limit of four equals the four places, PH1 to PH4, that the stored profile has.
const MarkArray& PastHistory()
{
    static const MarkArray array =
        NumberedArray("chkPH",
                      {"Measles", "Whooping Cough", "Mumps", "Chicken Pox", "Tonsilitis", "Scarlet Fever", "Diptheria",
                       "Rhuematic Fever", "Typhoid Fever", "Malaria", "Pleurisy", "Asthma", "Influenza", "Arthritis",
                       "Amebiasis", "Lues", "Gonorhea", "Cyphilis"},
                      4, "Choose only Four");
    return array;
}

const MarkArray& FamilyHistory()
{
    static const MarkArray array = NumberedArray(
        "chkFH",
        {"Cancer", "Tuberculosis", "Kidney Disease", "Heart Disease", "Diabetes", "Henophilia", "Arthritis", "Nervous"},
        4, "Choose only Four");
    return array;
}

// No limit is needed, as the three boxes have three places, so a limit of 0 makes CheckTicks pass.
const MarkArray& PersonalHistory()
{
    static const MarkArray array =
        NumberedArray("chkPSH", {"Smoking", "Alcohol Intake", "Use/Abuse of Prohibited Drugs"}, 0);
    return array;
}

// The count includes the tick just made: with a limit of 5, five pass and six are refused.
std::optional<base::Notice> CheckTicks(const MarkArray& array, int ticked)
{
    if (array.Limit > 0 && ticked > array.Limit)
        return base::Notice{array.Refusal};
    return std::nullopt;
}

// Pads but does not cut: boxes 1 and 3 with four places give "1", "3", "", "", while five ticks
// would give five codes. The limit on ticks is what keeps a list within its places.
QStringList TickedCodes(const MarkArray& array, const std::vector<bool>& ticks, int places)
{
    QStringList codes;
    for (size_t i = 0; i < array.Marks.size() && i < ticks.size(); ++i) {
        if (ticks[i])
            codes << array.Marks[i].Code;
    }
    while (codes.size() < places)
        codes << QString();
    return codes;
}

// With F1 and M1 ticked and M1, X9 and F2 stored, the result is F1, M1, X9 and nine empty places.
// F2 goes because its box is not ticked, and X9 stays because no box could have shown it.
std::array<QString, 12> AllergySlots(const std::vector<bool>& ticks, const std::array<QString, 12>& stored)
{
    // Zero places means no padding, so the kept codes follow the ticked ones without gaps.
    QStringList codes = TickedCodes(Allergies(), ticks, 0);
    const auto hasBox = [](const QString& code) {
        return std::ranges::any_of(Allergies().Marks, [&](const Mark& mark) { return code == mark.Code; });
    };
    for (const QString& code : stored) {
        if (!code.trimmed().isEmpty() && !hasBox(code) && !codes.contains(code))
            codes << code;
    }
    std::array<QString, 12> places;
    // Codes beyond the twelfth find no place; places left over stay empty.
    for (size_t slot = 0; slot < places.size() && std::cmp_less(slot, codes.size()); ++slot)
        places[slot] = codes[static_cast<qsizetype>(slot)];
    return places;
}

// The profile belongs to one confinement and is found by both numbers, the allergies belong to the
// person and are found by the hospital number alone. Without a profile row the lists still have
// their full length, filled with empty texts.
Profile ProfileStore::Load(const QString& hospNum, const QString& idNum) const
{
    Profile profile;
    const auto row = m_db.Query("SELECT * FROM STATION..tbNurseProfile WHERE Hospnum = ? AND IDNum = ?",
                                {hospNum.trimmed(), idNum.trimmed()})
                         .First();
    const auto codes = [&](const QString& prefix, int count) {
        QStringList texts;
        for (int i = 1; i <= count; ++i)
            texts << (row ? row->Text(prefix + QString::number(i)) : QString());
        return texts;
    };
    if (row)
        profile.Texts.Read(*row);
    profile.PastHistory = codes("PH", 4);
    profile.FamilyHistory = codes("FH", 4);
    profile.PersonalHistory = codes("PSH", 3);

    if (const auto allergies =
            m_db.Query("SELECT * FROM PATIENT_DATA..tbMasterAllergies WHERE Hospnum = ?", {hospNum.trimmed()})
                .First()) {
        // Tells a row with empty places from no row at all, which the panel treats differently.
        profile.HasAllergyRow = true;
        for (size_t slot = 0; slot < profile.Allergies.size(); ++slot)
            profile.Allergies[slot] = allergies->Text(QString("AllergyID%1").arg(slot + 1));
        profile.AllergyOthers = allergies->Text("Others");
    }
    return profile;
}

void ProfileStore::Save(const Saved& profile)
{
    const Profile& entered = profile.Entered;
    db::Arguments allergy{profile.HospNum.trimmed()};
    // The procedure takes the free text between the fifth and the sixth code: number, five codes,
    // others, seven codes, 14 values in all.
    for (size_t slot = 0; slot < 5; ++slot)
        allergy << entered.Allergies[slot];
    allergy << entered.AllergyOthers;
    for (size_t slot = 5; slot < entered.Allergies.size(); ++slot)
        allergy << entered.Allergies[slot];

    db::Transaction transaction(m_db);
    db::Arguments values{profile.HospNum.trimmed(), profile.IdNum.trimmed()};
    values += entered.Texts.Values();
    // The personal history goes before the family history here, unlike in the struct; the order is
    // that of the procedure's arguments.
    for (const QStringList* codes : {&entered.PastHistory, &entered.PersonalHistory, &entered.FamilyHistory}) {
        for (const QString& code : *codes)
            values << code;
    }
    values << core::GetServerDate(m_db) << profile.UserID << profile.FMOthers << profile.OtherPE;
    m_db.Call("HEMODIALYSIS..Nurse_Save_Allergy", allergy);
    m_db.Call("HEMODIALYSIS..Nurse_Save_Profile", values);
    transaction.Commit();
}

} // namespace chart
