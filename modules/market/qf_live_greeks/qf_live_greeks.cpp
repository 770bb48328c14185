#include "modules/market/live_greeks.h"

namespace tavron {

/// qf_live_greeks(symbol, code) -> number
///
/// The real-time greek of an option that the code names.
class LiveGreeksFunction final : public LiveGreeks {
public:
    using LiveGreeks::LiveGreeks;
};

TAVRON_MODULE(LiveGreeksFunction)

} // namespace tavron
