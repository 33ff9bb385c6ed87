// The two request entry windows: supplies from the central supply room, and medicines from the pharmacy. They are one
// window, and differ only in what this profile holds.
#pragma once

#include <QString>

namespace supplies {

enum class RequestKind { CentralSupply, Pharmacy };

struct RequestProfile
{
    RequestKind Kind;
    QString WindowName;
    QString Caption;
    QString Department; // of the request: "CS" or "PH"
    QString Location;   // where the items are looked up: "21" or "20"
    QString SaveButton;
    QString SameItem;   // the refusal of a code that another line holds
    QString AuditText;  // before the item's code
    QString SaveRemark; // for the user's log-in row
    QString PrintCaption;
    QString ReprintCaption;
    QString IsMedicine; // "N" or "Y", as the requests record it

    bool IsPharmacy() const { return Kind == RequestKind::Pharmacy; }
};

const RequestProfile& ProfileOf(RequestKind kind);

} // namespace supplies
