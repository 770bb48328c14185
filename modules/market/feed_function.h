#pragma once

#include "modules/market/feed_exports.h"
#include "modules/market/pattern/library_function.h"
#include "modules/market/pattern/module_exports.h"

#include <cmath>
#include <limits>

namespace tavron {

/// A number as the market-data library takes it: truncated toward zero, and the lowest 32-bit integer
/// when it is out of range or not a number.
inline std::int32_t toInt32(double number) {
    if (std::fabs(number) < 0x1p31) [[likely]]
        return static_cast<std::int32_t>(number);
    return std::numeric_limits<std::int32_t>::min();
}

/// A script function over the market-data library. Arguments are always read last to first.
template <class T>
class FeedFunction : public LibraryFunction<T, feed::library> {
public:
    using LibraryFunction<T, feed::library>::LibraryFunction;

protected:
    /// Reads a symbol and a field code, and asks the library for that field.
    template <class Export>
    static auto callField(ExportBinding& binding, const InputParameter<HostString>& symbol,
                          const InputParameter<double>& code) {
        const auto field = toInt32(code.read());
        const HostString& text = symbol.read();
        return binding.call<Export>(feed::lead, text, field);
    }

    /// Reads the four arguments of a feed::TimeQuery, and asks the library.
    static double callTimeQuery(ExportBinding& binding, const InputParameter<double>& p1,
                                const InputParameter<HostString>& p2, const InputParameter<double>& p3,
                                const InputParameter<double>& p4) {
        const auto fourth = toInt32(p4.read());
        const auto third = toInt32(p3.read());
        const HostString& symbol = p2.read();
        const auto first = toInt32(p1.read());
        return binding.call<feed::TimeQuery>(feed::lead, first, symbol, third, fourth);
    }

    // Comparisons within the instance's epsilon. NaN passes none of them.
    bool equals(double x, double bound) const { return std::fabs(x - bound) <= this->comparisonEpsilon; }
    bool atMost(double x, double bound) const { return x - bound <= this->comparisonEpsilon; }
    bool atLeast(double x, double bound) const { return bound - x <= this->comparisonEpsilon; }
};

} // namespace tavron
