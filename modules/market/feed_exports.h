// The signatures of what the modules call in the market-data library.
// A returned text is the library's, may be null, and stays readable until the module has copied it.
#pragma once

#include <cstdint>

namespace tavron::feed {

inline constexpr char library[] = "orvafeed64.dll";

/// Where an export begins with a number, it always gets this one. Its meaning is the library's.
inline constexpr std::int32_t lead = 1;

/// GetHotMonthByDateTime3
using HotMonth = const char*(std::int32_t lead, const char* symbol, std::int32_t, std::int32_t, std::int32_t);
/// get_realtime_string_2
using TextField = const char*(std::int32_t lead, const char* symbol, std::int32_t code);
/// get_realtime_price_2, get_realtime_value_2, get_realtime_greeks_2, get_hot_spread_2
using NumberField = double(std::int32_t lead, const char* symbol, std::int32_t code);
/// get_his_tick, GetExpireDateTimeSpan2
using TimeQuery = double(std::int32_t lead, std::int32_t, const char* symbol, std::int32_t, std::int32_t);
/// GetCP, GetStrike
using OptionTerm = const char*(const char* symbol);
/// GetUnderlying_2
using Underlying = const char*(std::int32_t lead, const char* symbol);

} // namespace tavron::feed
