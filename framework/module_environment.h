#pragma once

#include "framework/input_registry.h"
#include "framework/interface_version.h"

namespace tavron {

/// Adds an accessor for each of the host's data streams.
class DataStreamRegistry : public InputRegistry {
public:
    DataStreamRegistry(HostContext* context, std::uint32_t flags) : InputRegistry(context, flags) {
        for (std::int32_t index = 0; index < dataStreamCount; ++index) {
            DataStreamAccessor& accessor = accessors[index];
            accessor.dataStream = context->dataStreams()->stream(index);
            accessor.flagAddress = refreshFlagAddress();
            registerDataStream(&accessor);
        }
    }

private:
    DataStreamAccessor accessors[dataStreamCount];
};

class EnvironmentInfo {
public:
    /* 0 */ virtual const double* epsilonAddress() = 0;
    /* 1 */ virtual HostContext* hostContext() = 0;
};

/// What the host knows an instance by when it binds libraries for it.
class ModuleEnvironment : public DataStreamRegistry, public EnvironmentInfo {
public:
    using DataStreamRegistry::DataStreamRegistry;

    // Overriding a second base extends the first table, in the order of declaration.
    /* 5 */ const double* epsilonAddress() override { return &comparisonEpsilon; }
    /* 6 */ HostContext* hostContext() override { return hostLink; }

private:
    EnvironmentInfo* environmentInfo = this;
};

static_assert(sizeof(ModuleEnvironment) == (interfaceVersion == 326 ? 1432 : 1112));

} // namespace tavron
