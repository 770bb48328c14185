// How a parameter finds its source, caches a constant and is read.
#include "tests/catalogue.h"

using namespace standin;

TEST_CASE("a refresh resolves the argument and caches a constant") {
    const struct {
        Kind kind;
        Kind resolvedKind;
        double offset;
        Calls refresh;
        Calls read;
    } cases[] = {
        {Kind::constant, {}, 0.0, {"a.valueKind()", "a.valueKind()", "a.valueAt(0)"}, {}},
        {Kind::variable, {}, 0.0, {"a.valueKind()", "a.valueKind()"}, {"a.valueAt(0)"}},
        {Kind{3}, {}, 0.0, {"a.valueKind()", "a.valueKind()"}, {"a.valueAt(0)"}},
        {Kind::resolvable,
         Kind::variable,
         2.5,
         {"a.valueKind()", "a.resolve(?)", "ar.valueKind()"},
         {"ar.valueAt(2.5)"}},
        {Kind::resolvable,
         Kind::variable,
         -0.0,
         {"a.valueKind()", "a.resolve(?)", "ar.valueKind()"},
         {"ar.valueAt(0)"}},
        {Kind::resolvable,
         Kind::constant,
         2.5,
         {"a.valueKind()", "a.resolve(?)", "ar.valueKind()", "ar.valueAt(0)"},
         {}},
    };
    for (const auto& expected : cases) {
        TestHost host;
        Source& argument = host.source("a", expected.kind, 1.0);
        argument.resolved = &host.source("ar", expected.resolvedKind, 1.0);
        argument.resolvedOffset = expected.offset;
        Instance& instance =
            host.start("qf_live_greeks", {&host.source("symbol", Kind::constant, "OAK2703C1250"), &argument});

        CHECK(only("a", host.during([&] { instance.refresh(); })) == Calls{"a.self(1)"} + expected.refresh);
        CHECK(only("a", host.evaluation(instance)) == expected.read);
        CHECK(instance.evaluate() == Value(0.46));

        // A refresh with a false flag drops the resolution, the offset and the constant.
        CHECK(only("a", host.during([&] { instance.refresh(false); })) == Calls{"a.self(0)"});
        CHECK(only("a", host.evaluation(instance)) == Calls{"a.valueAt(0)"});
    }
}

TEST_CASE("a changed constant is seen after the next refresh, even one that failed to cache it") {
    const Value changed = "SILVER-BIRCH-LOGS-2704";
    // The cache is filled by the last two calls of a refresh: the fetch, then the copy's allocation.
    for (const std::size_t fromTheEnd : {0U, 1U, 2U}) {
        CAPTURE(fromTheEnd);
        TestHost host;
        Source& target = host.source("target", Kind::constant, "short");
        Instance& instance = host.start("sf_restore", {&target});
        const std::size_t refreshLength = host.during([&] { instance.refresh(); }).size() + 1;

        target.cell.set(changed);
        CHECK(only("loadDB", host.evaluation(instance)) == Calls{R"(loadDB(9000000001, "short"))"});
        if (fromTheEnd == 0) {
            instance.refresh();
        } else {
            host.journal.failAfter(refreshLength - fromTheEnd);
            CHECK_THROWS_WITH(instance.refresh(), fromTheEnd == 1 ? "_QZ_malloc(32)" : "target.valueAt(0)");
        }
        CHECK(only("loadDB", host.evaluation(instance)) ==
              Calls{"loadDB(9000000002, " + show(changed) + ")"});
    }
}

TEST_CASE("a text whose characters move before the last read still arrives whole") {
    // The last read is always of the first argument. It makes every other text outgrow its block.
    for (const char* name : {"qf_past_tick", "qf_expiry_span", "sf_read_text", "sf_read_number",
                             "sf_write_text", "sf_write_value", "sf_erase"}) {
        CAPTURE(std::string(name));
        const ModuleCase& module = moduleCase(name);
        TestHost host;
        const std::string moved(100, 'm');
        Source& shared = host.source("shared", Kind::variable, std::string(20, 'x'));
        Source& last = host.source("last", Kind::variable, module.arguments[0]);
        last.object.offer<0>("last.valueAt", [&](double) -> Cell* {
            shared.cell.set(moved);
            return &last.cell;
        });
        std::vector<void*> arguments(module.arguments.size(), &shared);
        arguments[0] = &last;

        const Calls calls = only(module.exports[0], host.evaluation(host.start(name, arguments)));
        REQUIRE(calls.size() == 1);
        const auto texts =
            std::count_if(module.arguments.begin() + 1, module.arguments.end(),
                          [](const Value& value) { return std::holds_alternative<std::string>(value); });
        std::ptrdiff_t arrived = 0;
        for (auto found = calls[0].find(show(moved)); found != std::string::npos;
             found = calls[0].find(show(moved), found + 1))
            ++arrived;
        CHECK(arrived == texts);
    }
}

TEST_CASE("a parameter's hooks go to its source once it has one") {
    TestHost host;
    Instance& instance = host.create("sf_restore");
    Source& source = host.source("s", Kind::variable, "");
    source.object.offer<4>("hookA", [](Word, Word, Word) { return Word{40}; });
    source.object.offer<5>("hookB", [](Word, Word, Word) { return Word{50}; });
    instance.attach({&source});
    void* const parameter = field<List>(instance.environment(), 96).begin[0];
    const auto hooks = [&] {
        const Word first = callSlot<Word>(parameter, 3, Word{1}, Word{2}, Word{3});
        return first + callSlot<Word>(parameter, 4, Word{4}, Word{5}, Word{6});
    };

    CHECK(callSlot<void*>(parameter, 1) == at(parameter, 24));
    CHECK(callSlot<void*>(parameter, 2) == &source.traits);
    CHECK(host.during([&] { CHECK(hooks() == 0); }).empty());
    callSlot(parameter, 0, true);
    CHECK(host.during([&] { CHECK(hooks() == 90); }) == Calls{"hookA(1, 2, 3)", "hookB(4, 5, 6)"});
}

TEST_CASE("an instance given as an argument is evaluated at every read") {
    TestHost host;
    Instance& symbol = host.start("qf_base_asset", {});
    Instance& price =
        host.start("qf_live_price", {symbol.valueSource(), &host.source("code", Kind::constant, 3.0)});
    CHECK(only("GetUnderlying_2", host.evaluation(price)).size() == 1);
    CHECK(price.evaluate() == Value(1241.25));
    host.chart.symbolAlt = "OAK2706P1200";
    CHECK(price.evaluate() == Value(1252.75));
}
