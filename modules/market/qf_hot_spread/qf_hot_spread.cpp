#include "modules/market/feed_function.h"

namespace tavron {

/// qf_hot_spread(symbol, number) -> number
///
/// The hot spread of a symbol for the number. While the host's built-in value 18 is 1 and its
/// f_lastbaronchart_s is true, the library is asked for -1 instead, and the number is not read.
class HotSpreadFunction final : public FeedFunction<double> {
public:
    using FeedFunction::FeedFunction;

    void prepare() override {
        if (!calledInstance)
            return;
        hostLink->services()->prepareCall(calledInstance, 2);
        if (ValueTraits* const traits = calledInstance->offsetSourceTraits())
            traits->setMode(1);
        if (ValueTraits* const traits = calledInstance->streamNumberSourceTraits())
            traits->setMode(1);
    }

    void bindLibrary() override {
        bindExports({{firstSpreadBinding, "get_hot_spread_2"}, {secondSpreadBinding, "get_hot_spread_2"}});
    }

    void calculate() override {
        resultCell() = 0.0; // What stays if a later step throws.
        const bool onLastBar = equals(hostLink->builtinValue(18), 1.0) && calledValue();
        double& result = resultCell();
        if (onLastBar)
            result = firstSpreadBinding.call<feed::NumberField>(feed::lead, p1.read(), -1);
        else
            result = callField<feed::NumberField>(secondSpreadBinding, p1, p2);
    }

private:
    bool calledValue() {
        return calledInstance && *static_cast<const std::uint8_t*>(calledInstance->evaluate(0.0)) != 0;
    }

    ExportBinding firstSpreadBinding;
    ExportBinding secondSpreadBinding;
    /// The host's. Null when the host has no such function, which then counts as false.
    FunctionInterface* const calledInstance =
        hostLink->instantiateFunction("f_lastbaronchart_s", this, instanceFlags | 0x100);
    InputParameter<HostString> p1{*this};
    InputParameter<double> p2{*this};
};

TAVRON_MODULE(HotSpreadFunction)

} // namespace tavron
