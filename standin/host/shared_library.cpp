/*
 * Loads a library on construction, looks up its exports by name and unloads it on destruction.
 * Four helpers hide the difference between Windows and dlopen systems. Pointers from find() are
 * good only while the SharedLibrary lives.
 */
#include "standin/host/shared_library.h"

#include "standin/host/errors.h"

#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace standin {
namespace {

#ifdef _WIN32
void* load(const std::filesystem::path& file) {
    // With an absolute path, Windows does not search other folders for the file.
    return LoadLibraryW(std::filesystem::absolute(file).c_str());
}
void* lookUp(void* library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}
void unload(void* library) {
    FreeLibrary(static_cast<HMODULE>(library));
}
std::string lastError() {
    return "Windows error " + std::to_string(GetLastError());
}
#else
void* load(const std::filesystem::path& file) {
    // RTLD_NOW makes unresolved functions fail here, not at a later call.
    return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
}
void* lookUp(void* library, const char* name) {
    return dlsym(library, name);
}
void unload(void* library) {
    dlclose(library);
}
std::string lastError() {
    return dlerror();
}
#endif

} // namespace

// As UTF-8, or a folder name outside ASCII is misread on Windows.
const std::filesystem::path moduleFolder = u8"" MODULE_FOLDER;
const std::filesystem::path libraryFolder = u8"" LIBRARY_FOLDER;

SharedLibrary::SharedLibrary(std::filesystem::path path) : file(std::move(path)), library(load(file)) {
    if (!library) {
        // Fetched first, before another system call can replace it.
        const std::string reason = lastError();
        throw HostError("cannot load " + file.filename().string() + ": " + reason);
    }
}

SharedLibrary::~SharedLibrary() {
    // Never null: a constructor that throws leaves no object to destroy.
    unload(library);
}

void* SharedLibrary::address(const char* name) const {
    void* const found = lookUp(library, name);
    if (!found)
        throw HostError(file.filename().string() + " does not export " + name);
    return found;
}

} // namespace standin
