#pragma once

#include "framework/function_object_base.h"
#include "framework/result_ring.h"

#include <type_traits>

namespace tavron {

/// A function instance whose result is a T: a HostString or a double.
/// A module adds prepare(), bindLibrary() and calculate().
template <class T>
class FunctionObject : public FunctionObjectBase<T> {
public:
    /// The host is asked for the output holder first, before any base is built.
    FunctionObject(HostContext* host, Word context, Word flags)
        : FunctionObjectBase<T>(host, flags, createOutput(host, this, context, flags)) {}

    Word objectHook() override { return 0; }
    const void* evaluate(double position) override { return FunctionObject::valueAt(position); }

    /// Undoes nothing when a step throws: an evaluation that was entered stays open for the host.
    /// A module has one calculate(), so the compiler checks that position 13 holds it and runs it inline.
    /* 24 */ [[gnu::flatten]] const T* valueAt(double position) override {
        const double offset = setting(this->offsetSource, this->defaultOffset);
        const std::int32_t streamNumber = setting(this->streamNumberSource, this->defaultStreamNumber);
        const std::int32_t index = streamIndex(streamNumber);

        this->hostLink->enterEvaluation(0, this, position + offset, streamNumber);
        this->outputHolder->selectStream(index);
        this->calculate();
        this->hostLink->leaveEvaluation();
        return &ring.push(resultCell());
    }

protected:
    /// The host's cell for the current result. Every use is a host call.
    T& resultCell() { return this->outputHolder->template valueAt<T>(0.0); }

private:
    static OutputHolder* createOutput(HostContext* host, void* instance, Word context, Word flags) {
        if constexpr (std::is_same_v<T, HostString>)
            return host->services()->createTextOutput(0, instance, context, flags);
        else
            return host->services()->createNumberOutput(0, instance, context, flags);
    }

    template <class Value>
    static Value setting(ValueSource<Value>* source, Value fallback) {
        if (source) [[unlikely]]
            return readSource(source, 0.0);
        return fallback;
    }

    /// No number is out of range; the lowest wraps round.
    std::int32_t streamIndex(std::int32_t streamNumber) const {
        if (streamNumber == 0) [[likely]]
            return **this->currentStreamRef;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(streamNumber) - 1);
    }

    ResultRing<T> ring;
};

static_assert(sizeof(FunctionObject<double>) == sizeof(ModuleEnvironment) + 192);
static_assert(sizeof(FunctionObject<HostString>) == sizeof(ModuleEnvironment) + 512);

} // namespace tavron
