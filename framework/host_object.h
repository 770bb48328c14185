#pragma once

#include <cstddef>
#include <cstdint>

namespace tavron {

/// An argument or result whose meaning is the host's own: it is handed on or ignored.
using Word = std::uint64_t;

/// An object that the host made: a pointer to a table of operations, and nothing else we may know.
class HostObject {
public:
    HostObject() = delete;
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;

protected:
    /// The arguments go out in exactly the types they are given in.
    template <std::size_t Slot, class Result = void, class... Arguments>
    Result call(Arguments... arguments) {
        return reinterpret_cast<Result (*)(HostObject*, Arguments...)>(table[Slot])(this, arguments...);
    }

private:
    using Operation = void (*)();
    const Operation* table;
};

} // namespace tavron
