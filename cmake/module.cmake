# How everything that runs in a module's place is compiled.
add_library(module_options INTERFACE)
target_compile_options(module_options INTERFACE -fno-rtti)
if(WIN32)
    # Optimised whatever the build type, because the pass-throughs only work as tail jumps.
    target_compile_options(module_options INTERFACE -O2)

    # A module needs clean-up during unwinding and nothing else of the C++ runtime, which would make it
    # four times the size and leak its emergency pool at every load. libgcc's personality routine for C
    # runs clean-ups just as well. The price: catch and throw do not link in module code.
    # A clean-up that throws during unwinding replaces the first exception, except in the rare places
    # where the compiler has written a call of std::terminate, which is then abort.
    target_link_options(module_options INTERFACE -nodefaultlibs
        LINKER:-u,__gcc_personality_seh0,--defsym,__gxx_personality_seh0=__gcc_personality_seh0
        LINKER:-u,abort,--defsym,_ZSt9terminatev=abort)
    target_link_libraries(module_options INTERFACE mingw32 gcc gcc_eh mingwex msvcrt)

    # ASLR and DEP on; nothing in the file depends on when or where it was built.
    target_link_options(module_options INTERFACE
        LINKER:--dynamicbase,--high-entropy-va,--nxcompat
        LINKER:--strip-all,--gc-sections,--no-insert-timestamp,--image-base,0x180000000)
endif()

# add_module(<folder> [INTERFACE_VERSION 326]) builds <folder>/<name>.cpp into <name>.dll.
function(add_module folder)
    cmake_parse_arguments(PARSE_ARGV 1 module "" INTERFACE_VERSION "")
    if(NOT module_INTERFACE_VERSION)
        set(module_INTERFACE_VERSION 294)
    endif()
    cmake_path(GET folder FILENAME name)
    set(exports ${PROJECT_SOURCE_DIR}/modules/market/pattern/module_exports)

    add_library(${name} MODULE ${folder}/${name}.cpp)
    target_compile_definitions(${name} PRIVATE TAVRON_INTERFACE_VERSION=${module_INTERFACE_VERSION})
    target_link_libraries(${name} PRIVATE framework module_options)
    if(WIN32)
        target_sources(${name} PRIVATE ${exports}.def)
        install(TARGETS ${name} DESTINATION .)
    else()
        target_link_options(${name} PRIVATE LINKER:--version-script,${exports}.map)
    endif()
    add_dependencies(modules ${name})
endfunction()
