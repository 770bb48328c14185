// The stand-ins: that the host catches what the other tests trust it to, and that the libraries work.
#include "standin/feed/feed.h"
#include "standin/store/store.h"
#include "tests/support.h"

#include <bit>
#include <cmath>
#include <fstream>
#include <sstream>

using namespace standin;
using doctest::Contains;

namespace {

std::string contents(const std::string& name) {
    std::ostringstream text;
    text << std::ifstream(name, std::ios::binary).rdbuf();
    return text.str();
}

/// The store library, and an empty folder for its files.
struct Store {
    Store() {
        std::filesystem::remove_all("saved");
        std::filesystem::create_directory("saved");
        clear(0, "");
    }

    SharedLibrary file{libraryFolder / "orvastore64.dll"};
    decltype(getT)* readText = file.find<decltype(getT)>("getT");
    decltype(getD)* readNumber = file.find<decltype(getD)>("getD");
    decltype(putT)* writeText = file.find<decltype(putT)>("putT");
    decltype(put)* writeNumber = file.find<decltype(put)>("put");
    decltype(clearDB)* clear = file.find<decltype(clearDB)>("clearDB");
    decltype(saveDB)* save = file.find<decltype(saveDB)>("saveDB");
    decltype(saveTXT)* saveText = file.find<decltype(saveTXT)>("saveTXT");
    decltype(loadDB)* load = file.find<decltype(loadDB)>("loadDB");
};

} // namespace

TEST_CASE("the host names what is missing or wrong") {
    TestHost host;
    CHECK_THROWS_WITH_AS(host.create("qf_absent"), Contains("cannot load qf_absent.dll"), HostError);
    CHECK_THROWS_WITH_AS(callSlot(&host.context, 37), "HostContext has no slot 37", HostError);
    CHECK_THROWS_WITH_AS(host.startWith("qf_live_greeks", Kind::constant, {"OAK"}),
                         "qf_live_greeks takes 2 arguments, not 1", HostError);
    CHECK_THROWS_WITH_AS(host.startWith("sf_clear", Kind::constant, {1.0}),
                         "sf_clear takes 0 arguments, not 1", HostError);

    Binding binding{};
    Role role{0, 0};
    const auto bind = [&](const char* library, const char* name) {
        callSlot(&host.libraries.object, 5, static_cast<void*>(nullptr), library, name, &binding, &role, 0);
    };
    CHECK_THROWS_WITH_AS(bind("absent.dll", "Init"), Contains("cannot load absent.dll"), HostError);
    CHECK_THROWS_WITH_AS(bind("orvafeed64.dll", "GetAbsent"), "orvafeed64.dll does not export GetAbsent",
                         HostError);
    bind("orvafeed64.dll", "GetCP");
    CHECK_THROWS_WITH_AS(callSlot(&host.libraries.object, 4, &binding), "no bracket is open on GetCP",
                         HostError);
}

TEST_CASE("the host reports leaks and bad frees") {
    Host host;
    host.heap.allocate(24);
    host.objects.release(&host);
    CHECK_THROWS_WITH_AS(host.finish(),
                         "leak on the _QZ_ heap: 24 bytes; bad free on the host allocator: not a live block",
                         HostError);
}

TEST_CASE("the host calls a library's Init and Deinit, and the feed answers only between them") {
    const SharedLibrary feed(libraryFolder / "orvafeed64.dll");
    auto* const price = feed.find<decltype(get_realtime_price_2)>("get_realtime_price_2");
    CHECK(std::isnan(price(1, "OAK2703", 0)));
    {
        TestHost host;
        host.start("qf_option_side", {});
        CHECK(price(1, "OAK2703", 0) == 1240.5);
        CHECK(std::isnan(price(0, "OAK2703", 0)));
    }
    CHECK(std::isnan(price(1, "OAK2703", 0)));
}

TEST_CASE_FIXTURE(Store, "the store brings back what it saved, bit for bit") {
    const std::string awkward = " \"quoted\\\"\r\n\x1A\xFF";
    const auto oddNaN = std::bit_cast<double>(Word{0xFFF8000000000123});
    writeText(0, "", notANumber, "", awkward.c_str());
    writeText(0, awkward.c_str(), 0.0, "k", "");
    writeNumber(0, "n", 0.1, "", oddNaN);
    REQUIRE(save(0, "saved/a") == 0);
    REQUIRE(saveText(0, "saved/a") == 0);
    CHECK(contents("saved/a.txt").find(R"("n", 0.1)") != std::string::npos);

    clear(0, "");
    writeNumber(0, "later", 0.0, "", 1.0);
    REQUIRE(load(0, "saved/a") == 0);
    CHECK(readText(0, "", notANumber, "") == awkward);
    CHECK(readText(0, awkward.c_str(), 0.0, "k") == std::string());
    CHECK(std::bit_cast<Word>(readNumber(0, "n", 0.1, "")) == std::bit_cast<Word>(oddNaN));
    CHECK(std::isnan(readNumber(0, "later", 0.0, "")));
}

TEST_CASE_FIXTURE(Store, "a failed save or load changes nothing") {
    REQUIRE(save(0, "saved/a") == 0);
    writeText(0, "a", 1.0, "b", "text");
    writeNumber(0, "c", 2.0, "d", 3.0);
    REQUIRE(save(0, "saved/a") == 0);
    const std::string whole = contents("saved/a.db");

    writeNumber(0, "c", 2.0, "d", 4.0);
    std::filesystem::create_directory("saved/a.db.new");
    CHECK(save(0, "saved/a") != 0);
    CHECK(contents("saved/a.db") == whole);

    CHECK(load(0, "saved/missing") != 0);
    std::vector<std::string> broken{"something else 0\n", whole + "more"};
    for (std::size_t length = 0; length < whole.size(); ++length)
        broken.push_back(whole.substr(0, length));
    for (const std::string& bytes : broken) {
        std::ofstream("saved/b.db", std::ios::binary) << bytes;
        CHECK(load(0, "saved/b") != 0);
    }
    CHECK(readNumber(0, "c", 2.0, "d") == 4.0);
    CHECK(load(0, "saved/a") == 0);
    CHECK(readNumber(0, "c", 2.0, "d") == 3.0);
}
