-- Revokes a cash assessment that the cashier has not processed. One that is paid or revoked already stays as it is:
-- a payment made after the status list was read wins. The row tells the receipt number that stopped it, if any, and
-- whether this call revoked it.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_AssessRevoke
    @Key varchar(20), @RefNum varchar(20), @HospNum varchar(20), @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @Open int = (
        SELECT COUNT(*) FROM BILLING..tbCashAssessment
        WHERE Refnum = @RefNum AND ISNULL(HospNum, '') = @HospNum AND ISNULL(Status, '') = ''
            AND ISNULL(ORNumber, '') = ''
    );
    UPDATE BILLING..tbCashAssessment SET Status = 'R', RevokedBy = @UserID, RevokeDate = GETDATE()
    WHERE Refnum = @RefNum AND ISNULL(HospNum, '') = @HospNum AND ISNULL(Status, '') = ''
        AND NOT EXISTS (SELECT 1 FROM BILLING..tbCashAssessment AS p
                        WHERE p.Refnum = @RefNum AND ISNULL(p.ORNumber, '') <> '');
    SELECT ISNULL(MAX(ORNumber), '') AS ORNumber, CASE WHEN @Open > 0 THEN 1 ELSE 0 END AS IsRevoked
    FROM BILLING..tbCashAssessment WHERE Refnum = @RefNum;
END;
GO
