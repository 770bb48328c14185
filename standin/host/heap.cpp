#include "standin/host/heap.h"

#include <algorithm>

namespace standin {

Heap::~Heap() {
    for (const auto& [block, size] : blocks)
        operator delete(block);
}

void* Heap::allocate(std::size_t size) {
    auto* const block = static_cast<unsigned char*>(operator new(size));
    std::fill_n(block, size, fresh);
    blocks[block] = size;
    journal.name(block, "block" + std::to_string(size));
    return block;
}

void Heap::release(void* block) {
    const auto live = blocks.extract(block);
    if (!live) {
        badFrees.push_back("bad free on " + name + ": not a live block");
        return;
    }
    // Volatile, or the compiler drops stores to memory that is about to be freed.
    std::fill_n(static_cast<volatile unsigned char*>(block), live.mapped(), stale);
    journal.forget(block, live.mapped());
    operator delete(block);
}

std::vector<std::string> Heap::problems() const {
    std::vector<std::string> found = badFrees;
    for (const auto& [block, size] : blocks)
        found.push_back("leak on " + name + ": " + std::to_string(size) + " bytes");
    return found;
}

} // namespace standin
