#pragma once

#include "standin/host/cell.h"
#include "standin/host/object.h"

namespace standin {

enum class Kind : std::int32_t { variable = 0, resolvable = 1, constant = 2 };

/// A value of the script, as a module is handed it. Its calls show as `<name>.valueAt(0)` and so on.
struct Source {
    Source(Journal& journal, Heap& heap, const std::string& name, Kind kind, const Value& value);

    Object object;
    Object traits; ///< Directly after the source's own interface, where a module looks for it.
    OwnedCell cell;
    /// What a resolvable source answers.
    Source* resolved = this;
    double resolvedOffset = 0.0;
};

} // namespace standin
