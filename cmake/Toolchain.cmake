# Compiler and linker settings that every target shares.

option(IVEL_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
    # Designated initialisers that leave members at their defaults are the house style for options.
    -Wno-missing-field-initializers
    # GCC 12 reports overlaps inside std::string's own operator+ that cannot happen.
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

find_program(IVEL_CCACHE ccache)
if(IVEL_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${IVEL_CCACHE})
endif()

find_program(IVEL_MOLD mold)
if(IVEL_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The baker runs as a step of the build, so it is left out: only what ships or is tested gets the sanitizers.
function(ivel_sanitize target)
    if(IVEL_SANITIZE)
        set(flags -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
        # Instrumented, <regex> sets off this warning of GCC 12; the other builds keep it.
        target_compile_options(${target} PRIVATE ${flags} -Wno-maybe-uninitialized)
        target_compile_definitions(${target} PRIVATE _GLIBCXX_ASSERTIONS)
        target_link_options(${target} PUBLIC ${flags})
    endif()
endfunction()
