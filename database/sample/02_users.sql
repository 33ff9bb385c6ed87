-- Staff. The access codes, stored scrambled, are kidney, nurse, clerk and other.
INSERT INTO PASSWORD..tbPasswordMaster (EmployeeID, LastName, FirstName, MiddleName, AccessCode) VALUES
('1001', 'SANTOS', 'AMELIA', 'RIVERA', '5B8BA546E3 DC8'),
('1002', 'MERCADO', 'JOEL', 'DIZON', '5B84A8579D47'),
('1003', 'SANDOVAL', 'TRINA', NULL, '5BF331DA1AC1'),
('2001', 'SANCHEZ', 'VICTOR', 'LIM', '5B87AA5F9342');

INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, LastName, FirstName, OriginalDepartment)
SELECT EmployeeID, LastName, FirstName, CASE WHEN EmployeeID = '2001' THEN '4' ELSE '9' END
FROM PASSWORD..tbPasswordMaster;

INSERT INTO PASSWORD..tbPasswordDepartment (EmployeeID, DepartmentCode) VALUES
('1001', '9'), ('1001', 'KS'), ('1002', '9'), ('1002', 'KS'), ('1003', '9'), ('1003', 'KS'), ('2001', '4');

EXEC HEMODIALYSIS..sp_Hemo_SaveUserSetting '1001', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1;
EXEC HEMODIALYSIS..sp_Hemo_SaveUserSetting '1002', 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0;
