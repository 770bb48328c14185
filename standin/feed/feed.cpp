#include "standin/feed/feed.h"

#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

constexpr double unknown = std::numeric_limits<double>::quiet_NaN();
constexpr double tick = 0.25;
constexpr int expiryTime = 1330;

struct OptionTerms {
    const char* side = nullptr;
    const char* strike = nullptr;
    const char* underlying = nullptr;
    std::array<double, 4> greeks = {unknown, unknown, unknown, unknown};
};

struct Instrument {
    const char* symbol;
    const char* product;
    const char* description;
    int expiryDate;
    double price;
    double volume;
    OptionTerms option = {};
};

// A product's futures stand in the order of their expiry. The second product's names need the heap.
// clang-format off
constexpr Instrument instruments[] = {
    {"OAK2703", "OAK", "Oak future, March 2027", 20270317, 1240.5, 8100},
    {"OAK2706", "OAK", "Oak future, June 2027",  20270616, 1252.0, 2300},
    {"OAK2703C1250", "OAK", "Oak call at 1250, March 2027", 20270317, 18.5, 640,
        {"Call", "1250", "OAK2703", {0.46, 0.004, -0.31, 2.2}}},
    {"OAK2706P1200", "OAK", "Oak put at 1200, June 2027", 20270616, 21.75, 410,
        {"Put", "1200", "OAK2706", {-0.29, 0.002, -0.18, 3.1}}},
    {"SILVER-BIRCH-LOGS-2704", "SILVER-BIRCH-LOGS", "Birch future, April 2027", 20270421, 310.0, 900},
    {"SILVER-BIRCH-LOGS-2707", "SILVER-BIRCH-LOGS", "Birch future, July 2027",  20270721, 314.5, 150},
    {"SILVER-BIRCH-LOGS-2704-P", "SILVER-BIRCH-LOGS", "Birch put at 302.5, April 2027", 20270421, 6.25, 70,
        {"Put", "302.5", "SILVER-BIRCH-LOGS-2704", {-0.35, 0.011, -0.04, 0.6}}},
};
// clang-format on

bool initialised = false;

bool answers(int lead, const char* name) {
    return initialised && lead == 1 && name;
}

const Instrument* find(int lead, const char* symbol) {
    if (answers(lead, symbol))
        for (const Instrument& instrument : instruments)
            if (std::string_view(instrument.symbol) == symbol)
                return &instrument;
    return nullptr;
}

/// NaN for a date or time that does not exist.
double minutesSinceEpoch(int date, int time) {
    using namespace std::chrono;
    if (date < 0 || date > 99991231 || time < 0 || time > 2359 || time % 100 > 59)
        return unknown;
    const year_month_day calendarDay = year(date / 10000) / (date / 100 % 100) / (date % 100);
    if (!calendarDay.ok())
        return unknown;
    const auto moment = sys_days(calendarDay) + hours(time / 100) + minutes(time % 100);
    return static_cast<double>(moment.time_since_epoch().count());
}

double minutesLeft(const Instrument& instrument, int date, int time) {
    return minutesSinceEpoch(instrument.expiryDate, expiryTime) - minutesSinceEpoch(date, time);
}

const Instrument* findFuture(int lead, const char* product, int date, int time, int ahead) {
    if (answers(lead, product) && ahead >= 0)
        for (const Instrument& instrument : instruments)
            if (std::string_view(instrument.product) == product && !instrument.option.side &&
                minutesLeft(instrument, date, time) > 0 && ahead-- == 0)
                return &instrument;
    return nullptr;
}

} // namespace

extern "C" void Init() {
    initialised = true;
}

extern "C" void Deinit() {
    initialised = false;
}

const char* GetHotMonthByDateTime3(int lead, const char* product, int date, int time, int ahead) {
    const Instrument* const found = findFuture(lead, product, date, time, ahead);
    return found ? found->symbol : nullptr;
}

const char* get_realtime_string_2(int lead, const char* symbol, int code) {
    const Instrument* const found = find(lead, symbol);
    if (!found || code < 1 || code > 2)
        return nullptr;
    return code == 1 ? found->description : found->product;
}

double get_realtime_price_2(int lead, const char* symbol, int code) {
    const Instrument* const found = find(lead, symbol);
    return found ? found->price + code * tick : unknown;
}

double get_realtime_value_2(int lead, const char* symbol, int code) {
    const Instrument* const found = find(lead, symbol);
    return found ? found->volume + code : unknown;
}

double get_realtime_greeks_2(int lead, const char* symbol, int code) {
    const Instrument* const found = find(lead, symbol);
    return found && code >= 1 && code <= 4 ? found->option.greeks[code - 1] : unknown;
}

double get_hot_spread_2(int lead, const char* product, int daysBack) {
    constexpr int today = 20270104;
    const Instrument* const first = findFuture(lead, product, today, 0, 0);
    const Instrument* const second = findFuture(lead, product, today, 0, 1);
    return first && second ? second->price - first->price - (daysBack + 1.0) * tick : unknown;
}

double get_his_tick(int lead, int ticksBack, const char* symbol, int date, int time) {
    const Instrument* const found = find(lead, symbol);
    return found ? found->price - (std::floor(minutesLeft(*found, date, time) / 60) + ticksBack) * tick
                 : unknown;
}

double GetExpireDateTimeSpan2(int lead, int unit, const char* symbol, int date, int time) {
    const Instrument* const found = find(lead, symbol);
    return found && unit > 0 ? minutesLeft(*found, date, time) / unit : unknown;
}

const char* GetCP(const char* option) {
    const Instrument* const found = find(1, option);
    return found ? found->option.side : nullptr;
}

const char* GetStrike(const char* option) {
    const Instrument* const found = find(1, option);
    return found ? found->option.strike : nullptr;
}

const char* GetUnderlying_2(int lead, const char* option) {
    const Instrument* const found = find(lead, option);
    return found ? found->option.underlying : nullptr;
}
