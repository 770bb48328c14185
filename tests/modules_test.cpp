// Each module against its row of the catalogue.
#include "tests/catalogue.h"

#include <bit>

using namespace standin;

namespace {

Calls expectedCreation(const ModuleCase& module) {
    const bool givesText = std::holds_alternative<std::string>(module.result);
    const bool callsAnother = module.name == "qf_hot_spread";
    std::size_t size = 192 + 216 + module.streamCount() * 32 + (givesText ? 320 : 0) +
                       (2 + module.exports.size()) * 32 + (callsAnother ? 8 : 0);
    for (const Value& argument : module.arguments)
        size += std::holds_alternative<std::string>(argument) ? 80 : 48;

    Calls calls{"services()",
                "allocator()",
                "allocate(" + std::to_string(size) + ")",
                "services()",
                (givesText ? "createTextOutput" : "createNumberOutput") +
                    std::string("(0, instance, 7000000000, 6442450949)"),
                "utility()"};
    for (int i = 0; i < module.streamCount(); ++i)
        calls = calls + Calls{"dataStreams()", "stream(" + std::to_string(i) + ")"};
    calls.emplace_back("currentStreamIndexRef()");
    if (callsAnother)
        calls.emplace_back(R"(instantiateFunction("f_lastbaronchart_s", instance, 2147483909))");
    return calls;
}

Calls expectedRegistrations(const ModuleCase& module) {
    Calls calls;
    const auto add = [&](const std::string& name, const std::string& role) {
        calls = calls + Calls{"libraryService()", "registerExport(environment, " + show(module.library()) +
                                                      ", " + show(name) + ", ?, " + role + ", 0)"};
    };
    add("Init", "{1, 0}");
    add("Deinit", "{0, 2}");
    for (const std::string& name : module.exports)
        add(name, "{0, 0}");
    return calls + Calls{"libraryService()", "registrationDone(environment)"};
}

Calls expectedRefresh(const ModuleCase& module) {
    const std::size_t count = module.arguments.size();
    Calls calls;
    if (count != 0)
        calls = {"setParameterList(block" + std::to_string(count * 8) + ", " + std::to_string(count) + ")"};
    for (int i = 0; i < module.streamCount(); ++i)
        calls.push_back("stream" + std::to_string(i) + ".currentValue(0)");
    for (std::size_t i = 1; i <= count; ++i) {
        const std::string p = "p" + std::to_string(i);
        calls = calls + Calls{p + ".self(1)", p + ".valueKind()", p + ".valueKind()"};
    }
    return calls;
}

} // namespace

TEST_CASE("each module is created, bound, prepared and refreshed with exactly its calls") {
    for (const ModuleCase& module : catalogue) {
        CAPTURE(module.name);
        TestHost host;
        Instance& instance = host.create(module.name);
        Calls creation = host.journal.take();
        std::erase_if(creation, [](const std::string& call) { return call.starts_with("_QZ_"); });
        CHECK(creation == expectedCreation(module));
        CHECK(instance.module.find<std::int32_t()>("Version")() == module.version());

        instance.attach(host.arguments(Kind::variable, module.arguments));
        for (const std::size_t slot : {7U, 16U})
            CHECK_THROWS_AS(instance.call(slot, static_cast<std::uint32_t>(module.arguments.size())),
                            RangeError);
        CHECK(host.during([&] { instance.bindLibrary(); }) == expectedRegistrations(module));
        CHECK(host.during([&] { instance.prepare(); }).empty() == (module.name != "qf_hot_spread"));
        CHECK(host.during([&] { instance.refresh(); }) == expectedRefresh(module));
    }
}

TEST_CASE(
    "each module gives its result with exactly its calls, and allocates nothing once its texts have grown") {
    for (const ModuleCase& module : catalogue) {
        for (const Kind kind : {Kind::variable, Kind::constant}) {
            CAPTURE(module.name);
            CatalogueHost host;
            Instance& instance = host.startCase(module, kind);
            for (int entry = 0; entry < 10; ++entry)
                CHECK(instance.evaluate() == module.result);

            Calls expected = evaluationAround(module.calculation);
            if (kind == Kind::constant)
                std::erase_if(expected,
                              [](const std::string& call) { return call[0] == 'p' && call[2] == '.'; });
            host.nextCallerContext = 9'000'000'001;
            CHECK(host.evaluation(instance) == expected);
            CHECK(only("_QZ_", host.during([&] { instance.refresh(); })).empty());
        }
    }
}

TEST_CASE("the host finds an export's result in the binding as the bracket closes") {
    const auto resultsOf = [](const std::string& name, auto check) {
        CatalogueHost host;
        host.startCase(moduleCase(name), Kind::constant).evaluate();
        check(host.libraries.results);
    };
    using Results = std::vector<Word>;
    resultsOf("sf_read_number",
              [](const Results& results) { CHECK(results == Results{std::bit_cast<Word>(12.75)}); });
    resultsOf("qf_option_side", [](const Results& results) {
        CHECK(std::bit_cast<const char*>(results.at(0)) == std::string("Put"));
    });
    // A 32-bit code leaves the other half alone.
    resultsOf("sf_clear", [](const Results& results) { CHECK(results == Results{untouched << 32}); });
    resultsOf("sf_persist",
              [](const Results& results) { CHECK(results == Results(2, untouched << 32 | 0xFFFFFFFF)); });
}

TEST_CASE("a null text leaves the previous result, and an empty text replaces it") {
    TestHost host;
    host.startWith("sf_write_text", Kind::constant, {"", 1.0, "", "found"}).evaluate();
    host.startWith("sf_write_text", Kind::constant, {"", 3.0, "", ""}).evaluate();
    Source& empty = host.source("empty", Kind::constant, "");
    Source& number = host.source("number", Kind::variable, 1.0);
    Instance& reader = host.start("sf_read_text", {&empty, &number, &empty});
    CHECK(reader.evaluate() == Value("found"));

    number.cell.set(2.0);
    CHECK(only("output", host.evaluation(reader)) == fetchCell + fetchCell);
    CHECK(reader.evaluate() == Value("found"));
    CHECK(host.libraries.results.back() == 0);

    number.cell.set(3.0);
    CHECK(reader.evaluate() == Value(""));
}

TEST_CASE("where the cell is fetched twice, the first is preset and the second gets the result") {
    for (const char* name : {"qf_past_tick", "qf_hot_spread"}) {
        CatalogueHost host;
        Instance& instance = host.startCase(moduleCase(name), Kind::constant);
        double cells[] = {7.0, 7.0, 7.0};
        instance.output.offer<0>("output.valueAt", [&, next = 0](double) mutable { return &cells[next++]; });
        instance.evaluate();
        CHECK(cells[0] == 0.0);
        CHECK(Value(cells[1]) == moduleCase(name).result);
    }
}
