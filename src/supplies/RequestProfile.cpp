/*
 * Supplies the fixed texts and codes that turn one shared request window into its supply form or
 * its medicine form. Both records are local statics, built on the first call and const from then
 * on, so a caller may keep the returned reference instead of copying the record.
 */
#include "supplies/RequestProfile.h"

namespace supplies {

// A kind other than Pharmacy falls through to the supply record, so a kind added to the enum needs
// a branch of its own here.
const RequestProfile& ProfileOf(RequestKind kind)
{
    // Designated initialisers must follow the order in which RequestProfile declares its fields.
    // One that is left out still compiles and leaves that text empty.
    static const RequestProfile centralSupply{.Kind = RequestKind::CentralSupply,
                                              .WindowName = "frmCSREntry",
                                              .Caption = "Central Supply Request Entry",
                                              .Department = "CS",
                                              .Location = "21",
                                              .SaveButton = "vkcmdSave",
                                              .SameItem = "Can't Request the Same Supply!",
                                              .AuditText = "Request Supply :",
                                              .SaveRemark = "Click Save Button On Central Supply Requesting;",
                                              .PrintCaption = "Print CSR Request Form",
                                              .ReprintCaption = "Reprint CSR Request Form",
                                              .IsMedicine = "N"};
    // Kind has to agree with the record it sits in: IsPharmacy reads it, and the save sends a
    // line's dosage and generic flag only when that is true.
    static const RequestProfile pharmacy{.Kind = RequestKind::Pharmacy,
                                         .WindowName = "frmPHEntry",
                                         .Caption = "Pharmacy Request Entry",
                                         .Department = "PH",
                                         .Location = "20",
                                         .SaveButton = "vkCommand1",
                                         .SameItem = "Can't Request the Same Medicine!",
                                         .AuditText = "Request Medicine :",
                                         .SaveRemark = "Click Save Button On Pharmacy Requesting;",
                                         .PrintCaption = "Print Pharmacy Request Form",
                                         .ReprintCaption = "Reprint Pharmacy Request Form",
                                         .IsMedicine = "Y"};
    return kind == RequestKind::Pharmacy ? pharmacy : centralSupply;
}

} // namespace supplies
