#pragma once

#include "standin/host/journal.h"

#include <any>
#include <array>
#include <functional>
#include <memory>

namespace standin {

using Operation = void (*)();

/// Calls a position of any object's table. The arguments go out in exactly the types they are given in.
template <class Result = void, class... Arguments>
Result callSlot(void* object, std::size_t slot, Arguments... arguments) {
    const Operation* const table = *static_cast<const Operation* const*>(object);
    return reinterpret_cast<Result (*)(void*, Arguments...)>(table[slot])(object, arguments...);
}

/// An interface of the host as a module sees it: one pointer, to a table of operations.
/// Every call goes into the journal, and a call to a slot that is not offered is a HostError.
class Object {
public:
    Object(Journal& journal, std::string name);

    /// Puts a handler at a position, in place of any earlier one. Its parameters are the slot's.
    template <std::size_t Slot, class Handler>
    void offer(const std::string& operation, Handler handler) {
        install<Slot>(operation, std::function(std::move(handler)));
    }

private:
    static constexpr std::size_t slotCount = 256;
    using Slots = std::array<Operation, slotCount>;

    struct Offer {
        std::string operation;
        std::any handler;
    };

    struct Table {
        Slots slots; ///< First, since this is what a module sees.
        Journal& journal;
        std::string name;
        std::map<std::size_t, Offer> offers;
    };

    template <std::size_t Slot, class Result, class... Arguments>
    void install(const std::string& operation, std::function<Result(Arguments...)> handler) {
        static_assert(Slot < slotCount);
        table->offers[Slot] = {operation, std::move(handler)};
        table->slots[Slot] = reinterpret_cast<Operation>(&receive<Slot, Result, Arguments...>);
    }

    template <std::size_t Slot, class Result, class... Arguments>
    static Result receive(Object* self, Arguments... arguments) {
        const Offer& offered = self->table->offers.at(Slot);
        self->table->journal.record(offered.operation, arguments...);
        return std::any_cast<const std::function<Result(Arguments...)>&>(offered.handler)(arguments...);
    }

    /// One function for each position, so that the error can name it.
    template <std::size_t... Slot>
    static Slots refusals(std::index_sequence<Slot...>);
    [[noreturn]] void refuse(std::size_t slot) const;

    std::unique_ptr<Table> table;
};

static_assert(sizeof(Object) == sizeof(void*));

} // namespace standin
