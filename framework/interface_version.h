#pragma once

#include <cstdint>

namespace tavron {

/// The host interface a module is built for. The build chooses it, module by module.
inline constexpr std::int32_t interfaceVersion = TAVRON_INTERFACE_VERSION;
static_assert(interfaceVersion == 294 || interfaceVersion == 326);

/// The only thing in which the two versions differ.
inline constexpr std::int32_t dataStreamCount = interfaceVersion == 326 ? 38 : 28;

} // namespace tavron
