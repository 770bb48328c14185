#include "modules/market/feed_function.h"

namespace tavron {

/// qf_live_text_a(number, symbol, code) -> text
///
/// The real-time text field of a symbol that the code names. The first argument is accepted and not used.
/// When the library has no answer, the previous result stays.
class LiveTextFunctionA final : public FeedFunction<HostString> {
public:
    using FeedFunction::FeedFunction;

    void bindLibrary() override { bindExports({{dataBinding, "get_realtime_string_2"}}); }

    void calculate() override { writeText(callField<feed::TextField>(dataBinding, p2, p3)); }

private:
    ExportBinding dataBinding;
    InputParameter<double> p1{*this};
    InputParameter<HostString> p2{*this};
    InputParameter<double> p3{*this};
};

TAVRON_MODULE(LiveTextFunctionA)

} // namespace tavron
