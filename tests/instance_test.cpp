// An instance from Create to Destroy: its tables, its fields and its environment.
#include "tests/catalogue.h"

using namespace standin;

namespace {

// Offsets in the environment.
constexpr int ownedObjects = 64;
constexpr int refreshedFlag = 192;
constexpr int accessors = 200;

/// Gives a list of the instance these elements, as only the host could.
void fill(Host& host, List& list, const std::vector<void*>& elements) {
    list.begin = static_cast<void**>(host.heap.allocate(elements.size() * sizeof(void*)));
    list.end = list.capacityEnd = std::ranges::copy(elements, list.begin).out;
}

} // namespace

TEST_CASE("a new instance has its fields in order and leaves the host's words untouched") {
    TestHost host;
    Instance& instance = host.create("qf_hot_month");
    void* const object = instance.address;
    void* const environment = instance.environment();

    CHECK(instance.valueSource() == at(object, 16));
    CHECK(environment == at(object, 40));
    CHECK(field<void*>(environment, 8) == &host.context);
    CHECK(field<Word>(environment, 16) == 0x8000'0005);
    CHECK(field<std::uint8_t>(environment, 24) == 0);
    CHECK(field<Word>(environment, 32) == 0x3D83880000000000);
    CHECK(field<void*>(environment, 48) == &host.context);
    CHECK(field<std::uint8_t>(environment, refreshedFlag) == 1);
    for (int i = 0; i < 28; ++i) {
        void* const accessor = at(environment, accessors + i * 32);
        CHECK(field<List>(environment, 128).begin[i] == accessor);
        CHECK(field<void*>(accessor, 16) == nullptr);
        CHECK(field<void*>(accessor, 24) == at(environment, refreshedFlag));
    }

    CHECK(instance.call<void*>(5) == at(object, 1168));
    CHECK(instance.call<void*>(6) == at(object, 1176));
    CHECK(instance.call<void*>(3) == at(object, 1184));
    CHECK(instance.call<void*>(4) == at(object, 1192));
    CHECK(field<std::int32_t>(object, 1168) == 0);
    for (const int zeroed : {1152, 1160, 1176, 1184, 1192, 1216})
        CHECK(field<Word>(object, zeroed) == 0);

    // The reserved word, and the leading words of the lists, the first ring entry and the cached text.
    for (const int offset : {8, 104, 136, 168, 200, 1224, 1760})
        CHECK(field<Word>(object, offset) == untouched);
    for (const int offset : {1624, 1656, 1688}) {
        const auto& binding = field<Binding>(object, offset);
        CHECK((!binding.host && binding.hostInt == 0 && binding.hostDouble == 0.0));
        CHECK(binding.padding == static_cast<std::uint32_t>(untouched));
        CHECK(binding.lastResult == untouched);
    }
}

TEST_CASE("the tables answer by position without calling the host") {
    for (const auto& [module, streams] : {std::pair{"qf_hot_month", 28}, {"qf_live_greeks_v2", 38}}) {
        TestHost host;
        Instance& instance = host.create(module);
        host.journal.take();

        for (const std::size_t hook : {0U, 1U, 2U, 14U, 15U})
            CHECK(instance.call<Word>(hook) == 0);
        CHECK(instance.call<std::int32_t>(23) == 1);

        void* const source = instance.valueSource();
        double offset = 4.5;
        CHECK(callSlot<void*>(source, 1, true) == source);
        CHECK(callSlot<void*>(source, 2, &offset) == source);
        CHECK(offset == 4.5);
        field<Word>(source, 16) += 77;
        CHECK(callSlot<Word>(source, 3) == 77);
        CHECK(callSlot<Word>(source, 4) + callSlot<Word>(source, 5) == 0);

        void* const traits = at(source, 8);
        CHECK(callSlot<std::int32_t>(traits, 1) == 1);
        CHECK(callSlot<Word>(traits, 2) == 0);
        callSlot(traits, 3, 1);

        void* const environment = instance.environment();
        void* const info = at(environment, accessors + streams * 32);
        CHECK(field<void*>(info, 8) == info);
        CHECK(callSlot<void*>(environment, 3) == at(environment, refreshedFlag));
        CHECK(callSlot<void*>(environment, 4) == &host.context);
        CHECK(*callSlot<const double*>(environment, 5) == epsilon);
        CHECK(callSlot<void*>(environment, 6) == &host.context);
        CHECK(callSlot<void*>(info, 0) == at(environment, 32));
        CHECK(callSlot<void*>(info, 1) == &host.context);

        CHECK(host.journal.take().empty());
    }
}

TEST_CASE("the traits of a source are null until the host stores that source") {
    TestHost host;
    Instance& instance = host.create("qf_live_greeks");
    for (const auto& [store, traits] : {std::pair{4U, 17U}, {3U, 18U}, {7U, 16U}}) {
        Source& source = host.source("s", Kind::variable, 0.0);
        CHECK(instance.call<void*>(traits, 1U) == nullptr);
        *instance.call<void**>(store, 1U) = &source;
        CHECK(instance.call<void*>(traits, 1U) == &source.traits);
    }
}

TEST_CASE("positions 10, 12 and 22 go to the output holder") {
    TestHost host;
    Instance& instance = host.create("sf_clear");
    instance.output.offer<3>("outputControl", [](Word, Word, Word) { return ~Word{3}; });
    instance.output.offer<4>("outputSwitch", [](std::uint8_t, Word, Word) { return ~Word{4}; });
    instance.output.offer<6>("trait", [](Word, Word, Word) { return ~Word{6}; });
    const Word wide = 5'000'000'000;

    const Calls calls = host.during([&] {
        CHECK(instance.call<Word>(10, wide, Word{2}, Word{3}) == ~Word{3});
        CHECK(instance.call<Word>(12, Word{0x7701}, wide, Word{3}) == ~Word{4});
        CHECK(instance.call<Word>(12, Word{0x7700}, Word{2}, wide) == ~Word{4});
        CHECK(instance.call<Word>(22, Word{1}, Word{2}, wide) == ~Word{6});
        CHECK(callSlot<Word>(at(instance.valueSource(), 8), 0, wide, Word{2}, Word{3}) == ~Word{6});
    });
    CHECK(calls == Calls{"outputControl(5000000000, 2, 3)", "outputSwitch(1, 5000000000, 3)",
                         "outputSwitch(0, 2, 5000000000)", "trait(1, 2, 5000000000)",
                         "trait(5000000000, 2, 3)"});
}

TEST_CASE("a refresh sets the flag and walks the streams, the parameters and the other inputs") {
    TestHost host;
    Instance& instance = host.startWith("sf_restore", Kind::variable, {"target"});
    void* const environment = instance.environment();
    void* const firstAccessor = at(environment, accessors);
    Object other(host.journal, "other input");
    other.offer<0>("other.refresh", [](bool) {});
    callSlot(environment, 2, &other);

    field<std::uint8_t>(environment, refreshedFlag) = 0;
    const Calls calls = host.during([&] { instance.refresh(); });
    CHECK(Calls(calls.end() - 5, calls.end()) == Calls{"stream27.currentValue(0)", "p1.self(1)",
                                                       "p1.valueKind()", "p1.valueKind()",
                                                       "other.refresh(1)"});
    CHECK(field<std::uint8_t>(environment, refreshedFlag) == 1);
    CHECK(field<void*>(firstAccessor, 16) != nullptr);
    CHECK(callSlot<void*>(firstAccessor, 0, true) == field<void*>(firstAccessor, 16));

    CHECK(host.during([&] { instance.refresh(false); }) ==
          Calls{"setParameterList(block8, 1)", "p1.self(0)", "other.refresh(0)"});
    CHECK(field<void*>(firstAccessor, 16) == nullptr);

    SUBCASE("an input appended meanwhile waits for the next pass") {
        other.offer<0>("other.refresh", [&](bool) { callSlot(environment, 2, &other); });
        CHECK(only("other", host.during([&] { instance.refresh(); })).size() == 1);
        CHECK(only("other", host.during([&] { instance.refresh(); })).size() == 2);
    }
    SUBCASE("a list that shrinks meanwhile is reported") {
        callSlot(environment, 2, &other);
        other.offer<0>("other.refresh", [&](bool) { --field<List>(environment, 160).end; });
        CHECK_THROWS_AS(instance.refresh(), RangeError);
    }
}

TEST_CASE("Destroy frees the parameters and the ring last to first, then the lists, then the object") {
    TestHost host;
    const auto text = [](std::size_t length) { return Value(std::string(length, 'x')); };
    Instance& instance = host.startWith("sf_write_text", Kind::constant, {text(47), 0.0, text(63), text(79)});
    for (const std::size_t length : {95U, 0U, 111U}) {
        instance.cell.set(text(length));
        instance.evaluate();
    }
    callSlot(instance.environment(), 2, &host.lastBar);

    CHECK(host.during([&] { host.destroy(instance); }) ==
          Calls{"_QZ_free(block80)", "_QZ_free(block64)", "_QZ_free(block48)", "_QZ_free(block112)",
                "_QZ_free(block96)", "_QZ_free(block8)", "_QZ_free(block224)", "_QZ_free(block32)",
                "services()", "allocator()", "release(instance)"});
    CHECK(host.during([&] { host.destroy(instance); }) ==
          Calls{"services()", "allocator()", "release(null)"});
}

TEST_CASE("owned objects are destroyed and released after the lists") {
    TestHost host;
    Instance& instance = host.create("sf_clear");
    Object prototype(host.journal, "owned object");
    const auto makeOwned = [&] { return std::memcpy(host.objects.allocate(8), &prototype, 8); };
    void* const first = makeOwned();
    void* const last = makeOwned();
    fill(host, field<List>(instance.environment(), ownedObjects), {first, nullptr, last});
    const auto release = [](const std::string& block) {
        return Calls{"services()", "allocator()", "release(" + block + ")"};
    };
    prototype.offer<0>("destructor", [] {});
    host.journal.take();

    SUBCASE("all of them, and null is only released") {
        host.destroy(instance);
        CHECK(host.journal.take() == Calls{"_QZ_free(block224)", "destructor()"} + release("block8") +
                                         release("null") + Calls{"destructor()"} + release("block8") +
                                         Calls{"_QZ_free(block24)"} + release("instance"));
    }
    SUBCASE("when one throws, only the buffer is still freed") {
        host.journal.failAfter(1);
        CHECK_THROWS_AS(host.destroy(instance), InjectedFault);
        CHECK(host.journal.take() == Calls{"_QZ_free(block224)", "destructor()", "_QZ_free(block24)"});
        host.objects.release(first);
        host.objects.release(last);
    }
    SUBCASE("when one takes the buffer away, the walk stops") {
        auto& list = field<List>(instance.environment(), ownedObjects);
        prototype.offer<0>("destructor", [&] { host.heap.release(std::exchange(list.begin, nullptr)); });
        host.destroy(instance);
        CHECK(host.journal.take() ==
              Calls{"_QZ_free(block224)", "destructor()"} + release("block8") + release("instance"));
        host.objects.release(last);
    }
}
