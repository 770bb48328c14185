#pragma once

#include "standin/host/errors.h"
#include "standin/host/value.h"

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace standin {

using Word = std::uint64_t;

/// Calls as they would be written, such as `selectStream(2)`.
using Calls = std::vector<std::string>;

/// The two words that say what a registered export is for.
using Role = std::pair<Word, Word>;

/// Every call that the host or a library has received, and the means to make one of them throw.
class Journal {
public:
    template <class... Arguments>
    void record(const std::string& operation, Arguments... arguments) {
        std::string list;
        ((list += (list.empty() ? "" : ", ") + describe(arguments)), ...);
        calls.push_back(operation + "(" + list + ")");
        if (callsBeforeFault && (*callsBeforeFault)-- == 0) {
            callsBeforeFault.reset();
            throw InjectedFault(calls.back());
        }
    }

    /// The calls since the last take().
    Calls take() { return std::exchange(calls, {}); }

    /// Lets so many calls pass and makes the next one throw, once.
    void failAfter(std::size_t count) { callsBeforeFault = count; }

    /// An address shows as its name until forget() covers it.
    void name(const void* address, std::string label) { names[address] = std::move(label); }
    void forget(const void* block, std::size_t size) {
        names.erase(names.lower_bound(block), names.lower_bound(static_cast<const char*>(block) + size));
    }

    std::string describe(const void* address) const {
        const auto named = names.find(address);
        return named != names.end() ? named->second : address ? "?" : "null";
    }

private:
    static std::string describe(std::integral auto number) { return std::to_string(number); }
    static std::string describe(double number) { return show(number); }
    static std::string describe(const char* text) { return text ? show(text) : "null"; }
    static std::string describe(const Role* role) {
        return "{" + describe(role->first) + ", " + describe(role->second) + "}";
    }

    Calls calls;
    std::optional<std::size_t> callsBeforeFault;
    std::map<const void*, std::string> names;
};

} // namespace standin
