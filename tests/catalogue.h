// What each of the twenty modules must do. The texts are long enough to need the heap.
#pragma once

#include "tests/support.h"

namespace standin {

struct ModuleCase {
    std::string name;
    std::vector<std::string> exports;
    std::vector<Value> arguments;
    /// With no argument constant.
    Calls calculation;
    Value result;

    std::string library() const { return name.starts_with("qf_") ? "orvafeed64.dll" : "orvastore64.dll"; }
    int version() const { return name == "qf_live_greeks_v2" ? 326 : 294; }
    int streamCount() const { return version() == 326 ? 38 : 28; }
};

/// What the result cell holds beforehand, and so the result of a module that writes none.
inline const Value presetText = "left there by the host";
inline const Value presetNumber = 7.0;

extern const std::vector<ModuleCase> catalogue;

const ModuleCase& moduleCase(const std::string& name);

/// A host with the chart and the stored entries that the catalogue's results come from.
struct CatalogueHost : TestHost {
    CatalogueHost();

    /// An instance with the case's arguments and a preset result cell.
    Instance& startCase(const ModuleCase& module, Kind kind);

private:
    SharedLibrary store{libraryFolder / "orvastore64.dll"};
};

} // namespace standin
