// The openings that cross from one area of the program into a later one. The application implements them.
#pragma once

#include "core/ChartPage.h"
#include "core/Patient.h"

#include <QPoint>

namespace core {

enum class ResultMode { Entry, Inquiry };

// The chart's tabs that later areas provide, in the chart's order.
enum class ChartPageKind { SendRequests, RequestLog, Results };

// Which request entry or menu: the pharmacy's medicines, or the central supply room's supplies.
enum class SupplySource { Pharmacy, CentralSupply };

// What the date-range dialog is to produce.
struct ReportChoice
{
    enum class Type {
        Audit = 1,
        Monthly = 2,
        DailyTransaction = 4,
        DailyAdjustment = 5,
        PatientLedger = 7,
        StockCard = 8,
        Census = 9,
        Commission = 10,
        Logbook = 11
    };

    Type ReportType;
    QString WhatReport = {};        // the patients: "A" all, "I", "O", "C"; "L" for the logbook
    QString StockCardDeptCode = {}; // "CS" or "PH"
    bool IsModal = false;
    // The patient's ledger ("D") and certificate ("E"): the hospital number, and the dialog's caption.
    QString WhatIDnum = {};
    QString Caption = {};
};

class Navigator
{
public:
    virtual ~Navigator() = default;

    // Closes the searching window, and shows the registered list with everyone in it.
    virtual void ShowPatientList() = 0;
    // When it closes, the searching window has the user's rights applied again.
    virtual void OpenPatientSearch() = 0;
    virtual void OpenPreviousPatients() = 0;
    virtual void OpenDischargeNotices() = 0;
    virtual void PopUpDataEntries(QPoint onScreen) = 0;

    virtual void OpenMasterSearch() = 0;
    // Registers the patient on the admission or visit they are on. Not modal.
    virtual void OpenRegistration(const Patient& patient) = 0;
    virtual void EditRegistration(const Patient& patient, bool isEditable) = 0;
    // After a registration is saved: searches the registered list again, closes the searching window, empties the box.
    virtual void RegistrationSaved() = 0;

    virtual void OpenCharge(const Patient& patient) = 0;
    virtual void OpenChargeSlipSequence() = 0;
    // Says so instead when there is nothing to enter, or nothing to look at.
    virtual void OpenResults(ResultMode mode) = 0;

    virtual void OpenAssessment(const Patient& patient) = 0;
    virtual void OpenAssessmentStatus() = 0;
    virtual void OpenReceivables() = 0;
    virtual void OpenChart(const Patient& patient) = 0;
    // A page of the chart, owned by \a parent; nothing while its area is not built.
    virtual ChartPage* MakeChartPage(ChartPageKind kind, QWidget* parent, const ChartPatient& patient) = 0;
    // The request entry window (F6, F7), and the request menu of the request tab's buttons; all modal over \a parent.
    virtual void OpenRequestEntry(SupplySource source, QWidget* parent, const ChartPatient& patient) = 0;
    virtual void OpenRequestMenu(SupplySource source, QWidget* parent, const ChartPatient& patient) = 0;
    virtual void OpenLedger(const Patient& patient) = 0;
    virtual void OpenReportRange(const ReportChoice& choice) = 0;

    // The chart's exit closes the searching window; its user's rights then apply again.
    virtual void ClosePatientSearch() = 0;
};

} // namespace core
