#pragma once

#include "standin/host/image.h"
#include "standin/host/instance.h"
#include "standin/host/library_service.h"
#include "standin/host/source.h"

#include <deque>

namespace standin {

/// What the host knows of the chart that the script runs on.
struct Chart {
    std::string symbol = "OAK2703C1250";
    std::string symbolAlt = "OAK2703C1250";
    double builtin18 = 0.0;
    std::int32_t streamIndex = 0;
};

/// The stand-in for Tavron. It knows a module only by its three exports and by table positions.
/// There is one at a time, since the image's four functions go to the newest.
class Host : Imports {
public:
    /// What every Create is given. Both have bits above the low 32.
    static constexpr Word createContext = 7'000'000'000;
    static constexpr Word createFlags = 0x1'8000'0005;

    Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Loads <module>.dll and creates an instance, which lasts until destroy() or finish().
    Instance& create(const std::string& module);
    /// Creates an instance and makes it ready to be evaluated with these arguments.
    Instance& start(const std::string& module, const std::vector<void*>& arguments);
    /// The same, with a new source for each value.
    Instance& startWith(const std::string& module, Kind kind, const std::vector<Value>& values);
    void destroy(Instance& instance);

    Source& source(const std::string& name, Kind kind, const Value& value);
    /// A source for each value, named p1, p2 and so on.
    std::vector<void*> arguments(Kind kind, const std::vector<Value>& values);

    /// Destroys what is left. A HostError then lists every leak and bad free, if there was one.
    void finish();

    Journal journal;
    Heap heap{journal, "the _QZ_ heap"};
    Heap objects{journal, "the host allocator"};
    LibraryService libraries{journal};
    Object context{journal, "HostContext"};
    Chart chart;
    Word nextCallerContext = 9'000'000'001; ///< Each call gets a new one.
    /// The host's one instance of f_lastbaronchart_s, and its value.
    Object lastBar{journal, "f_lastbaronchart_s"};
    std::uint8_t onLastBar = 0;

private:
    void offerContext();
    void offerServices();
    void offerStreams();
    void offerLastBar();
    Object* createOutput(void* instance, bool givesText);

    void* allocate(std::size_t size) override;
    void free(void* block) override;
    void reportLength() override;
    void reportRange() override;

    Object services{journal, "HostServices"};
    Object allocator{journal, "HostAllocator"};
    Object utility{journal, "HostUtility"};
    Object streamProvider{journal, "DataStreamProvider"};
    std::deque<Object> streams;
    const std::int32_t* streamIndex = &chart.streamIndex;
    std::deque<Source> sources;
    std::deque<Instance> instances;
};

} // namespace standin
