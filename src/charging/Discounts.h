// A slip carries no discount. The unit's records know a charge and its cancellation and nothing else, so a discount
// would be billed, listed and reported as the one or the other. The line entry refuses one where it is typed; every
// save asks here again, inside its transaction, for what came by any other road: a package's items, loaded or picked,
// or a package charged as one line, whose items are posted with it.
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
std::optional<int> FindDiscount(const core::Session& session, const std::vector<SlipItem>& lines);

} // namespace charging
