// The steps around a calculation, and the ring of results.
#include "tests/support.h"

using namespace standin;

namespace {

/// The calls of an evaluation at position 10, up to the calculation of sf_clear.
Calls opening(TestHost& host, Instance& instance) {
    const Calls calls = host.during([&] { instance.evaluate(10.0); });
    return {calls.begin(), std::ranges::find(calls, "callerContext()")};
}

} // namespace

TEST_CASE("the offset and the stream come from their sources, or else from their defaults") {
    TestHost host;
    Instance& instance = host.start("sf_clear", {});

    host.chart.streamIndex = 6;
    CHECK(opening(host, instance) == Calls{"enterEvaluation(0, instance, 10, 0)", "selectStream(6)"});

    *instance.call<double*>(6) = -1.5;
    *instance.call<std::int32_t*>(5) = 3;
    CHECK(opening(host, instance) == Calls{"enterEvaluation(0, instance, 8.5, 3)", "selectStream(2)"});

    Source& stream = host.source("stream", Kind::variable, 0.0);
    *instance.call<void**>(3) = &stream;
    *instance.call<void**>(4) = &host.source("offset", Kind::variable, 2.5);
    const Calls sources{"offset.valueAt(0)", "stream.valueAt(0)"};
    CHECK(opening(host, instance) ==
          sources + Calls{"enterEvaluation(0, instance, 12.5, 0)", "selectStream(6)"});

    stream.cell.integer = std::numeric_limits<std::int32_t>::min();
    CHECK(opening(host, instance) ==
          sources + Calls{"enterEvaluation(0, instance, 12.5, -2147483648)", "selectStream(2147483647)"});
}

TEST_CASE("the current stream is read before the evaluation is entered") {
    TestHost host;
    Instance& instance = host.start("sf_clear", {});
    host.context.offer<240>("enterEvaluation", [&] { ++host.chart.streamIndex; });
    CHECK(opening(host, instance) == Calls{"enterEvaluation()", "selectStream(0)"});
    CHECK(opening(host, instance) == Calls{"enterEvaluation()", "selectStream(1)"});
}

TEST_CASE("all three ways to evaluate share one ring of ten") {
    for (const bool text : {false, true}) {
        TestHost host;
        Instance& instance =
            host.startWith(text ? "sf_write_text" : "sf_write_value", Kind::constant, {"", 0.0, "", ""});
        const auto valueNumber = [&](int n) {
            return text ? Value(std::string(n * 5, 'r')) : Value(n * 1.0);
        };
        const auto evaluate = [&](int n) {
            instance.cell.set(valueNumber(n));
            return n % 3 == 0 ? callSlot<void*>(instance.valueSource(), 0, 0.0)
                              : instance.call<void*>(n % 3 == 1 ? 19 : 24, 0.0);
        };
        const auto entry = [&](int n) { return at(instance.address, 1224 + n % 10 * (text ? 40 : 8)); };

        for (int n = 1; n <= 10; ++n)
            CHECK(evaluate(n) == entry(n));
        for (int n = 1; n <= 10; ++n)
            CHECK(instance.read(entry(n)) == valueNumber(n));

        // An evaluation that fails takes no entry.
        host.journal.failAfter(2);
        CHECK_THROWS_AS(evaluate(0), InjectedFault);
        CHECK(evaluate(11) == entry(1));
        CHECK(instance.read(entry(1)) == valueNumber(11));
    }
}
