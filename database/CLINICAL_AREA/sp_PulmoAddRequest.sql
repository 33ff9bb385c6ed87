-- Sends a charged service to the pulmonary section.
USE CLINICAL_AREA;
GO

CREATE PROCEDURE sp_PulmoAddRequest
    @HospNum varchar(20), @IdNum varchar(20), @RequestNum varchar(20), @ItemID varchar(20), @Amount money,
    @DoctorID varchar(50), @PatientType varchar(1), @RefNum varchar(20), @UserID varchar(20), @ResultNum varchar(20),
    @Unused1 varchar(max), @Quantity float, @Unused2 varchar(max), @RevenueID varchar(20), @Unused3 varchar(max),
    @Unused4 varchar(max), @Unused5 varchar(max), @Unused6 varchar(max)
AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO CLINICAL_AREA..tbPulmoRequest (
        HospNum, IdNum, RequestNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, Quantity, RevenueID
    )
    VALUES (
        @HospNum, @IdNum, @RequestNum, @ItemID, @Amount, @DoctorID, @PatientType, @RefNum, @UserID, @Quantity,
        @RevenueID
    );
END;
GO
