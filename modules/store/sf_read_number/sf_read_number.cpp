#include "modules/store/store_function.h"

namespace tavron {

/// sf_read_number(text, number, text) -> number
///
/// The number stored under the key. What a missing entry gives is the library's choice.
class ReadNumberFunction final : public StoreFunction<double> {
public:
    using StoreFunction::StoreFunction;

    void bindLibrary() override { bindExports({{dataBinding, "getD"}}); }

    void calculate() override {
        double& result = resultCell();
        result = callEntry<store::ReadNumber>(dataBinding, key);
    }

private:
    ExportBinding dataBinding;
    EntryKey key{*this};
};

TAVRON_MODULE(ReadNumberFunction)

} // namespace tavron
