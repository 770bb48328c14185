// The files in dist/ themselves. Windows only.
#include "tests/catalogue.h"

#include <algorithm>
#include <malloc.h>
#include <windows.h>

using namespace standin;

namespace {

using Names = std::vector<std::string>;

Names sorted(Names names) {
    std::ranges::sort(names);
    return names;
}

/// A DLL as the loader has mapped it.
class Image {
public:
    explicit Image(const std::filesystem::path& path) : file(path) {}

    const IMAGE_OPTIONAL_HEADER64& header() const {
        return get<IMAGE_NT_HEADERS64>(get<IMAGE_DOS_HEADER>(0)->e_lfanew)->OptionalHeader;
    }

    /// By ordinal, from 1. An export without a name has an empty one.
    Names exports() const {
        const auto* const table = directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
        Names names(table->Base - 1 + table->NumberOfFunctions);
        for (DWORD i = 0; i < table->NumberOfNames; ++i)
            names.at(table->Base - 1 + get<WORD>(table->AddressOfNameOrdinals)[i]) =
                get<char>(get<DWORD>(table->AddressOfNames)[i]);
        return names;
    }

    std::map<std::string, Names> imports() const {
        std::map<std::string, Names> found;
        for (auto* from = directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT); from->Name;
             ++from) {
            for (auto* entry = get<ULONGLONG>(from->OriginalFirstThunk); *entry; ++entry) {
                REQUIRE_FALSE(IMAGE_SNAP_BY_ORDINAL64(*entry));
                found[get<char>(from->Name)].emplace_back(
                    get<char>(*entry + offsetof(IMAGE_IMPORT_BY_NAME, Name)));
            }
        }
        return found;
    }

private:
    template <class T>
    const T* get(std::size_t offset) const {
        return &field<T>(file.handle(), static_cast<std::ptrdiff_t>(offset));
    }
    template <class T>
    const T* directory(int index) const {
        return get<T>(header().DataDirectory[index].VirtualAddress);
    }

    SharedLibrary file;
};

std::size_t runtimeHeapInUse() {
    std::size_t bytes = 0;
    for (_HEAPINFO entry{}; _heapwalk(&entry) == _HEAPOK;)
        if (entry._useflag == _USEDENTRY)
            bytes += entry._size;
    return bytes;
}

} // namespace

TEST_CASE("the modules of the catalogue are shipped, and nothing else") {
    Names expected;
    for (const ModuleCase& module : catalogue)
        expected.push_back(module.name + ".dll");
    Names shipped;
    for (const auto& entry : std::filesystem::directory_iterator(moduleFolder))
        shipped.push_back(entry.path().filename().string());
    CHECK(sorted(shipped) == sorted(expected));
}

TEST_CASE("each file is small, hardened, and exports and imports only what it must") {
    for (const ModuleCase& module : catalogue) {
        CAPTURE(module.name);
        const auto path = moduleFile(module.name);
        const Image image(path);
        CHECK(std::filesystem::file_size(path) <= 40 * std::size_t{1024});
        CHECK(image.header().Magic == IMAGE_NT_OPTIONAL_HDR64_MAGIC);
        CHECK((image.header().DllCharacteristics & IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE) != 0);
        CHECK((image.header().DllCharacteristics & IMAGE_DLLCHARACTERISTICS_NX_COMPAT) != 0);
        CHECK(image.exports() == Names{"Destroy", "Version", "Create"});

        Names fromHost{"_QZ_malloc", "_QZ_free", "_QZ_Xran"};
        if (module.name != "qf_exercise_price" && module.name != "sf_clear")
            fromHost.emplace_back("_QZ_Xlen");
        auto imports = image.imports();
        CHECK(sorted(imports[HOST_IMAGE]) == sorted(fromHost));
        for (const char* allowed : {HOST_IMAGE, "KERNEL32.dll", "msvcrt.dll"})
            imports.erase(allowed);
        for (const auto& unwanted : imports)
            FAIL_CHECK("imports from " << unwanted.first);
    }
}

TEST_CASE("loading and unloading a module leaves nothing on the C runtime's heap") {
    const auto leftBy = [](const std::filesystem::path& path) {
        const std::size_t before = runtimeHeapInUse();
        { const SharedLibrary loaded(path); }
        const std::size_t after = runtimeHeapInUse();
        REQUIRE(GetModuleHandleW(path.filename().c_str()) == nullptr);
        return after - before;
    };
    // The measure works: a library with the usual C++ runtime does leave something.
    CHECK(leftBy(libraryFolder / "orvastore64.dll") > 0);
    for (const ModuleCase& module : catalogue) {
        CAPTURE(module.name);
        CHECK(leftBy(moduleFile(module.name)) == 0);
    }
}

TEST_CASE("floating-point and stack arguments, and a floating-point result, cross the pass-throughs") {
    for (const ModuleCase& module : catalogue) {
        CAPTURE(module.name);
        TestHost host;
        Instance& instance = host.startWith(module.name, Kind::variable, module.arguments);
        const auto wide = [](double, double, double, Word, double) { return 0.125; };
        const auto passes = [&](void* object, std::size_t slot, auto first) {
            return host.during(
                [&] { CHECK(callSlot<double>(object, slot, first, 2.5, 3.5, Word{4}, 5.5) == 0.125); });
        };
        instance.output.offer<3>("outputControl", wide);
        instance.output.offer<4>("outputSwitch", [](bool, double, double, Word, double) { return 0.125; });
        instance.output.offer<6>("trait", wide);
        CHECK(passes(instance.address, 10, 1.5) == Calls{"outputControl(1.5, 2.5, 3.5, 4, 5.5)"});
        CHECK(passes(instance.address, 12, true) == Calls{"outputSwitch(1, 2.5, 3.5, 4, 5.5)"});
        CHECK(passes(instance.address, 22, 1.5) == Calls{"trait(1.5, 2.5, 3.5, 4, 5.5)"});
        CHECK(passes(at(instance.valueSource(), 8), 0, 1.5) == Calls{"trait(1.5, 2.5, 3.5, 4, 5.5)"});

        for (void* const parameter : instance.parameters) {
            Object& source = field<Source*>(parameter, 8)->object;
            source.offer<4>("hookA", wide);
            source.offer<5>("hookB", wide);
            CHECK(passes(parameter, 3, 1.5) == Calls{"hookA(1.5, 2.5, 3.5, 4, 5.5)"});
            CHECK(passes(parameter, 4, 1.5) == Calls{"hookB(1.5, 2.5, 3.5, 4, 5.5)"});
        }
    }
}
