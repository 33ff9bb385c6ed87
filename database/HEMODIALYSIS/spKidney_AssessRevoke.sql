-- Revokes a cash assessment that the cashier has not processed. One that is paid or revoked already stays as it is.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_AssessRevoke
    @Key varchar(20), @RefNum varchar(20), @HospNum varchar(20), @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON;
    UPDATE BILLING..tbCashAssessment SET Status = 'R', RevokedBy = @UserID, RevokeDate = GETDATE()
    WHERE Refnum = @RefNum AND ISNULL(HospNum, '') = @HospNum AND ISNULL(Status, '') = ''
        AND NOT EXISTS (SELECT 1 FROM BILLING..tbCashAssessment AS p
                        WHERE p.Refnum = @RefNum AND ISNULL(p.ORNumber, '') <> '');
END;
GO
