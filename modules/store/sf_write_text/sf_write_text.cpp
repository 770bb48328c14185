#include "modules/store/store_function.h"

namespace tavron {

/// sf_write_text(text, number, text, value) -> no result of its own
///
/// Stores a text under the key. The script gets the text that the host's cell already holds.
class WriteTextFunction final : public StoreFunction<HostString> {
public:
    using StoreFunction::StoreFunction;

    void bindLibrary() override { bindExports({{dataBinding, "putT"}}); }

    void calculate() override { callEntry<store::WriteText>(dataBinding, key, storeValue.read()); }

private:
    ExportBinding dataBinding;
    EntryKey key{*this};
    InputParameter<HostString> storeValue{*this};
};

TAVRON_MODULE(WriteTextFunction)

} // namespace tavron
