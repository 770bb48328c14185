#pragma once

#include "standin/host/object.h"
#include "standin/host/shared_library.h"

namespace standin {

/// A module's record of one export.
struct Binding {
    void* host;
    std::int32_t hostInt;
    std::uint32_t padding;
    double hostDouble;
    Word lastResult;
};

static_assert(sizeof(Binding) == 32);

/// Loads the extension libraries for the modules and stands between the two, so that the journal also
/// holds the calls of the exports. An instance's binding k shows as `binding<k>`, and is given k as its
/// hostInt and k + 0.5 as its hostDouble.
class LibraryService {
public:
    explicit LibraryService(Journal& log);

    Object object;
    /// What each binding's lastResult held as its bracket was closed.
    std::vector<Word> results;
    Binding* lastClosed = nullptr;

private:
    /// Init is called once, when a module that names it closes its registrations; Deinit before unloading.
    struct Library {
        explicit Library(const std::filesystem::path& path) : file(path) {}
        ~Library() {
            if (initialised && deinit)
                deinit();
        }

        SharedLibrary file;
        Operation init = nullptr;
        Operation deinit = nullptr;
        bool initialised = false;
    };

    struct Export {
        std::string name;
        Operation address;
        bool open = false;
    };

    void registerExport(const char* libraryName, const char* name, Binding* binding, Role role);
    void registrationDone();
    Export& registered(Binding* binding);
    Export& opened(Binding* binding);

    Journal& journal;
    std::map<std::string, Library> libraries;
    std::map<Binding*, Export> exports;
    std::int32_t nextBinding = 0;
};

} // namespace standin
