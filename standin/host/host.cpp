#include "standin/host/host.h"

#include <cstdlib>

namespace standin {

Host::Host() {
    offerContext();
    offerServices();
    offerStreams();
    offerLastBar();
    serveImports(*this);
}

Instance& Host::create(const std::string& module) {
    Instance& instance = instances.emplace_back(journal, heap, module);
    auto* const create = instance.module.find<void*(Object*, Word, Word, Word)>("Create");
    try {
        instance.address = create(&context, createContext, createFlags, 0);
    } catch (...) {
        // A module that fails to build leaves its block for the host to take back.
        if (instance.address)
            objects.release(std::exchange(instance.address, nullptr));
        throw;
    }
    journal.name(instance.environment(), "environment");
    return instance;
}

Instance& Host::start(const std::string& module, const std::vector<void*>& arguments) {
    Instance& instance = create(module);
    instance.attach(arguments);
    instance.setUp();
    return instance;
}

Instance& Host::startWith(const std::string& module, Kind kind, const std::vector<Value>& values) {
    return start(module, arguments(kind, values));
}

void Host::destroy(Instance& instance) {
    auto* const destroy = instance.module.find<void(Object*, void*)>("Destroy");
    void* const address = std::exchange(instance.address, nullptr);
    try {
        destroy(&context, address);
    } catch (...) {
        // So does one that fails to come down.
        objects.release(address);
        throw;
    }
}

Source& Host::source(const std::string& name, Kind kind, const Value& value) {
    return sources.emplace_back(journal, heap, name, kind, value);
}

std::vector<void*> Host::arguments(Kind kind, const std::vector<Value>& values) {
    std::vector<void*> made;
    made.reserve(values.size());
    for (const Value& value : values)
        made.push_back(&source("p" + std::to_string(made.size() + 1), kind, value));
    return made;
}

void Host::finish() {
    for (; !instances.empty(); instances.pop_back())
        if (instances.back().address)
            destroy(instances.back());
    sources.clear();

    std::string report;
    for (const Heap* checked : {&heap, &objects})
        for (const std::string& problem : checked->problems())
            report += (report.empty() ? "" : "; ") + problem;
    if (!report.empty())
        throw HostError(report);
}

void Host::offerContext() {
    context.offer<13>("utility", [this] { return &utility; });
    context.offer<17>("libraryService", [this] { return &libraries.object; });
    context.offer<19>("callerContext", [this] { return nextCallerContext++; });
    context.offer<21>("currentStreamIndexRef", [this] { return &streamIndex; });
    context.offer<33>("dataSymbol", [this](std::int32_t) { return chart.symbol.c_str(); });
    context.offer<212>("builtinValue", [this](std::int32_t number) {
        if (number != 18)
            throw HostError("there is no built-in value " + std::to_string(number));
        return chart.builtin18;
    });
    context.offer<215>("dataSymbolAlt", [this](std::int32_t) { return chart.symbolAlt.c_str(); });
    context.offer<240>("enterEvaluation", [](std::int32_t, void*, double, std::int32_t) {});
    context.offer<241>("leaveEvaluation", [] {});
    utility.offer<72>("textToNumber",
                      [](const char* text) { return text ? std::strtod(text, nullptr) : 0.0; });
}

void Host::offerServices() {
    context.offer<238>("services", [this] { return &services; });
    services.offer<14>("createNumberOutput", [this](std::int32_t, void* instance, Word, Word) {
        return createOutput(instance, false);
    });
    services.offer<16>("createTextOutput", [this](std::int32_t, void* instance, Word, Word) {
        return createOutput(instance, true);
    });
    services.offer<19>("prepareCall", [](void*, std::int32_t) {});
    services.offer<20>("allocator", [this] { return &allocator; });
    allocator.offer<0>("allocate", [this](std::size_t size) {
        void* const block = instances.back().address = objects.allocate(size);
        journal.name(block, "instance");
        return block;
    });
    allocator.offer<1>("release", [this](void* block) {
        if (block)
            objects.release(block);
    });
}

Object* Host::createOutput(void* instance, bool givesText) {
    Instance& created = instances.back();
    if (instance != created.address)
        throw HostError(created.name + " asks for the output of an instance that is not its own");
    created.givesText = givesText;
    return &created.output;
}

void Host::offerStreams() {
    constexpr int streamCount = 38;
    for (int index = 0; index < streamCount; ++index) {
        Object& stream = streams.emplace_back(journal, "DataStream");
        stream.offer<0>("stream" + std::to_string(index) + ".currentValue",
                        [&stream](std::int32_t) { return &stream; });
    }
    context.offer<251>("dataStreams", [this] { return &streamProvider; });
    streamProvider.offer<0>("stream", [this](std::int32_t index) {
        if (index < 0 || index >= streamCount)
            throw HostError("there is no data stream " + std::to_string(index));
        return &streams[index];
    });
}

void Host::offerLastBar() {
    context.offer<16>("instantiateFunction", [this](const char* name, void*, Word) {
        if (name != std::string_view("f_lastbaronchart_s"))
            throw HostError(std::string("there is no function ") + name);
        return &lastBar;
    });
    journal.name(&lastBar, "lastBar");
    lastBar.offer<17>("lastBar.offsetSourceTraits", []() -> Object* { return nullptr; });
    lastBar.offer<18>("lastBar.streamNumberSourceTraits", []() -> Object* { return nullptr; });
    lastBar.offer<19>("lastBar.evaluate", [this](double) { return &onLastBar; });
}

void* Host::allocate(std::size_t size) {
    journal.record("_QZ_malloc", size);
    return heap.allocate(size);
}

/// A free that is made to throw has still taken its block.
void Host::free(void* block) {
    try {
        journal.record("_QZ_free", block);
    } catch (const InjectedFault&) {
        heap.release(block);
        throw;
    }
    heap.release(block);
}

void Host::reportLength() {
    journal.record("_QZ_Xlen");
    throw LengthError();
}

void Host::reportRange() {
    journal.record("_QZ_Xran");
    throw RangeError();
}

} // namespace standin
