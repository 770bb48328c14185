/*
 * Offers one value through two tables: object gives its cell and its resolved source, traits its
 * kind. The handlers capture this, so a Source must keep its address.
 */
#include "standin/host/source.h"

namespace standin {

Source::Source(Journal& journal, Heap& heap, const std::string& name, Kind kind, const Value& value)
    : object(journal, "ValueSource"), traits(journal, "ValueTraits"), cell(heap) {
    cell.set(value);
    object.offer<0>(name + ".valueAt", [this](double) -> Cell* { return &cell; });
    object.offer<1>(name + ".self", [this](bool) { return &object; });
    object.offer<2>(name + ".resolve", [this](double* offset) {
        *offset = resolvedOffset;
        return &resolved->object;
    });
    traits.offer<1>(name + ".valueKind", [kind] { return kind; });
    traits.offer<3>(name + ".setMode", [](std::int32_t) {});
}

} // namespace standin
