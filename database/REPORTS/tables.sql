-- The report database's work tables. The unit's census reads the hospital's tables directly.
USE REPORTS;
GO
