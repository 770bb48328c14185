#include "modules/store/store_function.h"

namespace tavron {

/// sf_read_text(text, number, text) -> text
///
/// The text stored under the key. When the library has no answer, the previous result stays.
class ReadTextFunction final : public StoreFunction<HostString> {
public:
    using StoreFunction::StoreFunction;

    void bindLibrary() override { bindExports({{dataBinding, "getT"}}); }

    void calculate() override { writeText(callEntry<store::ReadText>(dataBinding, key)); }

private:
    ExportBinding dataBinding;
    EntryKey key{*this};
};

TAVRON_MODULE(ReadTextFunction)

} // namespace tavron
