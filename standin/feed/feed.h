// The stand-in for orvafeed64.dll. Its instruments, its figures and the meanings of its numbers are made up.
// It answers null or NaN for an unknown symbol, for a leading argument other than 1, and before Init.
// Dates are yyyymmdd and times hhmm.
#pragma once

extern "C" {

/// The future of a product that is next to expire, or the one `ahead` places after it.
const char* GetHotMonthByDateTime3(int lead, const char* product, int date, int time, int ahead);
/// Code 1 is the description and code 2 the product.
const char* get_realtime_string_2(int lead, const char* symbol, int code);
/// The last price plus a tick for each unit of the code.
double get_realtime_price_2(int lead, const char* symbol, int code);
/// The volume plus the code.
double get_realtime_value_2(int lead, const char* symbol, int code);
/// Codes 1 to 4 are an option's delta, gamma, theta and vega.
double get_realtime_greeks_2(int lead, const char* symbol, int code);
/// A product's second future less its first: live for -1, and a tick narrower for each day back from 0.
double get_hot_spread_2(int lead, const char* product, int daysBack);
/// The last price less a tick for each full hour left to expiry, and another for each of ticksBack.
double get_his_tick(int lead, int ticksBack, const char* symbol, int date, int time);
/// The time left to expiry, in units of so many minutes.
double GetExpireDateTimeSpan2(int lead, int unit, const char* symbol, int date, int time);
const char* GetCP(const char* option);
const char* GetStrike(const char* option);
const char* GetUnderlying_2(int lead, const char* option);
}
