#pragma once

#include "standin/host/journal.h"

namespace standin {

/// Memory that is kept account of. A new block is filled with `fresh` and a released one with `stale`,
/// so that what a module leaves unwritten, or reads too late, can be told.
class Heap {
public:
    static constexpr unsigned char fresh = 0xCD;
    static constexpr unsigned char stale = 0xDD;

    Heap(Journal& log, std::string heapName) : journal(log), name(std::move(heapName)) {}
    Heap(const Heap&) = delete;
    Heap& operator=(const Heap&) = delete;
    ~Heap();

    /// The journal shows the block by its size, as `block32`.
    void* allocate(std::size_t size);
    /// A bad block is reported by problems(): the caller may be a destructor that is already unwinding.
    void release(void* block);

    /// Each bad free so far, and each block still out.
    std::vector<std::string> problems() const;

private:
    Journal& journal;
    std::string name;
    std::map<void*, std::size_t> blocks;
    std::vector<std::string> badFrees;
};

} // namespace standin
