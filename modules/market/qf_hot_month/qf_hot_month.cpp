#include "modules/market/feed_function.h"

namespace tavron {

/// qf_hot_month(symbol, number, number, number) -> text
///
/// The hot month of a symbol at the date and time that the three numbers give, in the library's terms.
/// When the library has no answer, the previous result stays.
class HotMonthFunction final : public FeedFunction<HostString> {
public:
    using FeedFunction::FeedFunction;

    void bindLibrary() override { bindExports({{dataBinding, "GetHotMonthByDateTime3"}}); }

    void calculate() override {
        const auto third = toInt32(p4.read());
        const auto second = toInt32(p3.read());
        const auto first = toInt32(p2.read());
        const HostString& symbol = p1.read();
        writeText(dataBinding.call<feed::HotMonth>(feed::lead, symbol, first, second, third));
    }

private:
    ExportBinding dataBinding;
    InputParameter<HostString> p1{*this};
    InputParameter<double> p2{*this}, p3{*this}, p4{*this};
};

TAVRON_MODULE(HotMonthFunction)

} // namespace tavron
