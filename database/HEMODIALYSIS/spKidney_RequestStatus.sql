-- Makes an admission the one whose requests the printed list of requests shows next.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_RequestStatus @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO HEMODIALYSIS..tbRequestStatusPatient (IdNum) VALUES (@IdNum);
END;
GO
