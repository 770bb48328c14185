#pragma once

#include <cstddef>

#ifdef _WIN32
#define TAVRON_IMPORT __declspec(dllimport)
#else
#define TAVRON_IMPORT
#endif

// The heap that host and modules share, and the host's two reporters. Any of the four may throw.
extern "C" {

/// Never null.
TAVRON_IMPORT void* _QZ_malloc(std::size_t size);
/// Takes blocks of either side.
TAVRON_IMPORT void _QZ_free(void* block);
/// Reports a text that is too long.
[[noreturn]] TAVRON_IMPORT void _QZ_Xlen();
/// Reports an index that is out of range.
[[noreturn]] TAVRON_IMPORT void _QZ_Xran();
}
