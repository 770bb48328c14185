// The interfaces through which arguments and results are read, the host's and ours alike.
// The number beside an operation is its position in the table.
#pragma once

#include "framework/host_object.h"

namespace tavron {

enum class ValueKind : std::int32_t {
    plain = 0,
    resolvable = 1, ///< To be resolved before it is read.
    constant = 2,
};

class ValueTraits {
public:
    /* 0 */ virtual Word trait(Word, Word, Word) = 0;
    /* 1 */ virtual ValueKind valueKind() { return ValueKind::plain; }
    /* 2 */ virtual Word traitsHook() { return 0; }
    /* 3 */ virtual void setMode(std::int32_t) {}
};

template <class T>
class ValueSource;

/// The table of a ValueSource. As a first base of its own it keeps ValueTraits from sharing that table.
template <class T>
class ValueSourceOperations {
public:
    /* 0 */ virtual const T* valueAt(double position) = 0;
    /* 1 */ virtual ValueSource<T>* self(bool) { return static_cast<ValueSource<T>*>(this); }
    /* 2 */ virtual ValueSource<T>* resolve(double*) { return static_cast<ValueSource<T>*>(this); }
    /* 3 */ virtual Word tag() = 0;
    /* 4 */ virtual Word sourceHookA(Word, Word, Word) { return 0; }
    /* 5 */ virtual Word sourceHookB(Word, Word, Word) { return 0; }
};

/// Every source has its traits one pointer after its own address: converting a ValueSource* to a
/// ValueTraits* finds them, and keeps null as null.
template <class T>
class ValueSource : public ValueSourceOperations<T>, public ValueTraits {
public:
    Word tag() override { return tagValue; }

private:
    Word tagValue = 0;
};

/// source->valueAt(position), out of the compiler's sight. It would guess that the source is an instance
/// of this very module, which it hardly ever is, and every read would pay for checking the guess.
template <class T>
const T& readSource(ValueSource<T>* source, double position) {
    return *callSlot<0, const T*>(source, position);
}

static_assert(sizeof(ValueSourceOperations<double>) == 8 && sizeof(ValueSource<double>) == 24);

} // namespace tavron
