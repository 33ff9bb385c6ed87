-- Appends one stock-card row and moves the stock on hand. A negative quantity reverses an issue of the same slip.
-- @Kind says which units the row moves, as INVENTORY..vwStandingMovements reads them back: 'A' those charged alone,
-- 'L' those of a package loaded into the slip item by item, 'P' those that a package line pays for. The poster knows
-- it, and so does the cancellation of a line, from the line itself: it is written here and nowhere else.
-- The row is billed under @DepartmentID, for the requesting doctor, and listed on the slips of @StationID, the unit's
-- unless a caller names another; a reversal stands where the issue that it undoes stood.
USE INVENTORY;
GO

CREATE PROCEDURE Client_AppendStockCard
    @HospNum varchar(20), @IdNum varchar(20), @ItemID varchar(20), @TransDate datetime, @RefNum varchar(20),
    @Quantity float, @Amount money, @UserID varchar(20), @Dosage varchar(50), @LocationID varchar(20),
    @RoomID varchar(20), @RevenueID varchar(20), @MovementCode varchar(20), @PatientType varchar(1),
    @PackageID varchar(20) = NULL, @Kind varchar(1) = 'A', @DepartmentID varchar(20) = NULL,
    @DoctorID varchar(50) = NULL, @DoctorName varchar(max) = NULL, @StationID varchar(20) = 'KS'
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @LinePackageID varchar(20) = (SELECT CASE WHEN @Kind = 'A' THEN '' ELSE ISNULL(@PackageID, '') END);
    DECLARE @IsCovered bit = (SELECT CASE WHEN @Kind = 'P' THEN 1 ELSE 0 END);
    -- A reversal undoes the oldest issue of its own units that is not yet reversed. The pharmacy's own rows carry no
    -- marks: they were charged alone.
    DECLARE @Issue int = (
        SELECT MIN(SequenceNumber) FROM INVENTORY..tbInvStockCard
        WHERE @Quantity < 0 AND RefNum = @RefNum AND ItemID = @ItemID AND IdNum = @IdNum AND Quantity > 0
            AND ISNULL(CreditMemoNum, '') = '' AND ISNULL(LinePackageID, '') = @LinePackageID
            AND ISNULL(IsCovered, 0) = @IsCovered AND ISNULL(IsReversed, 0) = 0
    );
    UPDATE INVENTORY..tbInvStockCard SET IsReversed = 1 WHERE SequenceNumber = @Issue;

    -- Departments can share a location: a caller that names none has a package's item stand under the one that its
    -- package names.
    DECLARE @PackageDepartment varchar(20) = (
        SELECT MIN(p.RevenueID) FROM HEMODIALYSIS..tbHemoPackage AS p
        INNER JOIN BUILD_FILE..tbCoRevenueCode AS r ON r.RevenueID = p.RevenueID
        WHERE p.PackageCode = @PackageID AND p.ItemID = @ItemID AND r.LocationID = @LocationID
    );
    -- A reversal carries its package itself, '' for units charged alone, as a posting's mark writes it: the
    -- cancellation marks no other row of the item.
    INSERT INTO INVENTORY..tbInvStockCard (
        HospNum, IdNum, RefNum, TransDate, LocationID, ItemID, RevenueID, MovementCode, Quantity, Amount, Dosage,
        PatientType, RoomID, UserID, PackageID, DepartmentID, DoctorID, DoctorName, StationID, LinePackageID, IsCovered,
        IsReversed
    )
    SELECT @HospNum, @IdNum, @RefNum, ISNULL(NULLIF(@TransDate, CAST('' AS datetime)), GETDATE()), @LocationID,
        @ItemID, @RevenueID, @MovementCode, @Quantity, @Amount, @Dosage, @PatientType, @RoomID, @UserID,
        CASE WHEN @Quantity < 0 THEN @LinePackageID END,
        COALESCE(issue.DepartmentID, NULLIF(@DepartmentID, ''), @PackageDepartment, department.RevenueID, @RevenueID),
        CASE WHEN issue.DoctorID IS NULL THEN @DoctorID ELSE issue.DoctorID END,
        CASE WHEN issue.DoctorID IS NULL THEN @DoctorName ELSE issue.DoctorName END,
        COALESCE(issue.StationID, @StationID), @LinePackageID, @IsCovered, 0
    FROM (
        SELECT MIN(RevenueID) AS RevenueID FROM BUILD_FILE..tbCoRevenueCode WHERE LocationID = @LocationID
    ) AS department
    LEFT JOIN INVENTORY..tbInvStockCard AS issue ON issue.SequenceNumber = @Issue;

    UPDATE INVENTORY..tbInvent SET OnHand = ISNULL(OnHand, 0) - @Quantity
    WHERE LocationID = @LocationID AND ItemID = @ItemID;
END;
GO
