#include "modules/store/store_function.h"

namespace tavron {

/// sf_write_value(text, number, text, value) -> no result of its own
///
/// Stores a number under the key. The script gets the number that the host's cell already holds.
class WriteValueFunction final : public StoreFunction<double> {
public:
    using StoreFunction::StoreFunction;

    void bindLibrary() override { bindExports({{dataBinding, "put"}}); }

    void calculate() override { callEntry<store::WriteNumber>(dataBinding, key, storeValue.read()); }

private:
    ExportBinding dataBinding;
    EntryKey key{*this};
    InputParameter<double> storeValue{*this};
};

TAVRON_MODULE(WriteValueFunction)

} // namespace tavron
