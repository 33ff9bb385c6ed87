-- The fictional hospital, the unit's settings and the counters.
INSERT INTO PATIENT_DATA..tbHospitalInfo (
    Company, ClientName, Address1, PhoneNum, OPDPassword, ByGeneric, ExDiscCashSupply, AllowZeroOnHand,
    AllowPriceChange, CompanyMarkup, isPharmaOptDiscountType, isValidateCardNumber, isMarkUpGroup, isEmpOutPrice,
    dtWeekendStartMarkup, dtWeekendEndMarkup
) VALUES (
    'BAYANIHAN VALLEY MEDICAL CENTER', 'SAMPLE', '12 Sampaguita Avenue, San Amaro, Luntian', '555-0100', 'super',
    0, 0, 1, 0, 0, 0, 0, 0, 0, CAST('1900-01-01 17:00:00' AS datetime), CAST('1900-01-01 08:00:00' AS datetime)
);

INSERT INTO HEMODIALYSIS..tbHemo_settings (
    HemoStatRate, HolidayRate, AfterFivePmRate, WeekendRate, WeekendAfterFive, HolidayAndWeekend,
    HolidayAndAfterFivePmRate, MaxMarkupRate, isAllowAfterFivePMRate, isAllowWeekendRate, isAllowNewHemoStatRate,
    isAssesmentMarkUp, IsAllowOPDShowLabSpecimen, IsAllowAssessmentRateG, AllowHmoSocializedPricing,
    AllowPackageChecking, IsAllowHmoPriceToAllpatients, AllowToDischargePatients, AllowToRegisterOPD, isForBIR,
    isAllowCancelBatchPackage, TreatmentSheetVersion
) VALUES (10, 30, 20, 15, 25, 35, 40, 50, 1, 1, 1, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 2);

INSERT INTO HEMODIALYSIS..tbKidneySettings (
    RevenueID, HemoPackageId, ChargeslipSuffix, AllowEditAmount, AllowRegisterPatient, AllowPrintRequestForm,
    isAllowPostChargePersonalAccount
) VALUES ('HD', 'HP', 'K', 0, 1, 1, 0);

INSERT INTO INVENTORY..tbInvSwitch (IDKey, KeyValue) VALUES ('89', 0);

INSERT INTO PATIENT_DATA..tbAdmLastHospNum (LastHospNum) VALUES (100017);
INSERT INTO PATIENT_DATA..tbAdmLastNumber (opdID) VALUES (308);
INSERT INTO HEMODIALYSIS..tbKidneyChargeSlip (EmployeeID, ChargeSlip, Labnum) VALUES ('1001', 1009, 1);
INSERT INTO CLINICAL_AREA..tbChargeSlipSetUp (DepartmentCode, IPDSlip, OPDSlip) VALUES ('HD', 1, 1);
INSERT INTO CLINICAL_AREA..tbPulmoCounter (RequestNum) VALUES (1);
