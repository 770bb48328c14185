#include "modules/store/store_function.h"

namespace tavron {

/// sf_clear() -> no result of its own
///
/// Empties the store. The script gets the number that the host's cell already holds.
class ClearFunction final : public StoreFunction<double> {
public:
    using StoreFunction::StoreFunction;

    void bindLibrary() override { bindExports({{dataBinding, "clearDB"}}); }

    void calculate() override { callStore<store::WholeStore>(dataBinding, ""); }

private:
    ExportBinding dataBinding;
};

TAVRON_MODULE(ClearFunction)

} // namespace tavron
