#pragma once

#include "standin/host/host.h"

#include <doctest.h>

#include <cstring>
#include <limits>

namespace standin {

inline constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
inline constexpr double infinity = std::numeric_limits<double>::infinity();
inline constexpr double epsilon = 2.220446049250313e-12;
/// Eight bytes of the host's heaps that nobody has written.
inline constexpr Word untouched = 0x0101010101010101U * Heap::fresh;

/// A host that fails the test on a leak or a bad free.
struct TestHost : Host {
    ~TestHost() { CHECK_NOTHROW(finish()); }

    /// The calls that an action makes.
    template <class Action>
    Calls during(Action action) {
        journal.take();
        action();
        return journal.take();
    }

    Calls evaluation(Instance& instance) {
        return during([&] { instance.evaluate(); });
    }
};

inline void* at(const void* object, std::ptrdiff_t offset) {
    return static_cast<char*>(const_cast<void*>(object)) + offset;
}

/// A field by its offset, which is how the host knows it.
template <class T>
T& field(const void* object, std::ptrdiff_t offset) {
    return *static_cast<T*>(at(object, offset));
}

/// A list as the host lays it out.
struct List {
    Word leadingWord;
    void** begin;
    void** end;
    void** capacityEnd;
};

inline Calls operator+(Calls first, const Calls& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// The calls that begin with a prefix.
inline Calls only(const std::string& prefix, Calls calls) {
    std::erase_if(calls, [&](const std::string& call) { return !call.starts_with(prefix); });
    return calls;
}

/// An export call in its bracket.
inline Calls bracket(int binding, const std::string& exportCall) {
    const std::string k = std::to_string(binding);
    return {"libraryService()",
            "enterExport(binding" + k + ", " + k + ".5, " + k + ")",
            "libraryService()",
            "exportAddress(binding" + k + ")",
            exportCall,
            "libraryService()",
            "leaveExport(binding" + k + ")"};
}

/// The reads of these script arguments, counted from 1.
inline Calls reads(std::initializer_list<int> arguments) {
    Calls calls;
    for (const int argument : arguments)
        calls.push_back("p" + std::to_string(argument) + ".valueAt(0)");
    return calls;
}

inline const Calls fetchCell{"output.valueAt(0)"};

/// A whole evaluation, with default settings, around the calls of a calculation.
inline Calls evaluationAround(const Calls& calculation) {
    return Calls{"enterEvaluation(0, instance, 0, 0)", "selectStream(0)"} + calculation +
           Calls{"leaveEvaluation()"} + fetchCell;
}

} // namespace standin

template <>
struct doctest::StringMaker<standin::Calls> {
    static String convert(const standin::Calls& calls) {
        std::string text = "\n";
        for (const std::string& call : calls)
            text += "    " + call + "\n";
        return text.c_str();
    }
};

template <>
struct doctest::StringMaker<standin::Value> {
    static String convert(const standin::Value& value) { return standin::show(value).c_str(); }
};
