/*
 * Fills each new table with refusing functions, which stay until offer() replaces them.
 */
#include "standin/host/object.h"

namespace standin {

template <std::size_t... Slot>
auto Object::refusals(std::index_sequence<Slot...>) -> Slots {
    // Unary plus turns the lambda into a function pointer, which the cast needs.
    return {reinterpret_cast<Operation>(+[](const Object* self) { self->refuse(Slot); })...};
}

Object::Object(Journal& journal, std::string name)
    : table(new Table{refusals(std::make_index_sequence<slotCount>()), journal, std::move(name), {}}) {}

void Object::refuse(std::size_t slot) const {
    throw HostError(table->name + " has no slot " + std::to_string(slot));
}

} // namespace standin
