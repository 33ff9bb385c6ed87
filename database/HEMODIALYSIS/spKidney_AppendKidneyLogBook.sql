-- Sends one line of a supply, medicine or exam request to the department that performs it, where it waits as a
-- pending request. @Blank1 and @Blank2 are kept for the callers' argument order and hold nothing. The seventeenth
-- argument says of a supply or medicine line whether it is a medicine, and of an exam whether it is stat.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_AppendKidneyLogBook
    @HospNum varchar(20), @IdNum varchar(20), @PatientType varchar(1), @ItemID varchar(20), @Amount money,
    @Quantity float, @Dosage varchar(20), @Blank1 varchar(20), @RequestDate datetime, @RevenueID varchar(20),
    @DoctorID varchar(50), @Blank2 varchar(20), @UserID varchar(20), @Remarks varchar(max), @Description varchar(max),
    @StationID varchar(20), @IsMedicineOrStat varchar(1), @IsGeneric varchar(1), @RequestNum varchar(20) = ''
AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO STATION..tbNurseCommunicationFile (
        RequestNum, HospNum, IdNum, RevenueID, ItemID, Description, Quantity, RequestDate, RecordStatus, UserID,
        PatientType, Amount, Dosage, DoctorID, Remarks, StationID, IsMedicine, IsStat, IsGeneric
    )
    VALUES (
        @RequestNum, @HospNum, @IdNum, @RevenueID, @ItemID, @Description, @Quantity, @RequestDate, '', @UserID,
        @PatientType, @Amount, @Dosage, @DoctorID, @Remarks, @StationID,
        CASE WHEN @RevenueID IN ('PH', 'CS') THEN @IsMedicineOrStat END,
        CASE WHEN @RevenueID IN ('PH', 'CS') THEN NULL ELSE @IsMedicineOrStat END, @IsGeneric
    );
END;
GO
