#include "modules/market/feed_function.h"

namespace tavron {

/// qf_live_price(symbol, code) -> number
///
/// The real-time number field of a symbol that the code names. Codes up to 2, 4, 6, 7, 16 to 29, 40 to 49,
/// 60 to 69, 71 and from 73 on are the library's values; all others are its prices. The choice is made
/// before the code is truncated, so 4.5 is price 4.
class LivePriceFunction final : public FeedFunction<double> {
public:
    using FeedFunction::FeedFunction;

    void bindLibrary() override {
        bindExports({{priceBinding, "get_realtime_price_2"}, {valueBinding, "get_realtime_value_2"}});
    }

    void calculate() override {
        ExportBinding& binding = namesValue() ? valueBinding : priceBinding;
        double& result = resultCell();
        result = callField<feed::NumberField>(binding, p1, p2);
    }

private:
    /// Every comparison reads the code afresh, and the host sees each read.
    bool namesValue() const {
        return atMost(p2.read(), 2) || codeIs(4) || codeIs(6) || codeIs(7) || codeIn(16, 29) ||
               codeIn(40, 49) || codeIn(60, 69) || codeIs(71) || atLeast(p2.read(), 73);
    }
    bool codeIs(double code) const { return equals(p2.read(), code); }
    bool codeIn(double low, double high) const {
        if (atLeast(p2.read(), low)) [[likely]] // Keeps the longest road, that of a high code, straight.
            return atMost(p2.read(), high);
        return false;
    }

    ExportBinding priceBinding;
    ExportBinding valueBinding;
    InputParameter<HostString> p1{*this};
    InputParameter<double> p2{*this};
};

TAVRON_MODULE(LivePriceFunction)

} // namespace tavron
