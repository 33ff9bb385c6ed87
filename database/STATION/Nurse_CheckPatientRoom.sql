-- A row when the admission is no longer in the room that the chart shows: its room and station now.
USE STATION;
GO

CREATE PROCEDURE Nurse_CheckPatientRoom @IdNum varchar(20), @HospNum varchar(20), @RoomID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT p.RoomID, r.StationID
    FROM PATIENT_DATA..tbPatient AS p
    LEFT JOIN BUILD_FILE..tbCoRoom AS r ON r.RoomID = p.RoomID
    WHERE p.IdNum = @IdNum AND p.HospNum = @HospNum AND ISNULL(p.RoomID, '') <> @RoomID;
END;
GO
