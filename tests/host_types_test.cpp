// HostString and HostVector, read through the host's own view of their layout.
#include "framework/host_string.h"
#include "framework/host_vector.h"
#include "tests/support.h"

using namespace standin;
using tavron::HostString;

namespace {

Cell view(const HostString& text) {
    Cell cell;
    std::memcpy(static_cast<void*>(&cell), &text, sizeof cell);
    return cell;
}

void assign(HostString& text, const std::string& characters) {
    text.assign(characters.data(), characters.size());
}

} // namespace

TEST_CASE("a text grows by the host's rule and never shrinks") {
    struct Step {
        std::size_t length;
        std::size_t capacity;
        Calls calls;
    };
    const std::vector<Step> histories[] = {
        {{15, 15, {}},
         {16, 31, {"_QZ_malloc(32)"}},
         {31, 31, {}},
         {32, 47, {"_QZ_malloc(48)", "_QZ_free(block32)"}},
         {48, 70, {"_QZ_malloc(71)", "_QZ_free(block48)"}},
         {71, 105, {"_QZ_malloc(106)", "_QZ_free(block71)"}},
         {106, 157, {"_QZ_malloc(158)", "_QZ_free(block106)"}}},
        {{40, 47, {"_QZ_malloc(48)"}},
         {0, 47, {}},
         {3, 47, {}},
         {200, 207, {"_QZ_malloc(208)", "_QZ_free(block48)"}}},
    };
    for (const auto& history : histories) {
        TestHost host;
        HostString text;
        for (const Step& step : history) {
            CAPTURE(step.length);
            const std::string characters(step.length, static_cast<char>('a' + step.length % 26));
            CHECK(host.during([&] { assign(text, characters); }) == step.calls);
            CHECK(view(text).capacity == step.capacity);
            CHECK(view(text).size == step.length);
            CHECK(view(text).data() == characters);
        }
        CHECK(host.during([&] { text.clear(); }).size() == 1);
        CHECK(view(text).capacity == 15);
        CHECK(text.data() == std::string());
        CHECK(host.during([&] { text.clear(); }).empty());
    }
}

TEST_CASE("a text can be assigned from its own characters") {
    const struct {
        std::size_t offset, length;
        std::string expected;
    } cases[] = {{2, 3, "cde"}, {2, 4, "cdef"}, {0, 2, "ab"}, {2, 100, "cdef"}, {6, 0, ""}};
    TestHost host;
    for (const auto& slice : cases) {
        HostString text;
        assign(text, "abcdef");
        text.assign(text);
        text.assign(text.data() + slice.offset, slice.length);
        CHECK(text.data() == slice.expected);
        CHECK(view(text).size == slice.expected.size());
    }
    CHECK(host.journal.take().empty());
}

TEST_CASE("a text that cannot grow stays as it was") {
    TestHost host;
    HostString text;
    const std::string kept(20, 'k');
    assign(text, kept);

    // The length is all that is looked at.
    HostString tooLong;
    field<std::size_t>(&tooLong, 24) = 184467440737095516;
    CHECK_THROWS_AS(text.assign(tooLong), LengthError);

    for (const std::size_t callsBefore : {0U, 1U}) {
        host.journal.failAfter(callsBefore);
        CHECK_THROWS_AS(assign(text, std::string(100, 'x')), InjectedFault);
        CHECK(text.data() == kept);
    }
}

TEST_CASE("a list grows by half, keeps its elements and reports an index out of range") {
    TestHost host;
    int elements[29];
    tavron::HostVector<int> list;
    CHECK_THROWS_AS(list.at(0), RangeError);

    std::vector<std::size_t> capacities;
    for (int& element : elements) {
        if (!host.during([&] { list.pushBack(&element); }).empty())
            capacities.push_back(list.capacity());
    }
    CHECK(capacities == std::vector<std::size_t>{1, 2, 3, 4, 6, 9, 13, 19, 28, 42});
    for (std::size_t i = 0; i < std::size(elements); ++i)
        CHECK(list.at(i) == &elements[i]);
    CHECK_THROWS_AS(list.at(29), RangeError);
}
