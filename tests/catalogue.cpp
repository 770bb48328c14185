/*
 * Holds entries for modules, each with its exports, arguments, expected calls in order and
 * expected value. moduleCase() finds an entry by name, and startCase() starts that module with the
 * entry's arguments and a preset output. The host's constructor fills the chart and the store
 * beforehand, and several entries rely on what it puts there.
 */
#include "tests/catalogue.h"

#include "standin/store/store.h"

#include <algorithm>

namespace standin {
namespace {

// Globals in one file are built from top to bottom, so these strings must stay above liveText,
// greeks and the catalogue, which are made from them.
const std::string product = "SILVER-BIRCH-LOGS";
const std::string future = "SILVER-BIRCH-LOGS-2704";
const std::string option = "SILVER-BIRCH-LOGS-2704-P";
// The constructor stores two entries under this piece and third, with 2.5 and -0.0 between them.
// The reading cases find them only with the very same strings.
const std::string first = "the first piece of a key";
const std::string third = "and this is the third piece of the same key";
const std::string storedText = "a stored text of some forty characters";
// The folder must not exist: save() then cannot open its draft there, and loadDB has no file to
// read.
const std::string nowhere = "no-such-folder/store";

const Calls askContext{"callerContext()"};

/// A call with an entry key, the first to be handed a caller context.
Calls entryCall(const std::string& name, const std::string& second, const std::string& value = "") {
    // second is the number as show() prints it, and value brings its own comma. So "nan" and ",
    // 0.125" end the call with nan, the third piece and 0.125. The context 9000000001 is the first
    // that a new host gives out.
    return reads({3, 2, 1}) + askContext +
           bracket(2,
                   name + "(9000000001, " + show(first) + ", " + second + ", " + show(third) + value + ")");
}

// The arguments hold 1.7 and the call is expected to show 1, so a module that rounds to 2 does not
// match. The two cases that share this differ in the reads before it.
const Calls liveText = bracket(2, "get_realtime_string_2(1, " + show(future) + ", 1)") + fetchCell;
// 3.99 has to arrive as 3, cut and not rounded. Here the cell is fetched before the arguments are
// read, while in liveText it comes last.
const Calls greeks =
    fetchCell + reads({2, 1}) + bracket(2, "get_realtime_greeks_2(1, " + show(option) + ", 3)");

} // namespace

// clang-format off
const std::vector<ModuleCase> catalogue{
    {"qf_hot_month", {"GetHotMonthByDateTime3"}, {product, 20270104.9, 930.0, 1.0},
        reads({4, 3, 2, 1}) + bracket(2, "GetHotMonthByDateTime3(1, " + show(product) + ", 20270104, 930, 1)") +
            fetchCell,
        "SILVER-BIRCH-LOGS-2707"},
    {"qf_live_text_a", {"get_realtime_string_2"}, {2.0, future, 1.7},
        reads({3, 2}) + liveText,
        "Birch future, April 2027"},
    {"qf_live_text_b", {"get_realtime_string_2"}, {future, 1.7},
        reads({2, 1}) + liveText,
        "Birch future, April 2027"},
    {"qf_live_price", {"get_realtime_price_2", "get_realtime_value_2"}, {future, 4.0},
        reads({2, 2}) + fetchCell + reads({2, 1}) + bracket(3, "get_realtime_value_2(1, " + show(future) + ", 4)"),
        904.0},
    {"qf_hot_spread", {"get_hot_spread_2", "get_hot_spread_2"}, {product, 5.9},
        fetchCell + Calls{"builtinValue(18)"} + fetchCell + reads({2, 1}) +
            bracket(3, "get_hot_spread_2(1, " + show(product) + ", 5)"),
        3.0},
    {"qf_option_side", {"GetCP"}, {},
        Calls{"dataSymbol(0)"} + bracket(2, R"(GetCP("OAK2706P1200"))") + fetchCell,
        "Put"},
    {"qf_base_asset", {"GetUnderlying_2"}, {},
        Calls{"dataSymbolAlt(0)"} + bracket(2, "GetUnderlying_2(1, " + show(option) + ")") + fetchCell,
        future},
    {"qf_exercise_price", {"GetStrike"}, {},
        fetchCell + Calls{"dataSymbol(0)"} + bracket(2, R"(GetStrike("OAK2706P1200"))") +
            Calls{R"(textToNumber("1200"))"},
        1200.0},
    {"qf_past_tick", {"get_his_tick"}, {7.9, future, 20270421.0, 1030.0},
        fetchCell + fetchCell + reads({4, 3, 2, 1}) +
            bracket(2, "get_his_tick(1, 7, " + show(future) + ", 20270421, 1030)"),
        307.5},
    {"qf_expiry_span", {"GetExpireDateTimeSpan2"}, {60.5, future, 20270420.0, 1200.0},
        fetchCell + reads({4, 3, 2, 1}) +
            bracket(2, "GetExpireDateTimeSpan2(1, 60, " + show(future) + ", 20270420, 1200)"),
        25.5},
    {"qf_live_greeks", {"get_realtime_greeks_2"}, {option, 3.99}, greeks, -0.04},
    {"qf_live_greeks_v2", {"get_realtime_greeks_2"}, {option, 3.99}, greeks, -0.04},

    {"sf_read_text", {"getT"}, {first, 2.5, third}, entryCall("getT", "2.5") + fetchCell, storedText},
    {"sf_read_number", {"getD"}, {first, -0.0, third}, fetchCell + entryCall("getD", "-0"), 12.75},
    {"sf_write_text", {"putT"}, {first, 2.5, third, storedText},
        reads({4}) + entryCall("putT", "2.5", ", " + show(storedText)),
        presetText},
    {"sf_write_value", {"put"}, {first, notANumber, third, 0.125},
        reads({4}) + entryCall("put", "nan", ", 0.125"),
        presetNumber},
    {"sf_erase", {"removeData"}, {first, 2.5, third}, entryCall("removeData", "2.5"), presetNumber},
    {"sf_clear", {"clearDB"}, {}, askContext + bracket(2, R"(clearDB(9000000001, ""))"), presetNumber},
    // There is no such folder, so this also holds that saveTXT follows a failed saveDB.
    {"sf_persist", {"saveDB", "saveTXT"}, {nowhere},
        reads({1}) + askContext + bracket(2, "saveDB(9000000001, " + show(nowhere) + ")") +
            reads({1}) + askContext + bracket(3, "saveTXT(9000000002, " + show(nowhere) + ")"),
        presetNumber},
    {"sf_restore", {"loadDB"}, {nowhere},
        reads({1}) + askContext + bracket(2, "loadDB(9000000001, " + show(nowhere) + ")"),
        presetNumber},
};
// clang-format on

const ModuleCase& moduleCase(const std::string& name) {
    const auto found = std::ranges::find(catalogue, name, &ModuleCase::name);
    // Stops the test at an unknown name, before end() would be dereferenced.
    REQUIRE(found != catalogue.end());
    return *found;
}

CatalogueHost::CatalogueHost() {
    // The two symbols differ, so a module that asks for the wrong one shows it in its call: GetCP
    // and GetStrike expect this one, GetUnderlying_2 the other.
    chart.symbol = "OAK2706P1200";
    chart.symbolAlt = option;
    // Called directly and not through a relay, so these two writes stay out of the journal.
    store.find<decltype(putT)>("putT")(0, first.c_str(), 2.5, third.c_str(), storedText.c_str());
    // The sign matters, as 0.0 would be another key: sf_read_number gets 12.75 only if its -0.0
    // reaches the store unchanged.
    store.find<decltype(put)>("put")(0, first.c_str(), -0.0, third.c_str(), 12.75);
}

Instance& CatalogueHost::startCase(const ModuleCase& module, Kind kind) {
    Instance& instance = startWith(module.name, kind, module.arguments);
    // Cases such as sf_clear expect this very value back, so it must be in the cell before the
    // first evaluation. Its type follows givesText, as read() does when it takes the result for a
    // text or a double.
    instance.cell.set(instance.givesText ? presetText : presetNumber);
    return instance;
}

} // namespace standin
