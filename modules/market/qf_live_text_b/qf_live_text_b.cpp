#include "modules/market/feed_function.h"

namespace tavron {

/// qf_live_text_b(symbol, code) -> text
///
/// The real-time text field of a symbol that the code names.
/// When the library has no answer, the previous result stays.
class LiveTextFunctionB final : public FeedFunction<HostString> {
public:
    using FeedFunction::FeedFunction;

    void bindLibrary() override { bindExports({{dataBinding, "get_realtime_string_2"}}); }

    void calculate() override { writeText(callField<feed::TextField>(dataBinding, p1, p2)); }

private:
    ExportBinding dataBinding;
    InputParameter<HostString> p1{*this};
    InputParameter<double> p2{*this};
};

TAVRON_MODULE(LiveTextFunctionB)

} // namespace tavron
