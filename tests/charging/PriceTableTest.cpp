/*
 * Checks the prices of services and stock, first as a pure look-up in a made-up rate table, then
 * for sample patients whose facts and rates RateStore reads from the test database. ServicePrice
 * returns text, so the expected values fix the format as well as the number: a blank means that
 * there is no rate, while .00 is a rate of zero.
 */
#include "base/Numbers.h"
#include "charging/RateStore.h"
#include "support/ProgramTest.h"

namespace charging {
namespace {

using namespace test;

TEST(PriceTable, EveryPatientGetsTheRateOfTheirRow)
{
    // Positions stand for letters: the first row holds the rates of A to I, the second the
    // socialized HMO rates of A to J, and after them come the ICU rate and the HMO ICU rate. The
    // values all differ, so a result tells which cell it came from.
    const ServiceRates rates{{1, 2, 3, 4, 5, 6, 7, 200, 9}, {11, 12, 13, 14, 15, 16, 0, 18, 19, 20.5}, 30, 40};
    const core::HemoFlags plain;
    const core::HemoFlags socialized{.AllowHmoSocializedPricing = true};
    const core::HemoFlags hmoForAll{.AllowHmoSocializedPricing = true, .IsAllowHmoPriceToAllPatients = true};
    // Under socialized pricing an HMO in-patient is priced by MainRoomClass, so J gives 20.50
    // although the room is A; without HMO, RoomClass decides and C gives 3. The markup is a
    // percentage on the 200: 10 makes 220, and 0.0625 makes 200.125.
    const std::tuple<core::HemoFlags, PriceFacts, const char*> cases[] = {
        {socialized, {.IsInPatient = true, .IsHMO = true, .IsICU = true}, "40.00"},
        {socialized, {.IsInPatient = true, .IsHMO = true, .RoomClass = "A", .MainRoomClass = "J"}, "20.50"},
        {socialized, {.IsInPatient = true, .IsHMO = true, .MainRoomClass = "G"}, ".00"},
        {socialized, {.IsInPatient = true, .IsHMO = true, .RoomClass = "A", .MainRoomClass = "K"}, ""},
        {socialized, {.IsInPatient = true, .IsICU = true, .RoomClass = "C"}, "30.00"},
        {socialized, {.IsInPatient = true, .RoomClass = "C", .MainRoomClass = "A"}, "3"},
        {socialized, {.IsInPatient = true, .RoomClass = "J"}, ""},
        {socialized, {.IsVisit = true, .IsHMO = true, .IsEmergency = true}, "19.00"},
        {socialized, {.IsVisit = true, .IsHMO = true}, "18.00"},
        {socialized, {.IsVisit = true, .IsEmergency = true}, "1"},
        {socialized, {.IsHMO = true}, ""},
        {plain, {.IsHMO = true}, "1"},
        {plain, {.IsInPatient = true, .IsHMO = true, .IsICU = true, .RoomClass = "I"}, "9"},
        {plain, {.IsInPatient = true, .RoomClass = "1"}, ""},
        {hmoForAll,
         {.IsVisit = true, .IsHMO = true, .IsEmergency = true, .AccountNum = "VA", .CompanyMarkup = 10},
         "220"},
        {hmoForAll, {.IsInPatient = true, .IsHMO = true, .AccountNum = "VA", .CompanyMarkup = 0.0625}, "200.125"},
        {hmoForAll, {.IsVisit = true, .IsHMO = true, .IsEmergency = true}, "9"},
        {hmoForAll, {.IsVisit = true, .IsHMO = true}, "200.00"},
        {hmoForAll, {.IsVisit = true, .RoomClass = "C", .AccountNum = "VA"}, "1"},
        {hmoForAll, {.IsInPatient = true, .IsHMO = true, .IsICU = true}, "200.00"},
        {hmoForAll, {.IsInPatient = true, .IsICU = true, .RoomClass = "C"}, "3"},
        {hmoForAll, {.IsInPatient = true, .RoomClass = "J"}, "1"}};
    for (int row = 0; const auto& [flags, patient, price] : cases)
        EXPECT_EQ(ServicePrice(rates, patient, flags), price) << "case " << row++;
}

using ChargeRates = ProgramTest;

TEST_F(ChargeRates, SamplePatientsArePricedByRoomAccountAndStation)
{
    const RateStore store(Db());
    const ServiceRates rates = store.RatesOf("HD", hospital::clsCodeSearch(nullptr, Db()).Service("HD", "101").value());
    const hospital::Drug drug{"7001", "", 200, 180};
    // The service price, then the stock price. Of these patients only 301B gets the drug's second
    // price, 180; the HMO member 302B pays 200 as the in-patients do.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"301B", "A", "2500", "180"},  {"302B", "A", "2950.00", "200"},  {"307B", "A", "3200.00", "200"},
        {"20001", "B", "2750", "200"}, {"20002", "A", "4000.00", "200"}, {"20003", "C", "3050.00", "200"}};
    for (const auto& [idNum, roomClass, service, stock] : cases) {
        const auto type = core::IsInPatientNumber(idNum) ? core::PatientType::In : core::PatientType::Out;
        const PriceFacts facts = store.FactsOf({.HospNum = {}, .IdNum = idNum, .Type = type, .RoomClassID = roomClass});
        EXPECT_EQ(ServicePrice(rates, facts, core::LoadHemoFlags(Db())), service) << idNum;
        EXPECT_EQ(StockPrice(drug, facts), stock) << idNum;
    }
    EXPECT_EQ(store.FactsOf({"100003", "303B"}).AccountNum, "VA");
    EXPECT_GT(store.FactsOf({"100003", "303B"}).CompanyMarkup, 0);
    EXPECT_EQ(store.FactsOf({"100014", "201B"}).AccountNum, "");

    // Nulls count as nothing, never as what the patient before had.
    Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET AccountNum = NULL WHERE IdNum = '303B'");
    Db().Execute("UPDATE HEMODIALYSIS..tbHemo_settings SET HemoStatRate = NULL");
    const PriceFacts noAccount = store.FactsOf({"100003", "303B"});
    // Joined so that one comparison covers both: an empty account followed by a markup of zero
    // reads as "0".
    EXPECT_EQ(noAccount.AccountNum + base::NumberText(noAccount.CompanyMarkup), "0");
    EXPECT_EQ(store.HemoStatRate(), 0);
}

} // namespace
} // namespace charging
