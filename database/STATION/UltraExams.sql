-- The ultrasound exams that the nursing stations request, active or not.
USE STATION;
GO

CREATE VIEW UltraExams AS
SELECT Code, Description, SectionCode AS sectioncode, Status, Common
FROM BUILD_FILE..tbCoNurseExam
WHERE RevenueID = 'US';
GO
