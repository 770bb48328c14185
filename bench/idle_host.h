// A host and a library that do no work of their own: every operation returns at once, each from a function
// of its own as in a real host. There is one for the whole program.
#pragma once

#include "standin/host/value.h"

namespace bench::idle {

/// Takes over the host image's four functions, and gives the HostContext.
void* start();

/// The output holder that every instance gets.
void* output();

/// A source that is not constant, of a number or a text of up to 15 characters.
void* source(const standin::Value& value);

} // namespace bench::idle
