#pragma once

#include "framework/host_api.h"
#include "framework/host_vector.h"

namespace tavron {

/// An object in the host allocator's memory.
class OwnedObject : HostObject {
public:
    /// Its destructor; the memory stays.
    void destroy() { call<0>(); }
};

/// Objects that die with their instance. No module adds any, but whatever is listed is given back.
class OwnedObjectList {
public:
    explicit OwnedObjectList(HostContext* host) : owner(host) {}

    /// An object may change the list as it dies, so the list is looked at afresh for each. After an
    /// exception the remaining objects stay, and the buffer is freed all the same.
    ~OwnedObjectList() noexcept(false) {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            OwnedObject* const object = objects.at(i);
            if (object)
                object->destroy();
            owner->services()->allocator()->release(object);
        }
    }

private:
    HostContext* owner;
    HostVector<OwnedObject> objects;
};

static_assert(sizeof(OwnedObjectList) == 40);

} // namespace tavron
