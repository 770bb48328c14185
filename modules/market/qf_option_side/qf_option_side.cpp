#include "modules/market/feed_function.h"

namespace tavron {

/// qf_option_side() -> text
///
/// Whether the chart's instrument is a call or a put, in the library's words.
/// When the library has no answer, the previous result stays.
class OptionSideFunction final : public FeedFunction<HostString> {
public:
    using FeedFunction::FeedFunction;

    void bindLibrary() override { bindExports({{dataBinding, "GetCP"}}); }

    void calculate() override { writeText(dataBinding.call<feed::OptionTerm>(hostLink->dataSymbol(0))); }

private:
    ExportBinding dataBinding;
};

TAVRON_MODULE(OptionSideFunction)

} // namespace tavron
