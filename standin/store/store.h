// The stand-in for orvastore64.dll: one text or one number under each key, in memory until Deinit.
// Key numbers compare by their bits, so NaN is a key like any other. The context is ignored.
// A code is 0 for success and -1 for failure.
#pragma once

#include <cstdint>

extern "C" {

/// Null unless the entry is a text, which then holds until the entry changes.
const char* getT(std::uint64_t context, const char* first, double second, const char* third);
/// NaN unless the entry is a number.
double getD(std::uint64_t context, const char* first, double second, const char* third);
int putT(std::uint64_t context, const char* first, double second, const char* third, const char* value);
int put(std::uint64_t context, const char* first, double second, const char* third, double value);
/// Fails when there is no such entry.
int removeData(std::uint64_t context, const char* first, double second, const char* third);
int clearDB(std::uint64_t context, const char* unused);
/// Writes <target>.db. A failed save leaves the earlier file whole.
int saveDB(std::uint64_t context, const char* target);
/// Writes <target>.txt, for people to read, in the same way.
int saveTXT(std::uint64_t context, const char* target);
/// Replaces the store with <target>.db, or fails and leaves the store as it was.
int loadDB(std::uint64_t context, const char* target);
}
