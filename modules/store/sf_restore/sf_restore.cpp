#include "modules/store/store_function.h"

namespace tavron {

/// sf_restore(target) -> no result of its own
///
/// Loads the store saved under the target. The script gets the number that the host's cell already holds.
class RestoreFunction final : public StoreFunction<double> {
public:
    using StoreFunction::StoreFunction;

    void bindLibrary() override { bindExports({{dataBinding, "loadDB"}}); }

    void calculate() override { callStore<store::WholeStore>(dataBinding, target.read()); }

private:
    ExportBinding dataBinding;
    InputParameter<HostString> target{*this};
};

TAVRON_MODULE(RestoreFunction)

} // namespace tavron
