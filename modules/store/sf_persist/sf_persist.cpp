#include "modules/store/store_function.h"

namespace tavron {

/// sf_persist(target) -> no result of its own
///
/// Saves the store under the target, in the library's own form and then as text.
/// The script gets the number that the host's cell already holds.
class PersistFunction final : public StoreFunction<double> {
public:
    using StoreFunction::StoreFunction;

    void bindLibrary() override { bindExports({{saveDBBinding, "saveDB"}, {saveTXTBinding, "saveTXT"}}); }

    /// The target is read for each call, and the second follows whatever code the first returned.
    void calculate() override {
        callStore<store::WholeStore>(saveDBBinding, target.read());
        callStore<store::WholeStore>(saveTXTBinding, target.read());
    }

private:
    ExportBinding saveDBBinding;
    ExportBinding saveTXTBinding;
    InputParameter<HostString> target{*this};
};

TAVRON_MODULE(PersistFunction)

} // namespace tavron
