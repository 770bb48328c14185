#include "modules/store/store_function.h"

namespace tavron {

/// sf_erase(text, number, text) -> no result of its own
///
/// Erases the entry under the key. The script gets the number that the host's cell already holds.
class EraseFunction final : public StoreFunction<double> {
public:
    using StoreFunction::StoreFunction;

    void bindLibrary() override { bindExports({{dataBinding, "removeData"}}); }

    void calculate() override { callEntry<store::Erase>(dataBinding, key); }

private:
    ExportBinding dataBinding;
    EntryKey key{*this};
};

TAVRON_MODULE(EraseFunction)

} // namespace tavron
