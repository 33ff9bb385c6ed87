-- Replaces the nurse's profile of one confinement.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Nurse_Save_Profile
    @HospNum varchar(20), @IdNum varchar(20), @BriefHistory varchar(max), @Skin varchar(max), @HeadNeck varchar(max),
    @Thorax varchar(max), @Abdomen varchar(max), @Extremeties varchar(max), @LympNodes varchar(max),
    @Genitalia varchar(max), @Rectal varchar(max), @Neurological varchar(max),
    @PH1 varchar(10), @PH2 varchar(10), @PH3 varchar(10), @PH4 varchar(10),
    @PSH1 varchar(10), @PSH2 varchar(10), @PSH3 varchar(10),
    @FH1 varchar(10), @FH2 varchar(10), @FH3 varchar(10), @FH4 varchar(10),
    @TransDate datetime, @UserID varchar(20), @FMOthers varchar(max), @OtherPE varchar(max)
AS
BEGIN
    SET NOCOUNT ON;
    DELETE FROM STATION..tbNurseProfile WHERE Hospnum = @HospNum AND IDNum = @IdNum;
    INSERT INTO STATION..tbNurseProfile (Hospnum, IDNum, briefhistory, PEskin, PEheadneck, PEthorax, PEabdomen,
        PEextremeties, PElympnodes, PEgenitalia, PErectal, PEneurological, PH1, PH2, PH3, PH4, PSH1, PSH2, PSH3,
        FH1, FH2, FH3, FH4, TransDate, UserID, FMOthers, OtherPE)
    VALUES (@HospNum, @IdNum, @BriefHistory, @Skin, @HeadNeck, @Thorax, @Abdomen, @Extremeties, @LympNodes,
        @Genitalia, @Rectal, @Neurological, @PH1, @PH2, @PH3, @PH4, @PSH1, @PSH2, @PSH3, @FH1, @FH2, @FH3, @FH4,
        @TransDate, @UserID, @FMOthers, @OtherPE);
END;
GO
