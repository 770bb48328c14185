#include "bench/idle_host.h"

#include "standin/host/cell.h"
#include "standin/host/image.h"
#include "standin/host/library_service.h"

#include <deque>

namespace bench::idle {
namespace {

using namespace standin;

/// An interface with its table.
struct Interface {
    template <class Function>
    void offer(std::size_t slot, Function function) {
        slots.at(slot) = reinterpret_cast<Operation>(+function);
    }

    const Operation* table = slots.data();
    std::array<Operation, 256> slots = {};
};

struct Source {
    const Operation* table;
    const Operation* traitsTable;
    Cell cell;
};

struct PlainHeap final : Imports {
    void* allocate(std::size_t size) override { return operator new(size); }
    void free(void* block) override { operator delete(block); }
    void reportLength() override { throw LengthError(); }
    void reportRange() override { throw RangeError(); }
} heap;

Interface context, services, allocator, libraries, holder, streams, stream, sourceTable, traitsTable;
Cell resultCell;
const std::int32_t streamIndex = 0;
const std::int32_t* const streamIndexPointer = &streamIndex;
std::deque<Source> sources;
/// The export for the instance that was bound last.
Operation libraryExport;

Operation exportNamed(std::string_view name) {
    if (name == "GetHotMonthByDateTime3")
        return reinterpret_cast<Operation>(+[] { return "OAK2703"; });
    if (name == "put")
        return reinterpret_cast<Operation>(+[] { return 0; });
    return reinterpret_cast<Operation>(+[] { return 1.5; });
}

} // namespace

void* start() {
    serveImports(heap);

    context.offer(13, []() -> void* { return nullptr; });
    context.offer(17, [] { return &libraries; });
    context.offer(19, [] { return Word{1}; });
    context.offer(21, [] { return &streamIndexPointer; });
    context.offer(238, [] { return &services; });
    context.offer(240, [] {});
    context.offer(241, [] {});
    context.offer(251, [] { return &streams; });

    services.offer(14, [] { return &holder; });
    services.offer(16, [] { return &holder; });
    services.offer(20, [] { return &allocator; });
    allocator.offer(0, [](void*, std::size_t size) { return heap.allocate(size); });
    allocator.offer(1, [](void*, void* block) { heap.free(block); });

    libraries.offer(1, [] {});
    libraries.offer(2, [] { return libraryExport; });
    libraries.offer(3, [] {});
    libraries.offer(4, [] {});
    libraries.offer(5,
                    [](void*, void*, const char*, const char* name) { libraryExport = exportNamed(name); });

    holder.offer(0, [] { return &resultCell; });
    holder.offer(2, [] {});
    holder.offer(5, [] {});
    streams.offer(0, [] { return &stream; });
    stream.offer(0, []() -> void* { return nullptr; });

    sourceTable.offer(0, [](Source* self) { return &self->cell; });
    sourceTable.offer(1, [](Source* self) { return self; });
    traitsTable.offer(1, [] { return 0; });
    return &context;
}

void* output() {
    return &holder;
}

void* source(const Value& value) {
    Source& made = sources.emplace_back(Source{sourceTable.table, traitsTable.table, {}});
    if (const auto* const text = std::get_if<std::string>(&value))
        made.cell.size = text->copy(made.cell.characters, made.cell.capacity);
    else
        made.cell.number = std::get<double>(value);
    return &made;
}

} // namespace bench::idle
