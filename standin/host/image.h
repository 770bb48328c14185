// The host image: the file that modules import the _QZ_ functions from. It only forwards them to the
// program that plays the host.
#pragma once

#include <cstddef>

namespace standin {

class Imports {
public:
    virtual void* allocate(std::size_t size) = 0;
    virtual void free(void* block) = 0;
    /// Both must throw.
    virtual void reportLength() = 0;
    virtual void reportRange() = 0;

protected:
    ~Imports() = default;
};

/// From now on the four functions go to this object, which must outlast the calls.
void serveImports(Imports& imports);

} // namespace standin
