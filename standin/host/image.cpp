/*
 * Sends the four exported C functions to one registered object; serveImports() must come first, as
 * the pointer starts null.
 */
#include "standin/host/image.h"

namespace {
standin::Imports* server = nullptr;
}

void standin::serveImports(Imports& imports) {
    server = &imports;
}

extern "C" {

void* _QZ_malloc(std::size_t size) {
    return server->allocate(size);
}

void _QZ_free(void* block) {
    server->free(block);
}

void _QZ_Xlen() {
    server->reportLength();
}

void _QZ_Xran() {
    server->reportRange();
}
}
