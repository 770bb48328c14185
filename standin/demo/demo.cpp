// A fixed tour of the twenty modules. Each line is one evaluation, checked against the answer it should give.
#include "standin/host/host.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

using namespace standin;

class Tour {
public:
    /// Calls a function with constant arguments.
    void ask(const std::string& module, const std::vector<Value>& arguments, const Value& expected) {
        ask(host.startWith(module, Kind::constant, arguments), list(arguments), expected);
    }

    void ask(Instance& instance, const std::string& arguments, const Value& expected) {
        const std::string result = show(instance.evaluate());
        print(instance.name, arguments, result);
        if (result != show(expected))
            throw HostError(instance.name + " should have given " + show(expected));
    }

    /// Calls a function that has no result. The host finds the store's codes in the bindings.
    void act(const std::string& module, const std::vector<Value>& arguments) {
        host.libraries.results.clear();
        host.startWith(module, Kind::constant, arguments).evaluate();
        for (const Word result : host.libraries.results)
            if (const auto code = static_cast<std::int32_t>(result); code != 0)
                throw HostError(module + " got code " + std::to_string(code) + " from the store");
        print(module, list(arguments), "done");
    }

    Host host;

private:
    static std::string list(const std::vector<Value>& values) {
        std::string text;
        for (const Value& value : values)
            text += (text.empty() ? "" : ", ") + show(value);
        return text;
    }

    static void print(const std::string& module, const std::string& arguments, const std::string& result) {
        std::printf("  %-18s %-42s %s\n", module.c_str(), ("(" + arguments + ")").c_str(), result.c_str());
    }
};

void showMarket(Tour& tour) {
    std::puts("\nMarket data");
    tour.ask("qf_hot_month", {"OAK", 20270317.0, 900.0, 0.0}, "OAK2703");
    tour.ask("qf_hot_month", {"OAK", 20270317.0, 1400.0, 0.0}, "OAK2706");
    tour.ask("qf_live_text_a", {0.0, "OAK2703", 1.0}, "Oak future, March 2027");
    tour.ask("qf_live_text_b", {"OAK2703", 2.0}, "OAK");
    tour.ask("qf_live_price", {"OAK2703", 3.0}, 1241.25);
    tour.ask("qf_live_price", {"OAK2703", 4.0}, 8104.0);
    tour.ask("qf_hot_spread", {"OAK", 5.0}, 10.0);
    tour.ask("qf_past_tick", {2.0, "OAK2703", 20270316.0, 930.0}, 1233.0);
    tour.ask("qf_expiry_span", {1440.0, "OAK2703", 20270310.0, 130.0}, 7.5);
    tour.ask("qf_live_greeks", {"OAK2703C1250", 1.0}, 0.46);
    tour.ask("qf_live_greeks_v2", {"OAK2706P1200", 1.0}, -0.29);

    std::printf("\nOn the last bar of a chart of %s\n", tour.host.chart.symbol.c_str());
    tour.host.chart.builtin18 = 1.0;
    tour.host.onLastBar = 1;
    tour.ask("qf_option_side", {}, "Call");
    tour.ask("qf_base_asset", {}, "OAK2703");
    tour.ask("qf_exercise_price", {}, 1250.0);
    tour.ask("qf_hot_spread", {"OAK", 5.0}, 11.5);
}

void showNesting(Tour& tour) {
    std::puts("\nOne function as the argument of another");
    Instance& underlying = tour.host.start("qf_base_asset", {});
    Source& code = tour.host.source("code", Kind::constant, 3.0);
    tour.ask(tour.host.start("qf_live_price", {underlying.valueSource(), &code}), "qf_base_asset(), 3",
             1241.25);
}

void showStore(Tour& tour) {
    const std::vector<Value> note{"OAK", 1.0, "note"};
    const std::vector<Value> stop{"OAK", 1.0, "stop"};
    const double missing = std::numeric_limits<double>::quiet_NaN();

    std::puts("\nThe store, there and back");
    tour.act("sf_write_text", {"OAK", 1.0, "note", "roll before expiry"});
    tour.act("sf_write_value", {"OAK", 1.0, "stop", 1225.5});
    tour.ask("sf_read_text", note, "roll before expiry");
    tour.ask("sf_read_number", stop, 1225.5);
    tour.act("sf_persist", {"demo-store"});
    tour.act("sf_clear", {});
    tour.ask("sf_read_number", stop, missing);
    tour.act("sf_restore", {"demo-store"});
    tour.ask("sf_read_text", note, "roll before expiry");
    tour.ask("sf_read_number", stop, 1225.5);
    tour.act("sf_erase", stop);
    tour.ask("sf_read_number", stop, missing);
}

} // namespace

int main() {
    try {
        std::puts("The twenty modules in a stand-in host. All the data is made up.");
        Tour tour;
        showMarket(tour);
        showNesting(tour);
        showStore(tour);
        tour.host.finish();
        std::puts("\nEvery answer was as expected, and nothing leaked.");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fflush(stdout);
        std::fprintf(stderr, "demo: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
