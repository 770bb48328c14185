#include "modules/market/feed_function.h"

namespace tavron {

/// qf_past_tick(number, symbol, number, number) -> number
///
/// The historical tick of a symbol that the three numbers pick, in the library's terms.
class PastTickFunction final : public FeedFunction<double> {
public:
    using FeedFunction::FeedFunction;

    void bindLibrary() override { bindExports({{dataBinding, "get_his_tick"}}); }

    void calculate() override {
        resultCell() = 0.0; // What stays if a later step throws.
        double& result = resultCell();
        result = callTimeQuery(dataBinding, p1, p2, p3, p4);
    }

private:
    ExportBinding dataBinding;
    InputParameter<double> p1{*this};
    InputParameter<HostString> p2{*this};
    InputParameter<double> p3{*this}, p4{*this};
};

TAVRON_MODULE(PastTickFunction)

} // namespace tavron
