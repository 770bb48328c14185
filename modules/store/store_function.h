#pragma once

#include "modules/market/pattern/library_function.h"
#include "modules/market/pattern/module_exports.h"
#include "modules/store/store_exports.h"

namespace tavron {

/// The three script arguments that address one entry. They reach the library unchanged and untested.
struct EntryKey {
    explicit EntryKey(InputRegistry& registry)
        : keyFirst(registry), keySecond(registry), keyThird(registry) {}

    InputParameter<HostString> keyFirst;
    InputParameter<double> keySecond;
    InputParameter<HostString> keyThird;
};

/// A script function over the data-store library. Arguments are always read last to first.
template <class T>
class StoreFunction : public LibraryFunction<T, store::library> {
public:
    using LibraryFunction<T, store::library>::LibraryFunction;

protected:
    /// The caller context is asked anew for each call, after the call's arguments have been read.
    template <class Export, class... Arguments>
    auto callStore(ExportBinding& binding, const Arguments&... arguments) {
        const Word context = this->hostLink->callerContext();
        return binding.call<Export>(context, arguments...);
    }

    /// Reads the key and calls the library with it, followed by the value to store if there is one.
    template <class Export, class... Value>
    auto callEntry(ExportBinding& binding, const EntryKey& key, const Value&... value) {
        const HostString& third = key.keyThird.read();
        const double second = key.keySecond.read();
        const HostString& first = key.keyFirst.read();
        return callStore<Export>(binding, first, second, third, value...);
    }
};

} // namespace tavron
