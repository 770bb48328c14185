#pragma once

#include "modules/market/feed_function.h"

namespace tavron {

/// The one source of qf_live_greeks and qf_live_greeks_v2, which differ only in their interface version.
class LiveGreeks : public FeedFunction<double> {
public:
    using FeedFunction::FeedFunction;

    void bindLibrary() override { bindExports({{dataBinding, "get_realtime_greeks_2"}}); }

    void calculate() override {
        double& result = resultCell();
        result = callField<feed::NumberField>(dataBinding, p1, p2);
    }

private:
    ExportBinding dataBinding;
    InputParameter<HostString> p1{*this};
    InputParameter<double> p2{*this};
};

} // namespace tavron
