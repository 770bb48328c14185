#pragma once

#include "framework/function_interface.h"
#include "framework/host_api.h"
#include "framework/interface_version.h"

#include <new>

namespace tavron {

/// If the constructor throws, it undoes its own work and the block stays with the host.
template <class Function>
FunctionInterface* createFunction(HostContext* host, Word context, Word flags) {
    void* const block = host->services()->allocator()->allocate(sizeof(Function));
    auto* const function = new (block) Function(host, context, flags);
    function->resetStatus();
    return function;
}

/// If the destructor throws, it finishes its own work and the block stays with the host.
template <class Function>
void destroyFunction(HostContext* host, FunctionInterface* instance) {
    if (instance)
        static_cast<Function*>(instance)->~Function();
    host->services()->allocator()->release(instance);
}

} // namespace tavron

/// Makes Function the class behind this module's three exports, whose ordinals are in module_exports.def.
#define TAVRON_MODULE(Function)                                                                              \
    extern "C" void Destroy(HostContext* host, FunctionInterface* instance) {                                \
        destroyFunction<Function>(host, instance);                                                           \
    }                                                                                                        \
    extern "C" std::int32_t Version() {                                                                      \
        return interfaceVersion;                                                                             \
    }                                                                                                        \
    extern "C" FunctionInterface* Create(HostContext* host, Word context, Word flags, Word) {                \
        return createFunction<Function>(host, context, flags);                                               \
    }
