#pragma once

#include "framework/host_string.h"
#include "framework/input_registry.h"
#include "framework/value_source.h"

#include <type_traits>

namespace tavron {

/// The host sees these in the list that an instance hands to its output holder.
class ParameterInterface {
public:
    /* 0 */ virtual void refresh(bool flag) = 0;
    /* 1 */ virtual void* bindingAddress() = 0;
    /* 2 */ virtual ValueTraits* bindingTraits() = 0;
    /* 3 */ virtual Word sourceHookA(Word, Word, Word) = 0;
    /* 4 */ virtual Word sourceHookB(Word, Word, Word) = 0;
};

/// Finds the source behind a script argument. Neither the argument nor the source is ours.
template <class T>
class ParameterBase : public ParameterInterface {
public:
    /// The order of construction is the order of the script's arguments.
    explicit ParameterBase(InputRegistry& registry) { registry.registerParameter(this); }
    ParameterBase(const ParameterBase&) = delete;
    ParameterBase& operator=(const ParameterBase&) = delete;

    void refresh(bool flag) override {
        instance = binding->self(flag);
        valueOffset = 0.0;
        if (flag && instance->valueKind() == ValueKind::resolvable)
            instance = instance->resolve(&valueOffset);
    }

    void* bindingAddress() override { return &binding; }
    ValueTraits* bindingTraits() override { return binding; }
    Word sourceHookA(Word a, Word b, Word c) override {
        return instance ? instance->sourceHookA(a, b, c) : 0;
    }
    Word sourceHookB(Word a, Word b, Word c) override {
        return instance ? instance->sourceHookB(a, b, c) : 0;
    }

protected:
    ValueSource<T>* instance = nullptr;
    double valueOffset = 0.0;
    ValueSource<T>* binding = nullptr; ///< The argument object. Only the host writes it.
};

/// Keeps a copy of a constant argument, so that reading it calls nothing.
template <class T>
class Parameter : public ParameterBase<T> {
public:
    using ParameterBase<T>::ParameterBase;

    void refresh(bool flag) override {
        isConstant = false;
        ParameterBase<T>::refresh(flag);
        if (flag && this->instance->valueKind() == ValueKind::constant) {
            cachedValue = readSource(this->instance, 0.0);
            isConstant = true; // Only now: if the line above throws, reads must go to the source.
        }
    }

protected:
    bool isConstant = false;
    T cachedValue;
};

/// One argument of a script function: a HostString or a double.
template <class T>
class InputParameter final : public Parameter<T> {
public:
    using Parameter<T>::Parameter;

    /// A number is copied at once. A text is used in place, and its characters may move at the next
    /// read of any parameter, since one source can serve several.
    using Value = std::conditional_t<std::is_same_v<T, double>, double, const T&>;

    /// May call the host, and the order of host calls is fixed: one read a statement.
    Value read() const {
        if (this->isConstant) [[unlikely]] // Not rare, but it saves a call and can afford the jump.
            return this->cachedValue;
        return readSource(this->instance, 0.0 + this->valueOffset); // The sum turns -0.0 into 0.0.
    }
};

static_assert(sizeof(InputParameter<double>) == 48 && sizeof(InputParameter<HostString>) == 80);

} // namespace tavron
