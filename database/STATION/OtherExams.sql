-- The departments whose exams the nursing stations request through the department's own window.
USE STATION;
GO

CREATE VIEW OtherExams AS
SELECT RevenueID, ItemName
FROM BUILD_FILE..tbCoNurseDepartment;
GO
