#pragma once

#include "framework/host_imports.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace tavron {

/// A list of pointers, laid out and grown as the host's own are. It owns its buffer, not the objects.
template <class T>
class HostVector {
public:
    HostVector() {
        static_assert(offsetof(HostVector, begin) == 8 && offsetof(HostVector, end) == 16 &&
                      offsetof(HostVector, capacityEnd) == 24 && sizeof(HostVector) == 32);
    }
    HostVector(const HostVector&) = delete;
    HostVector& operator=(const HostVector&) = delete;
    ~HostVector() noexcept(false) { adopt(nullptr, nullptr, nullptr); }

    std::size_t size() const { return begin ? static_cast<std::size_t>(end - begin) : 0; }
    std::size_t capacity() const { return begin ? static_cast<std::size_t>(capacityEnd - begin) : 0; }
    T* const* data() const { return begin; }

    T* at(std::size_t index) const {
        if (index >= size())
            _QZ_Xran();
        return begin[index];
    }

    void pushBack(T* element) {
        const std::size_t count = size();
        if (count < capacity()) {
            *end++ = element;
            return;
        }
        const std::size_t newCapacity = std::max(grownCapacity(), count + 1);
        auto* const block = static_cast<T**>(_QZ_malloc(newCapacity * sizeof(void*)));
        std::copy_n(begin, count, block);
        block[count] = element;
        adopt(block, block + count + 1, block + newCapacity);
    }

private:
    std::size_t grownCapacity() const {
        constexpr std::size_t maxCapacity = 0x1FFFFFFFFFFFFFFF;
        const std::size_t half = capacity() / 2;
        return capacity() > maxCapacity - half ? 0 : capacity() + half;
    }

    /// The old buffer is freed last, so that the list is whole even if freeing throws.
    void adopt(T** newBegin, T** newEnd, T** newCapacityEnd) {
        T** const oldBuffer = std::exchange(begin, newBegin);
        end = newEnd;
        capacityEnd = newCapacityEnd;
        if (oldBuffer)
            _QZ_free(oldBuffer);
    }

    std::uint64_t leadingWord; ///< The host's: never read or written, not even at construction.
    T** begin = nullptr;
    T** end = nullptr;
    T** capacityEnd = nullptr;
};

} // namespace tavron
