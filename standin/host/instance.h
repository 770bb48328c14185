#pragma once

#include "standin/host/cell.h"
#include "standin/host/object.h"
#include "standin/host/shared_library.h"

namespace standin {

/// One function instance as the host holds it: its module, its address and its output series.
struct Instance {
    Instance(Journal& journal, Heap& heap, const std::string& moduleName);

    /// Calls a position of the primary table.
    template <class Result = void, class... Arguments>
    Result call(std::size_t slot, Arguments... arguments) {
        return callSlot<Result>(address, slot, arguments...);
    }

    /// Stores the script's arguments, each the address of a value source. Too many is a HostError here,
    /// and too few at the first refresh, when the instance tells how many it has.
    void attach(const std::vector<void*>& arguments);
    void prepare() { call(8); }
    void bindLibrary() { call(9); }
    void refresh(bool flag = true) { call(11, flag); }
    /// The three steps between attach() and the first evaluation.
    void setUp();
    Value evaluate(double position = 0.0) { return read(call<const void*>(19, position)); }
    /// The instance as an argument of another.
    void* valueSource() { return call<void*>(20); }
    void* environment() { return call<void*>(21); }

    /// The result at an address that an evaluation gave.
    Value read(const void* result) const;

    std::string name;
    SharedLibrary module;
    void* address = nullptr; ///< Null once destroyed.
    bool givesText = false;
    Object output;
    OwnedCell cell;                ///< The series has one cell, for every position and stream.
    std::vector<void*> parameters; ///< As of the last refresh.

private:
    HostError wrongCount(std::size_t taken) const;

    std::size_t argumentCount = 0;
};

} // namespace standin
