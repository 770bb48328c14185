// Every host operation that a module calls, each beside its position in the host's table.
// Any of them may throw. What they hand out belongs to the host and is used untested.
#pragma once

#include "framework/host_object.h"

namespace tavron {

class ExportBinding;
class FunctionInterface;
class ModuleEnvironment;
class ParameterInterface;
struct ExportRole;

class HostAllocator : HostObject {
public:
    /// Never null. The block belongs to the caller until release().
    void* allocate(std::size_t size) { return call<0, void*>(size); }
    /// Accepts null.
    void release(void* block) { call<1>(block); }
};

/// The output series of one function instance.
class OutputHolder : HostObject {
public:
    /// At offset 0.0, the current result, which the module may write.
    template <class T>
    T& valueAt(double offset) {
        return *call<0, T*>(offset);
    }
    void selectStream(std::int32_t index) { call<2>(index); }
    Word outputControl(Word a, Word b, Word c) { return call<3, Word>(a, b, c); }
    Word outputSwitch(bool on, Word b, Word c) { return call<4, Word>(on, b, c); }
    void setParameterList(ParameterInterface* const* first, std::size_t count) { call<5>(first, count); }
    Word trait(Word a, Word b, Word c) { return call<6, Word>(a, b, c); }
};

class HostServices : HostObject {
public:
    /// A holder lasts as long as its instance, which is not yet built when it asks for one.
    OutputHolder* createNumberOutput(std::int32_t index, void* instance, Word context, Word flags) {
        return call<14, OutputHolder*>(index, instance, context, flags);
    }
    OutputHolder* createTextOutput(std::int32_t index, void* instance, Word context, Word flags) {
        return call<16, OutputHolder*>(index, instance, context, flags);
    }
    void prepareCall(FunctionInterface* called, std::int32_t mode) { call<19>(called, mode); }
    HostAllocator* allocator() { return call<20, HostAllocator*>(); }
};

/// Loads extension libraries on a module's behalf and brackets every call into them.
class LibraryService : HostObject {
public:
    void registrationDone(ModuleEnvironment* environment) { call<1>(environment); }
    /// Good for one call, inside the bracket.
    template <class Export>
    Export* exportAddress(ExportBinding* binding) {
        return call<2, Export*>(binding);
    }
    void enterExport(ExportBinding* binding, double hostDouble, std::int32_t hostInt) {
        call<3>(binding, hostDouble, hostInt);
    }
    void leaveExport(ExportBinding* binding) { call<4>(binding); }
    /// The host keeps the binding's address and may write to it from then on.
    void registerExport(ModuleEnvironment* environment, const char* library, const char* name,
                        ExportBinding* binding, ExportRole* role, std::int32_t reserved) {
        call<5>(environment, library, name, binding, role, reserved);
    }
};

class DataStream : HostObject {
public:
    const void* currentValue(std::int32_t offset) { return call<0, const void*>(offset); }
};

class DataStreamProvider : HostObject {
public:
    DataStream* stream(std::int32_t index) { return call<0, DataStream*>(index); }
};

class HostUtility : HostObject {
public:
    /// Accepts null.
    double textToNumber(const char* text) { return call<72, double>(text); }
};

class HostContext : HostObject {
public:
    HostUtility* utility() { return call<13, HostUtility*>(); }
    /// An instance of another compiled function, usable until its owner dies.
    FunctionInterface* instantiateFunction(const char* name, FunctionInterface* owner, Word flags) {
        return call<16, FunctionInterface*>(name, owner, flags);
    }
    /// To be fetched again before each use.
    LibraryService* libraryService() { return call<17, LibraryService*>(); }
    Word callerContext() { return call<19, Word>(); }
    /// Leads to the 0-based index of the current stream for as long as the instance lives.
    const std::int32_t* const* currentStreamIndexRef() { return call<21, const std::int32_t* const*>(); }
    const char* dataSymbol(std::int32_t index) { return call<33, const char*>(index); }
    double builtinValue(std::int32_t number) { return call<212, double>(number); }
    const char* dataSymbolAlt(std::int32_t index) { return call<215, const char*>(index); }
    HostServices* services() { return call<238, HostServices*>(); }
    void enterEvaluation(std::int32_t index, FunctionInterface* instance, double position,
                         std::int32_t streamNumber) {
        call<240>(index, instance, position, streamNumber);
    }
    void leaveEvaluation() { call<241>(); }
    DataStreamProvider* dataStreams() { return call<251, DataStreamProvider*>(); }
};

} // namespace tavron
