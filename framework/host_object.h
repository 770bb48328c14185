#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tavron {

/// An argument or result whose meaning is the host's own: it is handed on or ignored.
using Word = std::uint64_t;

/// Calls a position of an object's table. The arguments go out in exactly the types they are given in.
template <std::size_t Slot, class Result, class... Arguments>
Result callSlot(void* object, Arguments... arguments) {
    Result (*const* table)(void*, Arguments...);
    std::memcpy(&table, object, sizeof table);
    return table[Slot](object, arguments...);
}

/// An object that the host made. It begins with a pointer to its table, and we may know nothing else.
class HostObject {
public:
    HostObject() = delete;
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;

protected:
    template <std::size_t Slot, class Result = void, class... Arguments>
    Result call(Arguments... arguments) {
        return callSlot<Slot, Result>(this, arguments...);
    }
};

} // namespace tavron
