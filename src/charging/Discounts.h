// A slip carries no discount. The unit's records know a charge and its cancellation and nothing else, so a discount
// would be billed, listed and reported as the one or the other. The line entry refuses one where it is typed; every
// save asks here again, inside its transaction, for what came by any other road: a package's items, loaded or picked,
// or, where a save posts a package's items with its line, a package charged as one line.
#pragma once

#include "base/Notice.h"
#include "core/Session.h"

#include <optional>
#include <vector>

namespace charging {

base::Notice NoDiscount();

// What the check reads of a line of a slip.
struct SlipItem
{
    QString Department;
    QString Code;
};

// The first line that is a discount, or a package charged as one line that holds one as the package is defined now.
// For the saves that post a package line's items with it.
std::optional<int> FindDiscount(const core::Session& session, const std::vector<SlipItem>& lines);

// The first line that is itself a discount. For a save that posts a package line as that one row and none of its
// items, so that what the package holds is never charged.
std::optional<int> FindDiscountLine(const std::vector<SlipItem>& lines);

} // namespace charging
