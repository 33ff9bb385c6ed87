// The rules of picking an admission package: marking its items, the checks of Accept, and the lines that result.
#pragma once

#include "base/Notice.h"
#include "packages/AdmissionPackages.h"
#include "packages/PackageLine.h"
#include "packages/PickerProfile.h"

namespace core {
class StockCheck;
}

namespace packages {

// What a picker must know of a line that is in the caller's grid already.
struct HeldLine
{
    QString PackageCode = {}; // empty unless a package brought the line
    QString LocationID = {};  // read for the receivable window only
};

using HeldLines = std::vector<HeldLine>;

struct PickedPackage
{
    QString PackageCode = {};
    PackageLines Lines = {};
    PackageLines UnusedLines = {}; // in the posting layout only
};

// One package, with its items as the user has marked them.
class PackageChoice
{
public:
    PackageChoice(PickerProfile profile, QString packageCode, std::vector<PackageItem> items);

    const QString& PackageCode() const { return m_packageCode; }
    ItemMark MarkAt(int position) const { return m_items.at(position).Mark; }
    // Does nothing where the profile allows no marking.
    void Toggle(int position);

    // The checks of Accept, in their order.
    std::optional<base::Notice> CheckSelection() const;
    // Made only where the hospital counts its stock.
    std::optional<base::Notice> CheckStock(const core::StockCheck& stock) const;
    std::optional<base::Notice> CheckRepeat(const HeldLines& held) const;
    static std::optional<base::Notice> CheckMixing(const HeldLines& held);

    PickedPackage Copy() const;

private:
    PackageLine LineOf(const PackageItem& item) const;

    PickerProfile m_profile;
    QString m_packageCode;
    std::vector<PackageItem> m_items;
};

} // namespace packages
