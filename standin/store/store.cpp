/*
 * Keeps texts and numbers in one map under three-part keys and serves it through C functions.
 * find() yields null both for a missing entry and for one of the other type, which getT and getD
 * turn into null and NaN. Saving passes a writer to save(), while loading parses the whole file
 * into a new map before it replaces the live one. The map is one global without a lock, so calls
 * from several threads must not overlap.
 */
#include "standin/store/store.h"

#include <bit>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <variant>

namespace {

constexpr int success = 0;
constexpr int failure = -1;

/// A double as its bits, which compare and travel through a file exactly.
using Bits = std::uint64_t;
using Key = std::tuple<std::string, Bits, std::string>;
using Value = std::variant<std::string, Bits>;
using Entries = std::map<Key, Value>;

Entries entries;

Key keyOf(const char* first, double second, const char* third) {
    // 0.0 and -0.0 become two keys. Bits also give the map a strict order, which NaN as a double
    // would break.
    return {first, std::bit_cast<Bits>(second), third};
}

template <class T>
const T* find(const Key& key) {
    const auto entry = entries.find(key);
    return entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

// A .db file is this heading, the number of entries, and a line for each. The count and each line's
// closing newline show up a file that is cut off anywhere.
constexpr std::string_view heading = "stand-in-store-1";

void writeDatabase(std::ostream& file) {
    file << heading << ' ' << entries.size() << '\n';
    for (const auto& [key, value] : entries) {
        const auto& [first, second, third] = key;
        // Quoting escapes quotes and backslashes, so a text with spaces or line breaks reads back
        // whole. The number goes out as its bits, 1.0 as 4607182418800017408.
        file << std::quoted(first) << ' ' << second << ' ' << std::quoted(third);
        if (const auto* const text = std::get_if<std::string>(&value))
            file << " T " << std::quoted(*text) << '\n';
        else
            file << " N " << std::get<Bits>(value) << '\n';
    }
}

std::optional<Entries> readDatabase(std::istream& file) {
    std::string word;
    std::size_t count = 0;
    // A file that could not be opened fails at the first read and ends here too.
    if (!(file >> word >> count) || word != heading || file.get() != '\n')
        return std::nullopt;
    Entries read;
    for (; count > 0; --count) {
        Key key;
        auto& [first, second, third] = key;
        char kind = 0;
        // A failed read leaves kind at 0, which the last branch refuses.
        file >> std::quoted(first) >> second >> std::quoted(third) >> kind;
        if (kind == 'T')
            file >> std::quoted(read[key].emplace<std::string>());
        else if (kind == 'N')
            file >> read[key].emplace<Bits>();
        else
            return std::nullopt;
        // Catches a value that failed to parse as well, since get() on a failed stream returns
        // EOF.
        if (file.get() != '\n')
            return std::nullopt;
    }
    // Anything beyond the stated count is refused, such as a second line under a count of 1.
    return file.peek() == EOF ? std::optional(read) : std::nullopt;
}

void writeListing(std::ostream& file) {
    // That is 17 digits for a 64-bit double, enough to tell neighbours apart; 0.1 is listed as
    // 0.10000000000000001.
    file.precision(std::numeric_limits<double>::max_digits10);
    for (const auto& [key, value] : entries) {
        const auto& [first, second, third] = key;
        file << std::quoted(first) << ", " << std::bit_cast<double>(second) << ", " << std::quoted(third)
             << " = ";
        if (const auto* const text = std::get_if<std::string>(&value))
            file << std::quoted(*text) << '\n';
        else
            file << std::bit_cast<double>(std::get<Bits>(value)) << '\n';
    }
}

/// Writes beside the file, and replaces the file only with a complete one.
int save(const std::string& name, void (*write)(std::ostream&)) {
    const std::string draft = name + ".new";
    std::ofstream file(draft, std::ios::binary);
    if (!file)
        return failure;
    write(file);
    // Closing flushes the last buffer, so a late write error still shows in the test below.
    // Windows also will not rename a file that is open like this.
    file.close();
    try {
        if (file) {
            std::filesystem::rename(draft, name);
            return success;
        }
    } catch (const std::filesystem::filesystem_error&) {
        // Reported by the code below, as a failed write is.
    }
    std::remove(draft.c_str());
    return failure;
}

} // namespace

extern "C" void Init() {}

extern "C" void Deinit() {
    entries.clear();
}

const char* getT(std::uint64_t, const char* first, double second, const char* third) {
    const auto* const text = find<std::string>(keyOf(first, second, third));
    return text ? text->c_str() : nullptr;
}

double getD(std::uint64_t, const char* first, double second, const char* third) {
    const auto* const bits = find<Bits>(keyOf(first, second, third));
    return bits ? std::bit_cast<double>(*bits) : std::numeric_limits<double>::quiet_NaN();
}

int putT(std::uint64_t, const char* first, double second, const char* third, const char* value) {
    // Replaces a number under the same key too, after which getD gives NaN. The pointers must not
    // be null, as strings are built from them.
    entries[keyOf(first, second, third)] = std::string(value);
    return success;
}

int put(std::uint64_t, const char* first, double second, const char* third, double value) {
    entries[keyOf(first, second, third)] = std::bit_cast<Bits>(value);
    return success;
}

int removeData(std::uint64_t, const char* first, double second, const char* third) {
    return entries.erase(keyOf(first, second, third)) != 0 ? success : failure;
}

int clearDB(std::uint64_t, const char*) {
    entries.clear();
    return success;
}

int saveDB(std::uint64_t, const char* target) {
    return save(std::string(target) + ".db", writeDatabase);
}

int saveTXT(std::uint64_t, const char* target) {
    return save(std::string(target) + ".txt", writeListing);
}

int loadDB(std::uint64_t, const char* target) {
    std::ifstream file(std::string(target) + ".db", std::ios::binary);
    std::optional<Entries> read = readDatabase(file);
    if (!read)
        return failure;
    // Pointers that getT gave earlier end with the old entries.
    entries = std::move(*read);
    return success;
}
