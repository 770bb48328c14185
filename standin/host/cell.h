#pragma once

#include "standin/host/heap.h"

#include <algorithm>
#include <cstddef>

namespace standin {

/// A text as the host lays it out. Its leading word is the host's own, and this host keeps a number
/// there: so a cell can be read as either, and an argument of the wrong kind is no crash.
struct Cell {
    union {
        double number = 0.0;
        std::int32_t integer;
    };
    union {
        char characters[16] = {};
        char* block;
    };
    std::size_t size = 0;
    std::size_t capacity = 15;

    const char* data() const { return capacity > 15 ? block : characters; }
    std::string text() const { return {data(), size}; }
};

static_assert(offsetof(Cell, characters) == 8 && offsetof(Cell, size) == 24 && sizeof(Cell) == 40);

/// A cell of the host's, whose text lives on the heap that it shares with the modules.
class OwnedCell : public Cell {
public:
    explicit OwnedCell(Heap& shared) : heap(shared) {}
    OwnedCell(const OwnedCell&) = delete;
    OwnedCell& operator=(const OwnedCell&) = delete;
    ~OwnedCell() { releaseBlock(); }

    void set(const Value& value) {
        if (const auto* const text = std::get_if<std::string>(&value))
            setText(*text);
        else
            number = std::get<double>(value);
    }

private:
    void setText(const std::string& text) {
        if (text.size() > capacity) {
            auto* const larger = static_cast<char*>(heap.allocate(text.size() + 1));
            releaseBlock();
            block = larger;
            capacity = text.size();
        }
        size = text.size();
        std::copy_n(text.c_str(), size + 1, capacity > 15 ? block : characters);
    }

    void releaseBlock() {
        if (capacity > 15)
            heap.release(block);
    }

    Heap& heap;
};

} // namespace standin
