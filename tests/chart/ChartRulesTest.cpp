/*
 * Checks the chart's rules and stores without opening a window: the text of the clinical summary,
 * the limits on ticks, the order of allergy codes, and what the stores read back. The summary
 * tests build a SummarySource by hand or read one from the database, then pass it to
 * ComposeSummary and look at the runs or their joined text. The Confinements fixture holds a
 * TestDatabase for the tests that save or read stored records.
 */
#include "base/Text.h"
#include "chart/ChartStore.h"
#include "chart/ClinicalSummary.h"
#include "chart/Profile.h"
#include "chart/VitalSigns.h"
#include "hospital/NurseActivity.h"
#include "support/TestDatabase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace chart {
namespace {

using test::TestDatabase;

// Joins the runs without their formats, so that a phrase split over several runs can still be
// matched.
QString TextOf(const std::vector<ClinicalRun>& runs)
{
    QString text;
    for (const ClinicalRun& run : runs)
        text += run.Text;
    return text;
}

Confinement Admission()
{
    return {.LastName = "DELA CRUZ ",
            .FirstName = "JUAN",
            .Age = "50",
            .AdmissionNumber = "20009",
            .Sex = "M",
            .HospitalNumber = "100001",
            .Room = "201",
            .BirthDate = "03/14/1975",
            .FinalDiagnosis = "CKD"};
}

TEST(ClinicalSummary, OpensWithItsTitleCentredAndIsEmptyWithoutANumber)
{
    const auto runs = ComposeSummary({.AdmissionNumber = "20009 "});
    // Stops the test here if the runs are too few, because the lines below index up to runs[3].
    ASSERT_GE(runs.size(), 5U);
    EXPECT_EQ(runs[0], (ClinicalRun{"\n", look::Big}));
    EXPECT_EQ(runs[1], (ClinicalRun{QString(40, ' ') + "\n", look::Value}));
    EXPECT_EQ(runs[3], (ClinicalRun{QString(62, ' ') + "Clinical Summary\n", look::Title}));
    // Without the confinement's record the sections follow the title at once; each empty one leaves a line break.
    EXPECT_EQ(TextOf(runs).right(3), "\n\n\n");
    EXPECT_EQ(runs.back().Format.Italic, true);
    // A number made of blanks counts as no number, and then not even the title is composed.
    EXPECT_TRUE(ComposeSummary({.AdmissionNumber = "  "}).empty());
}

TEST(ClinicalSummary, PadsItsValuesAndNamesTheSex)
{
    // PadRight trims at both ends before it fills: four letters and six blanks make ten. A longer
    // text is kept whole, as the 18 characters against a width of 15 show.
    EXPECT_EQ(base::PadRight(" ABAD ", 10), "ABAD      ");
    EXPECT_EQ(base::PadRight("VILLAROSA-DELACRUZ", 15), "VILLAROSA-DELACRUZ");
    // Either case of the letter is accepted. An empty or unknown sex still fills ten places, so
    // the caption after it keeps its column.
    const struct
    {
        const char* Stored;
        const char* Shown;
    } sexes[] = {{"M", "Male      "}, {"m", "Male      "}, {"F", "Female    "},
                 {"f", "Female    "}, {"", "          "},  {"X", "          "}};
    for (const auto& sex : sexes) {
        Confinement person = Admission();
        person.Sex = sex.Stored;
        const QString text = TextOf(ComposeSummary({.AdmissionNumber = "20009", .Loaded = person}));
        EXPECT_TRUE(text.contains(QString("Sex         : ") + sex.Shown + " Hospital Number")) << sex.Stored;
    }
}

TEST(ClinicalSummary, WritesTheConfinementWithDatesFromTheListAndAVisitWithoutAFinalDiagnosis)
{
    Confinement visit = Admission();
    visit.IsVisit = true;
    // The number printed is the loaded record's 20009, not 309B. A date with a time is cut to its
    // date, while a text that is no date passes through as it stands.
    const SummarySource source{
        .AdmissionNumber = "309B", .Admitted = "03/12/2025 10:30:00 AM", .Discharged = "not yet", .Loaded = visit};
    const QString text = TextOf(ComposeSummary(source));
    EXPECT_TRUE(text.contains("Lastname   : DELA CRUZ       Age         : 50         Admission Number : 20009\n"));
    EXPECT_TRUE(text.contains("Date Admitted        :     03/12/2025\n"));
    EXPECT_TRUE(text.contains("Date Discharged      :     not yet\n"));
    EXPECT_TRUE(text.contains("Final Diagnosis      :\n"));
    EXPECT_FALSE(text.contains("CKD"));

    // The same record as an admission does print CKD, so it is IsVisit that held the diagnosis
    // back above.
    const SummarySource admission{.AdmissionNumber = "20009", .Loaded = Admission()};
    EXPECT_TRUE(TextOf(ComposeSummary(admission)).contains("Final Diagnosis      :     CKD\n"));
}

class Confinements : public testing::Test
{
protected:
    TestDatabase m_db;
};

TEST_F(Confinements, ListTheMedicinesGivenAndTheReadings)
{
    const SummarySource source = ReadSummarySource(m_db, "20001", "100004", "", "");
    const auto runs = ComposeSummary(source);
    QStringList medicines;
    for (const ClinicalRun& run : runs) {
        // The medicine lines are recognised by the table font and size, since the runs carry no
        // other mark of their section.
        if (run.Format.FontName == look::Table.FontName && run.Format.FontSize == look::Table.FontSize)
            medicines << run.Text;
    }
    // The caption stands seven places right of its rows; the order with no date given is left out.
    ASSERT_EQ(medicines.size(), 3);
    EXPECT_EQ(medicines[0].indexOf("Rx Date"), 7);
    EXPECT_EQ(medicines[1].indexOf("EPOETIN"), 13);
    // The source still holds three orders, so the undated one is dropped while composing, not
    // while reading. The three runs above are the caption and two rows.
    EXPECT_EQ(source.Medications.Count(), 3);
    const QString text = TextOf(runs);
    EXPECT_TRUE(text.contains("          CHEST PA 03/08/2025\n"));
    EXPECT_TRUE(text.contains("IMPRESSION: Pulmonary congestion; cardiomegaly.\n"));
    EXPECT_TRUE(text.contains("Room/Ward Number : 201\n"));
    EXPECT_TRUE(text.contains("Bilateral chronic renal parenchymal disease."));
    EXPECT_TRUE(text.contains("no acute abdominal finding"));
    EXPECT_FALSE(text.contains("RENAL SCAN")); // nuclear medicine is not a section of the summary
}

TEST_F(Confinements, ArePeriodsOfEveryAdmissionAndVisitOfThePerson)
{
    const db::Rows periods = hospital::clsConfinement(m_db).GetConfinementPeriod("100004");
    ASSERT_EQ(periods.Count(), 2);
    EXPECT_EQ(periods.First()->Text("Admision No."), "20001");
    EXPECT_EQ(periods.First()->Text("Room"), "201");
    // A confinement without a discharge has a null here, not an empty text or a made-up date.
    EXPECT_TRUE(periods.First()->IsNull("Discharged Date/Time"));
    EXPECT_THROW(hospital::clsConfinementResults(m_db).GetConfinementResults("20001", "9"), db::Error);
}

TEST_F(Confinements, AReadingComesBackFromTheHistoryAsItWasSaved)
{
    // Save is given no time of its own; the reading takes the database's clock, here 95 seconds
    // after the start.
    m_db.SetClock(test::StartOfTest.addSecs(95));
    VitalSignsStore(m_db).Save("308B", {"110/70", "37.10", "19", "72"}, "1002");
    const db::Rows history = VitalSignsStore(m_db).History("308B");
    ASSERT_EQ(history.Count(), 1);
    const db::Row reading = *history.First();
    EXPECT_EQ(reading.DateTime("DATE / TIME"), test::StartOfTest.addSecs(95));
    const QStringList columns{"BLOOD PRESSURE", "Temperature", "RESPIRATORY RATE", "PULSE RATE", "Encoder"};
    QStringList values;
    for (const QString& column : columns)
        values << reading.Text(column);
    EXPECT_EQ(values, QStringList({"110/70", "37.10", "19", "72", "1002"}));
}

TEST(VitalSigns, NeedBloodPressureAndTemperature)
{
    // CheckReading returns a message when it refuses, so true means refused and false means the
    // reading may be saved.
    EXPECT_TRUE(CheckReading({"120/80", "", "", ""}));
    EXPECT_TRUE(CheckReading({"", "36.50", "18", "70"}));
    EXPECT_FALSE(CheckReading({"120/80", "36.50", "", ""}));
}

TEST(Allergies, AreSentTickedInTheBoxesOrderWithTheCodesThatHaveNoBox)
{
    std::vector<bool> ticks(12, false);
    ticks[7] = ticks[1] = true; // Penicillin, then Eggs
    std::array<QString, 12> stored{"M1", "Z1", "F4"};
    stored[6] = "O1";
    // Boxes 1 and 7 give F2 and M1. Of the stored codes, Z1 follows because it has no box, while
    // F4 and O1 have boxes that are not ticked and so drop out. The codes are packed to the front,
    // which leaves slot 6 empty.
    const auto places = AllergySlots(ticks, stored);
    EXPECT_EQ(QStringList(places.begin(), places.begin() + 4), QStringList({"F2", "M1", "Z1", ""}));
    EXPECT_EQ(places[6], "");

    std::vector<bool> seven(12, false);
    for (const int i : {0, 1, 2, 3, 7, 8, 10})
        seven[i] = true;
    // Seven ticks all get a slot: the limit of five belongs to CheckTicks, and AllergySlots does
    // not apply it.
    const auto many = AllergySlots(seven, {});
    EXPECT_EQ(QStringList(many.begin(), many.begin() + 8), QStringList({"F1", "F2", "F3", "F4", "M1", "M2", "O1", ""}));
}

TEST(Profile, TicksAreLimitedForAllergiesAndHistoriesButNotHabits)
{
    EXPECT_EQ(CheckTicks(Allergies(), 6)->Text, "Choose only Five");
    EXPECT_FALSE(CheckTicks(Allergies(), 5));
    EXPECT_EQ(CheckTicks(PastHistory(), 5)->Text, "Choose only Four");
    EXPECT_EQ(CheckTicks(FamilyHistory(), 5)->Text, "Choose only Four");
    EXPECT_FALSE(CheckTicks(PersonalHistory(), 3));
    // Codes count from one and marks from zero, so mark 17 has code 18.
    EXPECT_EQ(QString(PastHistory().Marks[17].Code), "18");
    // Ticks at positions 1 and 3 become codes 2 and 4, packed to the front and filled with empty
    // texts to the four asked for.
    EXPECT_EQ(TickedCodes(FamilyHistory(), {false, true, false, true}, 4), QStringList({"2", "4", "", ""}));
}

TEST_F(Confinements, StoredProfilesAndAllergiesReadBackUnchanged)
{
    ProfileStore store(m_db);
    Profile entered;
    // A column's text contains its own name and a quoted word, so that swapped columns or
    // mishandled quotes would show.
    for (const QString& column : ProfileTextColumns)
        entered.Texts[column] = column + " 'quoted'";
    entered.PastHistory = {"1", "2", "", ""};
    entered.FamilyHistory = {"8", "", "", ""};
    // The gaps here and in the allergies are deliberate input: the store has to return a code in
    // the position it was given, and does no packing itself.
    entered.PersonalHistory = {"", "", "3"};
    entered.Allergies = {"F1", "", "", "", "", "Z9", "", "", "", "", "", "O2"};
    entered.AllergyOthers = "dust mites";
    store.Save({"100012", "308B", entered, "", "", "1002"});

    const Profile loaded = store.Load("100012", "308B");
    for (const QString& column : ProfileTextColumns)
        EXPECT_EQ(loaded.Texts[column], column + " 'quoted'");
    EXPECT_EQ(loaded.PastHistory, entered.PastHistory);
    EXPECT_EQ(loaded.FamilyHistory, entered.FamilyHistory);
    EXPECT_EQ(loaded.PersonalHistory, entered.PersonalHistory);
    EXPECT_EQ(loaded.Allergies, entered.Allergies);
    EXPECT_EQ(loaded.AllergyOthers, "dust mites");
}

TEST_F(Confinements, TheChartsPatientComesFromItsOwnAdmissionOrVisit)
{
    const ChartStore store(m_db);
    const auto account = store.AccountName("20003");
    ASSERT_TRUE(account);
    EXPECT_EQ(account->Number + " " + account->Name, "HMO1 KALINGA CARE HEALTH PLAN");
    // The hospital number is left empty for this admission and comes back as 100006 from the
    // stored record.
    const core::ChartPatient admitted = store.ReadPatient("20003", "", account);
    EXPECT_EQ(admitted.HospNum, "100006");
    EXPECT_EQ(admitted.PrintName, "TERESITA CRUZ MAGSINO");
    EXPECT_EQ(admitted.AccountName, "KALINGA CARE HEALTH PLAN");
    EXPECT_EQ(admitted.Accommodation, "PRIVATE");

    const core::ChartPatient visit = store.ReadPatient("308B", "100012", store.AccountName("308B"));
    EXPECT_EQ(visit.RoomID, "OPD");
    EXPECT_THAT(visit.Address.toStdString(), testing::HasSubstr("44 ACACIA ST."));
    EXPECT_EQ(visit.AccountNumber, "100012");
    // An unknown number is no error: the patient comes back as not loaded, and the bill as zero.
    EXPECT_FALSE(store.ReadPatient("99999", "", std::nullopt).IsLoaded());
    EXPECT_EQ(store.HospitalBill("99999"), 0);
    EXPECT_EQ(store.HospitalBill("20001"), 3135);
}

} // namespace
} // namespace chart
