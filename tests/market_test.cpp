// What the market-data modules decide for themselves.
#include "tests/support.h"

using namespace standin;

TEST_CASE("numbers are truncated, and what does not fit becomes the lowest integer") {
    const std::string lowest = "-2147483648";
    const std::pair<double, std::string> cases[] = {
        {2.9, "2"},
        {-2.9, "-2"},
        {-0.5, "0"},
        {2147483647.9, "2147483647"},
        {-2147483647.9, "-2147483647"},
        {2147483648.0, lowest},
        {-2147483649.0, lowest},
        {1e10, lowest},
        {infinity, lowest},
        {notANumber, lowest},
    };
    for (const auto& [number, passed] : cases) {
        TestHost host;
        Instance& instance = host.startWith("qf_live_greeks", Kind::variable, {"", number});
        CHECK(only("get_", host.evaluation(instance)) ==
              Calls{R"(get_realtime_greeks_2(1, "", )" + passed + ")"});
        CHECK(show(instance.evaluate()) == "nan");
    }
}

TEST_CASE("qf_live_price chooses its export by the untruncated code, read afresh at every step") {
    const struct {
        std::string chosen;
        std::size_t selectionReads;
        std::vector<double> codes;
    } bands[] = {
        {"value", 1, {-infinity, -3, 0, 1.5, 2, 2 + epsilon}},
        {"value", 2, {4, 4 - epsilon, 4 + epsilon}},
        {"value", 3, {6}},
        {"value", 4, {7}},
        {"price", 9, {2 + 2 * epsilon, 3, 4.5, 5, 8, 15, 16 - 2 * epsilon, notANumber}},
        {"value", 6, {16 - epsilon, 16, 20, 29, 29 + epsilon}},
        {"price", 10, {29 + 2 * epsilon, 29.5, 30, 39, 39.9}},
        {"value", 8, {40, 49}},
        {"price", 11, {49.1, 50, 59, 59.9}},
        {"value", 10, {60, 69}},
        {"price", 12, {69.1, 70, 72, 73 - 2 * epsilon}},
        {"value", 11, {71}},
        {"value", 12, {73 - epsilon, 73, 100, infinity}},
    };
    TestHost host;
    Source& code = host.source("code", Kind::variable, 0.0);
    Instance& instance =
        host.start("qf_live_price", {&host.source("symbol", Kind::constant, "OAK2703"), &code});
    for (const auto& band : bands) {
        for (const double number : band.codes) {
            CAPTURE(show(number));
            code.cell.set(number);
            const Calls calls = host.evaluation(instance);
            CHECK(only("code", calls).size() == band.selectionReads + 1);
            CHECK(only("get_realtime_" + band.chosen, calls).size() == 1);
        }
    }

    // Each step sees its own read, and the library gets the last: 4 fails step 1, and 6 fails step 2.
    code.object.offer<0>("code.valueAt", [&, answers = std::vector{4.0, 6.0, 6.0, 3.5},
                                          next = 0U](double) mutable { return &answers.at(next++); });
    CHECK(only("get_", host.evaluation(instance)) == Calls{R"(get_realtime_value_2(1, "OAK2703", 3))"});
}

TEST_CASE("qf_hot_spread asks for -1 only when the host value is 1 and the called instance is true") {
    const Calls asked{"lastBar.evaluate(0)"};
    const Calls live = fetchCell + reads({1}) + bracket(2, R"(get_hot_spread_2(1, "OAK", -1))");
    const Calls numbered = fetchCell + reads({2, 1}) + bracket(3, R"(get_hot_spread_2(1, "OAK", -5))");
    const struct {
        double hostValue;
        std::uint8_t called;
        Calls calls;
    } cases[] = {
        {1.0, 1, asked + live},     {1 + epsilon, 0x80, asked + live}, {1 - epsilon, 1, asked + live},
        {1.0, 0, asked + numbered}, {1 + 2 * epsilon, 1, numbered},    {0.0, 1, numbered},
        {notANumber, 1, numbered},
    };
    const Calls opening = fetchCell + Calls{"builtinValue(18)"};
    TestHost host;
    Instance& instance = host.startWith("qf_hot_spread", Kind::variable, {"OAK", -5.9});
    for (const auto& expected : cases) {
        host.chart.builtin18 = expected.hostValue;
        host.onLastBar = expected.called;
        CHECK(host.evaluation(instance) == evaluationAround(opening + expected.calls));
    }

    SUBCASE("a missing called instance is not prepared and counts as false") {
        host.context.offer<16>("instantiateFunction", []() -> Object* { return nullptr; });
        host.chart.builtin18 = 1.0;
        Instance& alone = host.startWith("qf_hot_spread", Kind::variable, {"OAK", -5.9});
        CHECK(host.during([&] { alone.prepare(); }).empty());
        CHECK(host.evaluation(alone) == evaluationAround(opening + numbered));
    }
}

TEST_CASE("qf_hot_spread prepares the called instance and whichever sources it has") {
    TestHost host;
    Instance& instance = host.create("qf_hot_spread");
    const Calls prepared{"services()", "prepareCall(lastBar, 2)"};
    CHECK(host.during([&] { instance.prepare(); }) ==
          prepared + Calls{"lastBar.offsetSourceTraits()", "lastBar.streamNumberSourceTraits()"});

    host.lastBar.offer<17>("offsetTraits",
                           [&] { return &host.source("offset", Kind::variable, 0.0).traits; });
    host.lastBar.offer<18>("streamTraits",
                           [&] { return &host.source("stream", Kind::variable, 0.0).traits; });
    CHECK(host.during([&] { instance.prepare(); }) ==
          prepared + Calls{"offsetTraits()", "offset.setMode(1)", "streamTraits()", "stream.setMode(1)"});
}

TEST_CASE("qf_exercise_price hands a null strike to the host as it is") {
    TestHost host;
    host.chart.symbol = "unknown";
    Instance& instance = host.start("qf_exercise_price", {});
    instance.cell.set(7.0);
    CHECK(only("textToNumber", host.evaluation(instance)) == Calls{"textToNumber(null)"});
    CHECK(instance.cell.number == 0.0);
}
