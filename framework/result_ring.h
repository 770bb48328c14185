#pragma once

#include <cstddef>

namespace tavron {

/// Gives each result an address that holds its value through the next nine evaluations.
template <class T>
class ResultRing {
public:
    const T& push(const T& result) {
        ringPos = ringPos < length - 1 ? ringPos + 1 : 0;
        return ringEntries[ringPos] = result;
    }

private:
    static constexpr std::size_t length = 10;

    std::size_t ringPos = 0; ///< The entry last used.
    T ringEntries[length];
};

} // namespace tavron
