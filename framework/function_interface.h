// The primary table of a function instance. The host calls it by position, which is the number beside
// each operation: nothing may be added, removed or moved, and there is no virtual destructor.
#pragma once

#include "framework/value_source.h"

namespace tavron {

class ModuleEnvironment;

class FunctionInterfaceRoot {
public:
    /*  0 */ virtual Word rootHookA() { return 0; }
    /*  1 */ virtual Word rootHookB() { return 0; }
    /*  2 */ virtual Word rootHookC() { return 0; }
};

/// How the host wires an instance and makes it ready.
class FunctionControl : public FunctionInterfaceRoot {
public:
    /*  3 */ virtual ValueSource<std::int32_t>** streamNumberSourceAddress() = 0;
    /*  4 */ virtual ValueSource<double>** offsetSourceAddress() = 0;
    /*  5 */ virtual std::int32_t* defaultStreamNumberAddress() = 0;
    /*  6 */ virtual double* defaultOffsetAddress() = 0;
    /*  7 */ virtual void* parameterBindingAddress(std::uint32_t index) = 0;
    /*  8 */ virtual void prepare() = 0;
    /*  9 */ virtual void bindLibrary() = 0;
    /* 10 */ virtual Word outputControl(Word, Word, Word) = 0;
    /* 11 */ virtual void refreshInputs(bool flag) = 0;
    /* 12 */ virtual Word outputSwitch(std::uint8_t on, Word, Word) = 0;
    /* 13 */ virtual void calculate() = 0;
    /* 14 */ virtual Word objectHook() = 0;
    /* 15 */ virtual Word interfaceHook() = 0;
    /* 16 */ virtual ValueTraits* parameterBindingTraits(std::uint32_t index) = 0;
    /* 17 */ virtual ValueTraits* offsetSourceTraits() = 0;
    /* 18 */ virtual ValueTraits* streamNumberSourceTraits() = 0;
};

class FunctionInterface : public FunctionControl {
public:
    /* 15 */ Word interfaceHook() override { return 0; }
    /* 19 */ virtual const void* evaluate(double position) = 0;
    /* 20 */ virtual void* valueSource() = 0;
    /* 21 */ virtual ModuleEnvironment* environment() = 0;

private:
    Word reservedWord; ///< The host's: never read or written, not even at construction.
};

static_assert(sizeof(FunctionInterface) == 16);

} // namespace tavron
