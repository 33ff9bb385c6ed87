/*
 * Compares two sets of entries field by field and returns one audit line for each difference. A
 * local table pairs each label with its old and new value, and a single loop turns the unequal
 * pairs into text, so auditing another field takes just another row. The lines come out in table
 * order, and equal entries without a PWD expiration give an empty list.
 */
#include "registration/FieldChanges.h"

#include "base/Dates.h"

namespace registration {

QStringList DescribeChanges(const Entries& old, const Entries& now, const QString& idNum)
{
    struct Field
    {
        QString Label;
        QString Old;
        QString New;
    };
    // Coded fields are compared by ID, so a changed description alone leaves no line.
    const Field fields[] = {
        {"LastName", old.Name.Last, now.Name.Last},
        {"FirstName", old.Name.First, now.Name.First},
        {"MiddleName", old.Name.Middle, now.Name.Middle},
        {"Zipcode", old.Town.ID, now.Town.ID},
        {"Religion", old.Religion.ID, now.Religion.ID},
        {"Nationality", old.Nationality.ID, now.Nationality.ID},
        {"Doctor", old.Doctor.ID, now.Doctor.ID},
        {"Chief Complaint", old.ChiefComplaint, now.ChiefComplaint},
        {"History", old.History, now.History},
        {"Physical Examination", old.PhysicalExamination, now.PhysicalExamination},
        {"Diagnosis", old.Diagnosis, now.Diagnosis},
        {"Medication", old.Medication, now.Medication},
        {"PWD ID #", old.PwdID, now.PwdID},
        // A filled expiration is recorded at every save.
        {"PWD ID Expiration", base::EmptyDateMask,
         now.PwdExpiration.isEmpty() ? base::EmptyDateMask : now.PwdExpiration},
        {"Civil Status", old.CivilStatus, now.CivilStatus},
        {"PHIC ID", old.PhicID, now.PhicID},
        {"Medicare Type", old.MedicareType.ID, now.MedicareType.ID},
    };

    QStringList changes;
    for (const Field& field : fields) {
        // Civil status Single changed to Married for number 123 gives "Edit Civil Status : Single
        // TO Married ( 123 )". Passing the four texts in one arg call keeps a "%1" typed by the
        // user from being replaced.
        if (field.Old != field.New)
            changes << QString("Edit %1 : %2 TO %3 ( %4 )").arg(field.Label, field.Old, field.New, idNum);
    }
    return changes;
}

} // namespace registration
