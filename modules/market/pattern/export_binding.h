#pragma once

#include "framework/host_api.h"
#include "framework/host_string.h"

#include <cstddef>
#include <cstring>

namespace tavron {

/// Tells the host what a registered export is for.
struct ExportRole {
    Word first;
    Word second;
};

inline constexpr ExportRole initRole{1, 0};
inline constexpr ExportRole deinitRole{0, 2};
inline constexpr ExportRole dataRole{0, 0};

/// One export of an extension library. The host shares this record from its registration on.
class ExportBinding {
public:
    ExportBinding() {
        static_assert(offsetof(ExportBinding, hostInt) == 8 && offsetof(ExportBinding, hostDouble) == 16 &&
                      offsetof(ExportBinding, lastResult) == 24 && sizeof(ExportBinding) == 32);
    }
    ExportBinding(const ExportBinding&) = delete;
    ExportBinding& operator=(const ExportBinding&) = delete;

    void bind(HostContext* context, ModuleEnvironment* environment, const char* library, const char* name,
              ExportRole role) {
        host = context;
        host->libraryService()->registerExport(environment, library, name, this, &role, 0);
    }

    /// Calls the export, whose signature is Export, inside the host's bracket.
    /// Pass a parameter's text as the HostString it was read as: its characters are located only here,
    /// when no further read can move them.
    template <class Export, class... Arguments>
    auto call(const Arguments&... arguments) {
        const ExportCallScope scope(*this);
        Export* const function = host->libraryService()->exportAddress<Export>(this);
        const auto result = function(plain(arguments)...);
        static_assert(sizeof result <= sizeof lastResult);
        std::memcpy(lastResult, &result, sizeof result);
        return result;
    }

private:
    /// Once opened, the bracket is closed, also by an exception on its way to the host.
    class ExportCallScope {
    public:
        explicit ExportCallScope(ExportBinding& called) : binding(&called) {
            LibraryService* const service = binding->host->libraryService();
            service->enterExport(binding, binding->hostDouble, binding->hostInt);
        }
        ExportCallScope(const ExportCallScope&) = delete;
        ExportCallScope& operator=(const ExportCallScope&) = delete;
        ~ExportCallScope() noexcept(false) { binding->host->libraryService()->leaveExport(binding); }

    private:
        ExportBinding* binding;
    };

    static const char* plain(const HostString& text) { return text.data(); }
    template <class Argument>
    static const Argument& plain(const Argument& argument) {
        return argument;
    }

    HostContext* host = nullptr;
    std::int32_t hostInt = 0; ///< The host writes this and hostDouble, and is handed them back.
    double hostDouble = 0.0;
    std::byte lastResult[8]; ///< For the host. Unset until a call; a 32-bit result fills only half.
};

} // namespace tavron
