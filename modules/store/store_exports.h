// The signatures of what the modules call in the data-store library. Every export takes the host's caller
// context first. The meaning of a returned code is the library's; the host finds it in the binding.
#pragma once

#include "framework/host_object.h"

namespace tavron::store {

inline constexpr char library[] = "orvastore64.dll";

/// An export that addresses one entry, by the three pieces of its key.
template <class Result, class... Value>
using EntryExport = Result(Word context, const char* first, double second, const char* third, Value...);

/// getT. The text is the library's, may be null, and stays readable until the module has copied it.
using ReadText = EntryExport<const char*>;
/// getD
using ReadNumber = EntryExport<double>;
/// putT
using WriteText = EntryExport<std::int32_t, const char*>;
/// put
using WriteNumber = EntryExport<std::int32_t, double>;
/// removeData
using Erase = EntryExport<std::int32_t>;
/// clearDB, saveDB, saveTXT, loadDB
using WholeStore = std::int32_t(Word context, const char* target);

} // namespace tavron::store
