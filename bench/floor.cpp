#include "bench/floor.h"

#include <cstring>

namespace {

using namespace standin;
using bench::Wiring;

void enter(Wiring* wiring, double position) {
    callSlot(wiring->host, 240, 0, wiring->instance, position, 0);
    callSlot(wiring->output, 2, 0);
}

Cell* cell(Wiring* wiring) {
    return callSlot<Cell*>(wiring->output, 0, 0.0);
}

Cell* leave(Wiring* wiring) {
    callSlot(wiring->host, 241);
    return cell(wiring);
}

const void* leaveWithNumber(Wiring* wiring) {
    wiring->result.number = leave(wiring)->number;
    return &wiring->result;
}

const Cell* read(Wiring* wiring, int index) {
    return callSlot<const Cell*>(wiring->arguments[index], 0, 0.0);
}

int readInt(Wiring* wiring, int index) {
    return static_cast<int>(read(wiring, index)->number);
}

template <class Result, class... Arguments>
Result callExport(Wiring* wiring, Arguments... arguments) {
    Binding* const binding = wiring->binding;
    callSlot(callSlot<void*>(wiring->host, 17), 3, binding, binding->hostDouble, binding->hostInt);
    const Result result =
        callSlot<Result (*)(Arguments...)>(callSlot<void*>(wiring->host, 17), 2, binding)(arguments...);
    callSlot(callSlot<void*>(wiring->host, 17), 4, binding);
    return result;
}

const void* numberField(Wiring* wiring) {
    Cell* const result = cell(wiring);
    const int code = readInt(wiring, 1);
    result->number = callExport<double>(wiring, 1, read(wiring, 0)->data(), code);
    return leaveWithNumber(wiring);
}

/// The measured texts are short enough to be held in place.
void copyText(Cell* target, const char* text, std::size_t size) {
    std::memcpy(target->characters, text, size + 1);
    target->size = size;
}

} // namespace

extern "C" {

[[gnu::flatten]] const void* qf_hot_month(Wiring* wiring, double position) {
    enter(wiring, position);
    const int third = readInt(wiring, 3);
    const int second = readInt(wiring, 2);
    const int first = readInt(wiring, 1);
    const char* const month =
        callExport<const char*>(wiring, 1, read(wiring, 0)->data(), first, second, third);
    copyText(cell(wiring), month, std::strlen(month));
    const Cell* const result = leave(wiring);
    copyText(&wiring->result, result->characters, result->size);
    return &wiring->result;
}

[[gnu::flatten]] const void* qf_live_greeks(Wiring* wiring, double position) {
    enter(wiring, position);
    return numberField(wiring);
}

/// For code 100, which is read twelve times before the export is chosen.
[[gnu::flatten]] const void* qf_live_price(Wiring* wiring, double position) {
    enter(wiring, position);
#pragma GCC unroll 12
    for (int step = 0; step < 12; ++step)
        read(wiring, 1);
    return numberField(wiring);
}

[[gnu::flatten]] const void* sf_write_value(Wiring* wiring, double position) {
    enter(wiring, position);
    const double value = read(wiring, 3)->number;
    const char* const third = read(wiring, 2)->data();
    const double second = read(wiring, 1)->number;
    const char* const first = read(wiring, 0)->data();
    callExport<int>(wiring, callSlot<Word>(wiring->host, 19), first, second, third, value);
    return leaveWithNumber(wiring);
}
}
