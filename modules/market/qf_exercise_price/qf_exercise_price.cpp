#include "modules/market/feed_function.h"

namespace tavron {

/// qf_exercise_price() -> number
///
/// The strike of the chart's instrument. The library gives it as a text, and the host makes the number
/// of that, also when the library has no answer.
class ExercisePriceFunction final : public FeedFunction<double> {
public:
    using FeedFunction::FeedFunction;

    void bindLibrary() override { bindExports({{dataBinding, "GetStrike"}}); }

    void calculate() override {
        double& result = resultCell();
        const char* const strike = dataBinding.call<feed::OptionTerm>(hostLink->dataSymbol(0));
        result = hostUtility->textToNumber(strike);
    }

private:
    ExportBinding dataBinding;
};

TAVRON_MODULE(ExercisePriceFunction)

} // namespace tavron
