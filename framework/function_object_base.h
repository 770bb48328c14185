#pragma once

#include "framework/function_interface.h"
#include "framework/input_parameter.h"
#include "framework/module_environment.h"

namespace tavron {

/// The side of an instance that the host wires: its inputs, its settings and its output holder.
template <class T>
class FunctionObjectBase : public FunctionInterface, public ValueSource<T>, public ModuleEnvironment {
public:
    FunctionObjectBase(HostContext* context, Word flags, OutputHolder* output)
        : ModuleEnvironment(context, static_cast<std::uint32_t>(flags)), outputHolder(output),
          currentStreamRef(context->currentStreamIndexRef()) {}

    ValueSource<std::int32_t>** streamNumberSourceAddress() override { return &streamNumberSource; }
    ValueSource<double>** offsetSourceAddress() override { return &offsetSource; }
    std::int32_t* defaultStreamNumberAddress() override { return &defaultStreamNumber; }
    double* defaultOffsetAddress() override { return &defaultOffset; }
    ValueTraits* offsetSourceTraits() override { return offsetSource; }
    ValueTraits* streamNumberSourceTraits() override { return streamNumberSource; }
    void* valueSource() override { return static_cast<ValueSource<T>*>(this); }
    ModuleEnvironment* environment() override { return this; }

    void* parameterBindingAddress(std::uint32_t index) override {
        return parameters.at(index)->bindingAddress();
    }
    ValueTraits* parameterBindingTraits(std::uint32_t index) override {
        return parameters.at(index)->bindingTraits();
    }

    void refreshInputs(bool flag) override {
        if (parameters.size() != 0)
            outputHolder->setParameterList(parameters.data(), parameters.size());
        refreshedFlag = 1;
        refreshEach(dataStreamAccessors, flag);
        refreshEach(parameters, flag);
        refreshEach(otherInputs, flag);
    }

    // The three pass-throughs must compile to tail jumps: only so do floating-point and stack
    // arguments, which they know nothing of, reach the holder.
    Word outputControl(Word a, Word b, Word c) override { return outputHolder->outputControl(a, b, c); }
    Word outputSwitch(std::uint8_t on, Word b, Word c) override {
        return outputHolder->outputSwitch(on != 0, b, c);
    }

    // Overriding a second base extends the primary table, in the order of declaration.
    /* 22 */ Word trait(Word a, Word b, Word c) override { return outputHolder->trait(a, b, c); }
    /* 23 */ ValueKind valueKind() override { return ValueKind::resolvable; }

protected:
    void* reservedA = nullptr;
    void* reservedB = nullptr;
    // The host may write these four at any time; a source, when set, holds over its default.
    std::int32_t defaultStreamNumber = 0; ///< Counted from 1; 0 is the host's current stream.
    double defaultOffset = 0.0;
    ValueSource<std::int32_t>* streamNumberSource = nullptr;
    ValueSource<double>* offsetSource = nullptr;
    OutputHolder* outputHolder;
    const std::int32_t* const* currentStreamRef;

private:
    /// A refresh may change the list. Inputs that it appends wait for the next pass.
    template <class Input>
    static void refreshEach(const HostVector<Input>& inputs, bool flag) {
        for (std::size_t i = 0, count = inputs.size(); i < count; ++i)
            inputs.at(i)->refresh(flag);
    }
};

} // namespace tavron
