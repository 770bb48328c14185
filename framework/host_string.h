#pragma once

#include "framework/host_imports.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tavron {

/// A text of bytes, laid out and grown as the host's own are: texts cross the boundary in place, and
/// either side frees the other's blocks. It never shrinks, so a text in steady use stops allocating.
class HostString {
public:
    static constexpr std::size_t maxLength = 184467440737095515;

    HostString() { makeEmpty(); }
    HostString(const HostString&) = delete;
    ~HostString() noexcept(false) { clear(); }

    HostString& operator=(const HostString& source) {
        assign(source);
        return *this;
    }

    /// NUL-terminated. The address holds until the text next grows.
    const char* data() const { return onHeap() ? storage.block : storage.characters; }
    char* data() { return onHeap() ? storage.block : storage.characters; }

    void assign(const HostString& source) {
        if (&source != this)
            replace(source.data(), source.size);
    }

    /// The characters may be this text's own; no more are then taken than it holds.
    void assign(const char* characters, std::size_t length) {
        const auto offset =
            reinterpret_cast<std::uintptr_t>(characters) - reinterpret_cast<std::uintptr_t>(data());
        replace(characters, offset < size ? std::min(length, size - offset) : length);
    }

    /// Gives the heap block back.
    void clear() {
        char* const block = onHeap() ? storage.block : nullptr;
        makeEmpty();
        if (block)
            _QZ_free(block);
    }

private:
    static constexpr std::size_t inlineCapacity = 15;

    bool onHeap() const { return capacity > inlineCapacity; }

    void makeEmpty() {
        static_assert(offsetof(HostString, storage) == 8 && offsetof(HostString, size) == 24 &&
                      offsetof(HostString, capacity) == 32 && sizeof(HostString) == 40);
        capacity = inlineCapacity;
        size = 0;
        storage.characters[0] = '\0';
    }

    void replace(const char* characters, std::size_t length) {
        if (length > capacity) [[unlikely]]
            grow(length);
        char* const target = data();
        std::memmove(target, characters, length);
        target[length] = '\0';
        size = length;
    }

    std::size_t capacityFor(std::size_t length) const {
        const std::size_t rounded = length | inlineCapacity;
        if (rounded > maxLength)
            return length;
        const std::size_t half = capacity / 2;
        return rounded / 3 < half && capacity <= maxLength - half ? capacity + half : rounded;
    }

    /// Whichever host call throws, the text keeps its characters and owns exactly one block or none.
    [[gnu::noinline]] void grow(std::size_t length) {
        if (length > maxLength)
            _QZ_Xlen();
        const std::size_t newCapacity = capacityFor(length);
        auto* const block = static_cast<char*>(_QZ_malloc(newCapacity + 1));
        std::memcpy(block, data(), size);
        block[size] = '\0';
        char* const oldBlock = onHeap() ? storage.block : nullptr;
        storage.block = block;
        capacity = newCapacity;
        if (oldBlock)
            _QZ_free(oldBlock);
    }

    std::uint64_t leadingWord; ///< The host's: never read or written, not even at construction.
    union {
        char characters[inlineCapacity + 1];
        char* block; ///< Of capacity + 1 bytes.
    } storage;
    std::size_t size;
    std::size_t capacity;
};

} // namespace tavron
