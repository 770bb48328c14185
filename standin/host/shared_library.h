#pragma once

#include <filesystem>
#include <string>

namespace standin {

/// Where the build has put the modules and the stand-in libraries.
extern const std::filesystem::path moduleFolder;
extern const std::filesystem::path libraryFolder;

inline std::filesystem::path moduleFile(const std::string& module) {
    return moduleFolder / (module + ".dll");
}

/// A loaded file. A missing file or export is a HostError.
class SharedLibrary {
public:
    explicit SharedLibrary(std::filesystem::path path);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    ~SharedLibrary();

    template <class Signature>
    Signature* find(const char* name) const {
        return reinterpret_cast<Signature*>(address(name));
    }

    /// The system's handle, which on Windows is the address of the loaded image.
    const void* handle() const { return library; }

private:
    void* address(const char* name) const;

    std::filesystem::path file;
    void* library;
};

} // namespace standin
