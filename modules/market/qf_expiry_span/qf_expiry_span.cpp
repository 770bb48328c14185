#include "modules/market/feed_function.h"

namespace tavron {

/// qf_expiry_span(number, symbol, number, number) -> number
///
/// The span to a symbol's expiry from the date and time that the numbers give, in the library's terms.
class ExpirySpanFunction final : public FeedFunction<double> {
public:
    using FeedFunction::FeedFunction;

    void bindLibrary() override { bindExports({{dataBinding, "GetExpireDateTimeSpan2"}}); }

    void calculate() override {
        double& result = resultCell();
        result = callTimeQuery(dataBinding, p1, p2, p3, p4);
    }

private:
    ExportBinding dataBinding;
    InputParameter<double> p1{*this};
    InputParameter<HostString> p2{*this};
    InputParameter<double> p3{*this}, p4{*this};
};

TAVRON_MODULE(ExpirySpanFunction)

} // namespace tavron
