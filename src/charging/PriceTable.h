// Which of its prices a service, a drug or a supply has for a patient.
#pragma once

#include "core/Settings.h"
#include "hospital/clsDrug.h"

#include <array>

namespace charging {

struct ServiceRates
{
    std::array<double, 9> Rate{};     // for the room classes A to I
    std::array<double, 10> HMORate{}; // A to J
    double ICURate = 0;
    double HMOICURate = 0;
};

// What about a patient decides a price.
struct PriceFacts
{
    bool IsInPatient = false;
    bool IsVisit = false; // by the admission number, which for an out-patient visit ends in "B"
    bool IsHMO = false;
    bool IsICU = false;
    bool IsEmergency = false;
    QString RoomClass = {};     // of the admission now
    QString MainRoomClass = {}; // as it was when the window opened; the HMO rates go by this one
    QString AccountNum = {};
    double CompanyMarkup = 0; // percent
};

// As it is written into the line; empty when the tables have no price for the patient.
QString ServicePrice(const ServiceRates& rates, const PriceFacts& patient, const core::HemoFlags& flags);

QString StockPrice(const hospital::Drug& item, const PriceFacts& patient);

} // namespace charging
