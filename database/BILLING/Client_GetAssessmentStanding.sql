-- Whether a cash assessment of a patient may still be revoked: the cashier's receipt number once any line of it is
-- paid (empty while unpaid), and how many of the patient's lines are neither paid nor revoked. Always one row. Its
-- lines stay locked to the end of the caller's transaction, so that neither the cashier nor a second workstation
-- changes them in between.
USE BILLING;
GO

CREATE PROCEDURE Client_GetAssessmentStanding @RefNum varchar(20), @HospNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT ISNULL(MAX(ORNumber), '') AS ORNumber,
        SUM(CASE WHEN ISNULL(HospNum, '') = @HospNum AND ISNULL(Status, '') = '' AND ISNULL(ORNumber, '') = ''
            THEN 1 ELSE 0 END) AS OpenLines
    FROM BILLING..tbCashAssessment WITH (UPDLOCK, HOLDLOCK)
    WHERE Refnum = @RefNum;
END;
GO
