#include "modules/market/feed_function.h"

namespace tavron {

/// qf_base_asset() -> text
///
/// The underlying of the chart's instrument. When the library has no answer, the previous result stays.
class BaseAssetFunction final : public FeedFunction<HostString> {
public:
    using FeedFunction::FeedFunction;

    void bindLibrary() override { bindExports({{dataBinding, "GetUnderlying_2"}}); }

    void calculate() override {
        writeText(dataBinding.call<feed::Underlying>(feed::lead, hostLink->dataSymbolAlt(0)));
    }

private:
    ExportBinding dataBinding;
};

TAVRON_MODULE(BaseAssetFunction)

} // namespace tavron
