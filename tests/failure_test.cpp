// Any host or library call may throw. Each module's life is run once for every call in it, with that call
// throwing.
#include "tests/catalogue.h"

#include <algorithm>

using namespace standin;

namespace {

enum class Stage { create, setUp, evaluate, destroy };

struct Step {
    Stage stage;
    Calls calls;
};

using Steps = std::vector<Step>;

/// One instance's life, a step at a time.
class Life {
public:
    Life(const ModuleCase& subject, Kind argumentKind) : module(subject), kind(argumentKind) {
        // So that qf_hot_spread's called instance is among the calls.
        host.chart.builtin18 = 1.0;
    }

    /// After an exception, the journal holds the calls of the step that failed.
    Steps run() {
        Steps steps;
        const auto step = [&](Stage stage, auto action) { steps.push_back({stage, host.during(action)}); };
        step(Stage::create, [&] { instance = &host.create(module.name); });
        instance->attach(host.arguments(kind, module.arguments));
        instance->cell.set(instance->givesText ? presetText : presetNumber);
        step(Stage::setUp, [&] { instance->setUp(); });
        for (int i = 0; i < 3; ++i)
            step(Stage::evaluate, [&] { instance->evaluate(); });
        step(Stage::destroy, [&] { host.destroy(*instance); });
        return steps;
    }

    CatalogueHost host;
    Instance* instance = nullptr;

private:
    const ModuleCase& module;
    Kind kind;
};

/// What must follow when call `failing` of an evaluation throws: the closing of a bracket that is open,
/// unless closing it is what threw, and nothing else.
Calls closing(const Calls& calls, std::size_t failing) {
    for (std::size_t enter = 0; enter < failing; ++enter)
        if (calls[enter].starts_with("enterExport") && failing <= enter + 3)
            return {calls[enter + 4], calls[enter + 5]};
    return {};
}

/// The result cell of a number module after its first evaluation has failed at this call.
Value cellAfterFailure(const ModuleCase& module, const Calls& calls, std::size_t failing) {
    if (failing >= calls.size() - 2)
        return module.result;
    const bool presets = module.name == "qf_past_tick" || module.name == "qf_hot_spread";
    return presets && failing > 2 ? Value(0.0) : presetNumber;
}

void failOnce(const ModuleCase& module, Kind kind, const Steps& whole, std::size_t step,
              std::size_t failing) {
    const Stage stage = whole[step].stage;
    const Calls& expected = whole[step].calls;
    CAPTURE(expected[failing]);
    std::size_t callsBefore = failing;
    for (std::size_t earlier = 0; earlier < step; ++earlier)
        callsBefore += whole[earlier].calls.size();

    Life life(module, kind);
    life.host.journal.failAfter(callsBefore);
    REQUIRE_THROWS_WITH_AS(life.run(), expected[failing].c_str(), InjectedFault);
    const Calls calls = life.host.journal.take();
    const auto rest = static_cast<std::ptrdiff_t>(failing + 1);
    const Calls after(calls.begin() + rest, calls.end());

    switch (stage) {
    case Stage::create:
        CHECK(after == only("_QZ_free", after));
        break;
    case Stage::setUp:
        CHECK(after.empty());
        life.instance->setUp();
        CHECK(life.instance->evaluate() == module.result);
        break;
    case Stage::evaluate:
        CHECK(after == closing(expected, failing));
        if (!life.instance->givesText && whole[step - 1].stage == Stage::setUp)
            CHECK(Value(life.instance->cell.number) == cellAfterFailure(module, expected, failing));
        CHECK(life.instance->evaluate() == module.result);
        break;
    case Stage::destroy:
        CHECK(after == only("_QZ_free", Calls(expected.begin() + rest, expected.end())));
        break;
    }
    // As it goes, the host destroys what is left and checks for leaks and bad frees.
}

} // namespace

TEST_CASE("whichever call throws, the exception reaches the host and nothing is left behind") {
    // Held so that they are not loaded again for each of the many lives.
    const SharedLibrary feed(libraryFolder / "orvafeed64.dll");
    const SharedLibrary store(libraryFolder / "orvastore64.dll");

    for (const ModuleCase& module : catalogue) {
        CAPTURE(module.name);
        const SharedLibrary held(moduleFile(module.name));
        for (const Kind kind : {Kind::variable, Kind::constant}) {
            const Steps whole = Life(module, kind).run();
            for (std::size_t step = 0; step < whole.size(); ++step)
                for (std::size_t failing = 0; failing < whole[step].calls.size(); ++failing)
                    failOnce(module, kind, whole, step, failing);
        }
    }
}
