-- Appends one stock-card row and moves the stock on hand. A negative quantity reverses an issue of the same slip.
USE INVENTORY;
GO

CREATE PROCEDURE Client_AppendStockCard
    @HospNum varchar(20), @IdNum varchar(20), @ItemID varchar(20), @TransDate datetime, @RefNum varchar(20),
    @Quantity float, @Amount money, @UserID varchar(20), @Dosage varchar(50), @LocationID varchar(20),
    @RoomID varchar(20), @RevenueID varchar(20), @MovementCode varchar(20), @PatientType varchar(1),
    @PackageID varchar(20) = NULL
AS
BEGIN
    SET NOCOUNT ON;
    -- A reversal is billed like the issue it undoes. One slip can hold an item both alone and inside a package,
    -- so the likeliest issue is taken.
    DECLARE @Issue int = (
        SELECT TOP 1 SequenceNumber FROM INVENTORY..tbInvStockCard
        WHERE @Quantity < 0 AND RefNum = @RefNum AND ItemID = @ItemID AND IdNum = @IdNum AND Quantity > 0
        ORDER BY IsReversed, CASE WHEN ISNULL(LinePackageID, '') = @PackageID THEN 0 ELSE 1 END, ABS(Amount + @Amount),
            CASE WHEN Dosage = @Dosage OR LinePackageID = @Dosage THEN 0 ELSE 1 END, IsCovered, SequenceNumber
    );
    UPDATE INVENTORY..tbInvStockCard SET IsReversed = 1 WHERE SequenceNumber = @Issue;

    -- Departments can share a location, and a package's item must stand under the one that its package names.
    DECLARE @PackageDepartment varchar(20) = (
        SELECT MIN(p.RevenueID) FROM HEMODIALYSIS..tbHemoPackage AS p
        INNER JOIN BUILD_FILE..tbCoRevenueCode AS r ON r.RevenueID = p.RevenueID
        WHERE p.PackageCode = @PackageID AND p.ItemID = @ItemID AND r.LocationID = @LocationID
    );
    INSERT INTO INVENTORY..tbInvStockCard (
        HospNum, IdNum, RefNum, TransDate, LocationID, ItemID, RevenueID, MovementCode, Quantity, Amount, Dosage,
        PatientType, RoomID, UserID, DepartmentID, LinePackageID, IsCovered
    )
    SELECT @HospNum, @IdNum, @RefNum, ISNULL(NULLIF(@TransDate, CAST('' AS datetime)), GETDATE()), @LocationID,
        @ItemID, @RevenueID, @MovementCode, @Quantity, @Amount, @Dosage, @PatientType, @RoomID, @UserID,
        COALESCE(issue.DepartmentID, @PackageDepartment, department.RevenueID, @RevenueID), issue.LinePackageID,
        ISNULL(issue.IsCovered, 0)
    FROM (
        SELECT MIN(RevenueID) AS RevenueID FROM BUILD_FILE..tbCoRevenueCode WHERE LocationID = @LocationID
    ) AS department
    LEFT JOIN INVENTORY..tbInvStockCard AS issue ON issue.SequenceNumber = @Issue;

    UPDATE INVENTORY..tbInvent SET OnHand = ISNULL(OnHand, 0) - @Quantity
    WHERE LocationID = @LocationID AND ItemID = @ItemID;
END;
GO
