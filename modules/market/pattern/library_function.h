#pragma once

#include "framework/function_object.h"
#include "modules/market/pattern/export_binding.h"

#include <cstring>
#include <initializer_list>

namespace tavron {

/// A script function that gets its answer from the extension library named Library.
template <class T, const char* Library>
class LibraryFunction : public FunctionObject<T> {
public:
    using FunctionObject<T>::FunctionObject;

    void prepare() override {}

protected:
    struct DataExport {
        ExportBinding& binding;
        const char* name;
    };

    /// All of bindLibrary(). "Init" and "Deinit" are only registered: calling them is the host's affair.
    void bindExports(std::initializer_list<DataExport> exports) {
        initBinding.bind(this->hostLink, this, Library, "Init", initRole);
        deinitBinding.bind(this->hostLink, this, Library, "Deinit", deinitRole);
        for (const DataExport& data : exports)
            data.binding.bind(this->hostLink, this, Library, data.name, dataRole);
        this->hostLink->libraryService()->registrationDone(this);
    }

    /// A null text leaves the previous result; the cell is fetched either way.
    void writeText(const char* text) {
        HostString& result = this->resultCell();
        if (text)
            result.assign(text, std::strlen(text));
    }

private:
    ExportBinding initBinding;
    ExportBinding deinitBinding;
};

} // namespace tavron
