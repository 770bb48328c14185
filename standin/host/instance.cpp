/*
 * Drives one module instance through its table and answers the calls that it makes on its output
 * object. The handlers capture this, so an Instance must keep its address while the module can
 * call back.
 */
#include "standin/host/instance.h"

namespace standin {

Instance::Instance(Journal& journal, Heap& heap, const std::string& moduleName)
    : name(moduleName), module(moduleFile(moduleName)), output(journal, "OutputHolder"), cell(heap) {
    output.offer<0>("output.valueAt", [this](double) -> Cell* { return &cell; });
    output.offer<2>("selectStream", [](std::int32_t) {});
    output.offer<5>("setParameterList", [this](void* const* first, std::size_t count) {
        if (count != argumentCount)
            throw wrongCount(count);
        parameters.assign(first, first + count);
    });
}

void Instance::attach(const std::vector<void*>& arguments) {
    argumentCount = arguments.size();
    for (std::uint32_t index = 0; index < argumentCount; ++index) {
        // Slot 7 gives the place for one argument. With 3 attached, a RangeError at index 2 reads
        // "takes 2 arguments, not 3", since argumentCount is set before the loop.
        try {
            *call<void**>(7, index) = arguments[index];
        } catch (const RangeError&) {
            throw wrongCount(index);
        }
    }
}

void Instance::setUp() {
    bindLibrary();
    prepare();
    refresh();
}

Value Instance::read(const void* result) const {
    if (givesText)
        return static_cast<const Cell*>(result)->text();
    return *static_cast<const double*>(result);
}

HostError Instance::wrongCount(std::size_t taken) const {
    return HostError{name + " takes " + std::to_string(taken) + " arguments, not " +
                     std::to_string(argumentCount)};
}

} // namespace standin
