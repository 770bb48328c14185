// The floor: for each measured module, a bare function that makes the same host calls as one evaluation
// and delivers the same result. It has no settings, constants, ring, range checks or clean-up.
#pragma once

#include "standin/host/cell.h"
#include "standin/host/library_service.h"

namespace bench {

/// What a floor function needs to reach the host, and where it leaves its result.
struct Wiring {
    void* host;
    void* instance;
    void* output;
    standin::Binding* binding;
    void* arguments[4];
    standin::Cell result = {};
};

/// Exported by floor.dll under the module's name, so that it is as far from the host as a module is.
using Floor = const void*(Wiring* wiring, double position);

} // namespace bench
