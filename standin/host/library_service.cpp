/*
 * Answers a module's calls to register, open and close exports, and puts a recording relay between
 * the module and the library's function. exportAddress notes the real function in pending and
 * returns a relay of the same signature, which journals the arguments before it passes them on. A
 * binding must be registered before enterExport, and open for exportAddress and leaveExport, or a
 * HostError is thrown.
 */
#include "standin/host/library_service.h"

#include "standin/feed/feed.h"
#include "standin/store/store.h"

namespace standin {
namespace {

/// The call that exportAddress has last prepared.
struct {
    Journal* journal;
    // Points into an entry of exports, which the map keeps in place as others are added.
    const std::string* name;
    Operation address;
} pending;

/// Stands in for an export: records the call, then makes it.
template <class Signature>
struct Relay;

template <class Result, class... Arguments>
struct Relay<Result(Arguments...)> {
    // A plain function pointer carries no state, so the target comes from pending. A module
    // therefore has to make its call before it asks for the next address.
    static Result call(Arguments... arguments) {
        pending.journal->record(*pending.name, arguments...);
        return reinterpret_cast<Result (*)(Arguments...)>(pending.address)(arguments...);
    }
};

template <class Signature>
Operation relay() {
    return reinterpret_cast<Operation>(&Relay<Signature>::call);
}

Operation relayFor(const std::string& name) {
    // Each signature comes from the library's header, so that the relay and the real function
    // agree on how arguments are passed.
    static const std::map<std::string, Operation> relays{
        {"GetHotMonthByDateTime3", relay<decltype(GetHotMonthByDateTime3)>()},
        {"get_realtime_string_2", relay<decltype(get_realtime_string_2)>()},
        {"get_realtime_price_2", relay<decltype(get_realtime_price_2)>()},
        {"get_realtime_value_2", relay<decltype(get_realtime_value_2)>()},
        {"get_realtime_greeks_2", relay<decltype(get_realtime_greeks_2)>()},
        {"get_hot_spread_2", relay<decltype(get_hot_spread_2)>()},
        {"get_his_tick", relay<decltype(get_his_tick)>()},
        {"GetExpireDateTimeSpan2", relay<decltype(GetExpireDateTimeSpan2)>()},
        {"GetCP", relay<decltype(GetCP)>()},
        {"GetStrike", relay<decltype(GetStrike)>()},
        {"GetUnderlying_2", relay<decltype(GetUnderlying_2)>()},
        {"getT", relay<decltype(getT)>()},
        {"getD", relay<decltype(getD)>()},
        {"putT", relay<decltype(putT)>()},
        {"put", relay<decltype(put)>()},
        {"removeData", relay<decltype(removeData)>()},
        {"clearDB", relay<decltype(clearDB)>()},
        {"saveDB", relay<decltype(saveDB)>()},
        {"saveTXT", relay<decltype(saveTXT)>()},
        {"loadDB", relay<decltype(loadDB)>()},
    };
    const auto found = relays.find(name);
    if (found == relays.end())
        throw HostError("the host does not know the signature of " + name);
    return found->second;
}

} // namespace

LibraryService::LibraryService(Journal& log) : object(log, "LibraryService"), journal(log) {
    object.offer<1>("registrationDone", [this](void*) { registrationDone(); });
    object.offer<2>("exportAddress", [this](Binding* binding) {
        const Export& called = opened(binding);
        pending = {&journal, &called.name, called.address};
        return relayFor(called.name);
    });
    object.offer<3>("enterExport",
                    [this](Binding* binding, double, std::int32_t) { registered(binding).open = true; });
    object.offer<4>("leaveExport", [this](Binding* binding) {
        opened(binding).open = false;
        // A copy, so later writes to the binding leave results alone.
        results.push_back(binding->lastResult);
        lastClosed = binding;
    });
    object.offer<5>("registerExport",
                    [this](void*, const char* library, const char* name, Binding* binding, const Role* role,
                           std::int32_t) { registerExport(library, name, binding, *role); });
}

void LibraryService::registerExport(const char* libraryName, const char* name, Binding* binding, Role role) {
    // The file is loaded only for a name not seen before; later registrations share it.
    Library& library = libraries.try_emplace(libraryName, libraryFolder / libraryName).first->second;
    const Operation address = library.file.find<void()>(name);
    if (role == Role{1, 0})
        library.init = address;
    if (role == Role{0, 2})
        library.deinit = address;
    // A binding that is registered again starts closed.
    exports[binding] = {name, address};
    binding->hostInt = nextBinding++;
    binding->hostDouble = binding->hostInt + 0.5;
    journal.name(binding, "binding" + std::to_string(binding->hostInt));
}

void LibraryService::registrationDone() {
    // Numbers restart for the next module, so its first binding is again binding0, with 0 and 0.5.
    nextBinding = 0;
    for (auto& [name, library] : libraries)
        if (library.init && !std::exchange(library.initialised, true))
            library.init();
}

LibraryService::Export& LibraryService::registered(Binding* binding) {
    const auto found = exports.find(binding);
    if (found == exports.end())
        throw HostError("a binding is used that was never registered");
    return found->second;
}

LibraryService::Export& LibraryService::opened(Binding* binding) {
    Export& found = registered(binding);
    if (!found.open)
        throw HostError("no bracket is open on " + found.name);
    return found;
}

} // namespace standin
