#pragma once

#include <stdexcept>

namespace standin {

/// Something is missing, or a module has broken the contract. The message names the thing.
struct HostError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What _QZ_Xlen and _QZ_Xran throw.
struct LengthError : HostError {
    LengthError() : HostError("a text is too long") {}
};
struct RangeError : HostError {
    RangeError() : HostError("an index is out of range") {}
};

/// What a call throws when it was chosen to fail.
struct InjectedFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace standin
