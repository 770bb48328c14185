// One evaluation with non-constant arguments, against the floor. It prints times and judges none of them.
#include "bench/floor.h"
#include "bench/idle_host.h"
#include "standin/host/host.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace standin;
using namespace bench;

struct Subject {
    const char* module;
    std::vector<Value> arguments;
};

Wiring wire(void* host, void* instance, void* output, Binding* binding, const std::vector<void*>& arguments) {
    Wiring wiring{host, instance, output, binding, {}};
    std::ranges::copy(arguments, wiring.arguments);
    return wiring;
}

/// A floor that did more than the module, or less, would make the ratio meaningless.
void checkFloor(const Subject& subject, Floor* floor) {
    Host host;
    const std::vector<void*> arguments = host.arguments(Kind::variable, subject.arguments);
    Instance& instance = host.start(subject.module, arguments);
    const Word callerContext = host.nextCallerContext;
    host.journal.take();
    const Value result = instance.evaluate();
    const Calls calls = host.journal.take();

    host.nextCallerContext = callerContext;
    Wiring wiring =
        wire(&host.context, instance.address, &instance.output, host.libraries.lastClosed, arguments);
    if (instance.read(floor(&wiring, 0.0)) != result || host.journal.take() != calls)
        throw HostError(std::string("the floor does not do what ") + subject.module + " does");
    host.finish();
}

/// Nanoseconds for one evaluation. Module and floor go through this same loop.
[[gnu::noipa]] double timeRun(Operation operation, void* object) {
    constexpr int evaluations = 50'000;
    auto* const evaluate = reinterpret_cast<const void* (*)(void*, double)>(operation);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < evaluations; ++i)
        evaluate(object, 0.0);
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
           evaluations;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void measure(const Subject& subject, const SharedLibrary& module, Floor* floor) {
    void* const host = idle::start();
    void* const instance = module.find<void*(void*, Word, Word, Word)>("Create")(host, 0, 0, 0);
    std::vector<void*> arguments;
    for (const Value& value : subject.arguments) {
        void** const place = callSlot<void**>(instance, 7, static_cast<std::uint32_t>(arguments.size()));
        *place = arguments.emplace_back(idle::source(value));
    }
    callSlot(instance, 9);
    callSlot(instance, 8);
    callSlot(instance, 11, true);
    const Operation valueAt = (*static_cast<Operation**>(instance))[24];
    Binding binding{};
    Wiring wiring = wire(host, instance, idle::output(), &binding, arguments);

    constexpr int runs = 301;
    std::vector<double> moduleTimes, floorTimes;
    for (int run = 0; run < runs; ++run) {
        moduleTimes.push_back(timeRun(valueAt, instance));
        floorTimes.push_back(timeRun(reinterpret_cast<Operation>(floor), &wiring));
    }
    module.find<void(void*, void*)>("Destroy")(host, instance);

    const double moduleTime = median(moduleTimes);
    const double floorTime = median(floorTimes);
    std::printf("%-16s %9.1f %9.1f %7.2f\n", subject.module, moduleTime, floorTime, moduleTime / floorTime);
}

} // namespace

int main() {
    try {
        const Subject subjects[] = {
            {"qf_hot_month", {"OAK", 20270104.0, 930.0, 0.0}},
            {"qf_live_greeks", {"OAK2703C1250", 1.0}},
            {"qf_live_price", {"OAK2703", 100.0}},
            {"sf_write_value", {"OAK", 1.0, "stop", 1225.5}},
        };
        const SharedLibrary floors(u8"" FLOOR_FILE);
        std::printf("%-16s %9s %9s %7s\n", "", "module ns", "floor ns", "ratio");
        // The processor remembers calls by their address. So each module keeps an address of its own, and
        // nothing runs against the other host until all is measured.
        std::deque<SharedLibrary> modules;
        for (const Subject& subject : subjects) {
            modules.emplace_back(moduleFile(subject.module));
            measure(subject, modules.back(), floors.find<Floor>(subject.module));
        }
        for (const Subject& subject : subjects)
            checkFloor(subject, floors.find<Floor>(subject.module));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
