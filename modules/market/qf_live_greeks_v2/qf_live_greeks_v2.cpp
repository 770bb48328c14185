#include "modules/market/live_greeks.h"

namespace tavron {

/// qf_live_greeks_v2(symbol, code) -> number
///
/// The real-time greek of an option that the code names, for hosts of interface version 326.
class LiveGreeksFunctionV2 final : public LiveGreeks {
public:
    using LiveGreeks::LiveGreeks;
};

TAVRON_MODULE(LiveGreeksFunctionV2)

} // namespace tavron
