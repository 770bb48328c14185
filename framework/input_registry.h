#pragma once

#include "framework/host_api.h"
#include "framework/host_vector.h"
#include "framework/owned_object_list.h"

namespace tavron {

/// Follows the current value of one of the host's data streams.
class DataStreamAccessor {
public:
    /* 0 */ virtual const void* refresh(bool flag) {
        current = flag ? dataStream->currentValue(0) : nullptr;
        return current;
    }

private:
    friend class DataStreamRegistry;

    DataStream* dataStream = nullptr;
    const void* current = nullptr;
    std::uint8_t* flagAddress = nullptr;
};

/// An input that is neither a parameter nor a data stream. Only the host could register one.
class OtherInput : HostObject {
public:
    void refresh(bool flag) { call<0>(flag); }
};

/// An instance's link to the host, its settings, and the lists of what it refreshes.
/// Fields that nothing here reads keep their place for the host.
class InputRegistry {
public:
    InputRegistry(HostContext* context, std::uint32_t flags)
        : hostLink(context), instanceFlags(flags), hostUtility(context->utility()), hostCopy(context),
          ownedObjects(context) {}

    /* 0 */ virtual void registerParameter(ParameterInterface* parameter) { parameters.pushBack(parameter); }
    /* 1 */ virtual void registerDataStream(DataStreamAccessor* accessor) {
        dataStreamAccessors.pushBack(accessor);
    }
    /* 2 */ virtual void registerInput(OtherInput* input) { otherInputs.pushBack(input); }
    /* 3 */ virtual std::uint8_t* refreshFlagAddress() { return &refreshedFlag; }
    /* 4 */ virtual HostContext* host() { return hostLink; }

    /// The last step of building an instance.
    void resetStatus() { statusByte = 0; }

protected:
    HostContext* hostLink;
    Word instanceFlags;
    std::uint8_t statusByte = 0;
    double comparisonEpsilon = 10000 * 0x1p-52;
    HostUtility* hostUtility;
    HostContext* hostCopy;
    // Released from the last list to the first; when one throws, the others are still released.
    OwnedObjectList ownedObjects;
    HostVector<ParameterInterface> parameters;
    HostVector<DataStreamAccessor> dataStreamAccessors;
    HostVector<OtherInput> otherInputs;
    std::uint8_t refreshedFlag = 1;
};

static_assert(sizeof(DataStreamAccessor) == 32 && sizeof(InputRegistry) == 200);

} // namespace tavron
