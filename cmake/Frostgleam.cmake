# Project-wide helpers: warnings, sanitizers, tests, fuzzers and embedded data.

set(FG_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)

if(FG_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz build instruments every library of the project for coverage, so
# that libFuzzer sees which branches of the readers an input reached, not
# only those of a target's own driver. Every program that links such a
# library needs the coverage hooks, hence the link option for all.
set(FG_COVERAGE_OPTIONS "")
if(FG_FUZZ)
    set(FG_COVERAGE_OPTIONS -fsanitize=fuzzer-no-link)
    add_link_options(-fsanitize=fuzzer-no-link)
endif()

# fg_library(name SOURCES ... [LIBS ...] [QT])
# A static library of one layer; its headers are included as "folder/File.h"
# from the project root.
function(fg_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${FG_WARNINGS} ${FG_COVERAGE_OPTIONS})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# fg_test(name SOURCES ... [LIBS ...] [LABELS ...] [ENV ...])
# One GoogleTest executable, registered with ctest.
function(fg_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS;ENV" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE ${FG_WARNINGS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS "unit;${ARG_LABELS}"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;FG_SOURCE_DIR=${PROJECT_SOURCE_DIR};${ARG_ENV}")
endfunction()

# fg_fuzzer(name SOURCE file LIBS ... [CORPUS dir])
# A libFuzzer target, built only with FG_FUZZ (clang). ctest runs it briefly
# over its corpus of kept inputs, so every kept crash stays a regression test.
function(fg_fuzzer name)
    cmake_parse_arguments(ARG "" "SOURCE;CORPUS" "LIBS" ${ARGN})
    if(NOT FG_FUZZ)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCE})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}-corpus)
    set(seeds "")
    if(ARG_CORPUS)
        set(seeds ${ARG_CORPUS})
    endif()
    add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
                ${PROJECT_SOURCE_DIR}/scripts/fuzz-briefly $<TARGET_FILE:${name}> ${work} ${seeds})
    set_tests_properties(${name} PROPERTIES LABELS "fuzz" TIMEOUT 120)
endfunction()

# fg_embed(target symbol file)
# Links the bytes of file into target as `extern const std::byte symbol[]`
# with `symbol_size`; the assembler's .incbin keeps large data out of the
# C++ compiler.
function(fg_embed target symbol file)
    set(asm ${CMAKE_CURRENT_BINARY_DIR}/embed_${symbol}.S)
    file(WRITE ${asm}.in
"    .section .rodata.${symbol},\"a\"
    .global ${symbol}
    .global ${symbol}_size
    .balign 16
${symbol}:
    .incbin \"@FILE@\"
${symbol}_end:
    .balign 8
${symbol}_size:
    .quad ${symbol}_end - ${symbol}
    .section .note.GNU-stack,\"\",@progbits
")
    set(FILE ${file})
    configure_file(${asm}.in ${asm} @ONLY)
    set_source_files_properties(${asm} PROPERTIES OBJECT_DEPENDS ${file})
    target_sources(${target} PRIVATE ${asm})
endfunction()

# fg_asset_target(target FILES ...)
# The target that builds a screen's asset files. A screen description that
# depends on it is compiled again whenever one of those files changes: a
# target alone only orders the builds.
function(fg_asset_target target)
    cmake_parse_arguments(ARG "" "" "FILES" ${ARGN})
    add_custom_target(${target} ALL DEPENDS ${ARG_FILES})
    set_property(TARGET ${target} PROPERTY FG_ASSET_FILES ${ARG_FILES})
endfunction()

# fg_screen_library(target SCREEN name SOURCE json SOURCES ... [DEPENDS ...])
# A screen's library: its description compiled from the JSON source and
# linked in as the symbol fg_<screen>_description, with the screen's code.
function(fg_screen_library target)
    cmake_parse_arguments(ARG "" "SCREEN;SOURCE" "SOURCES;DEPENDS;LIBS" ${ARGN})
    string(TOLOWER ${ARG_SCREEN} lower)
    set(stored ${CMAKE_CURRENT_BINARY_DIR}/${ARG_SCREEN}.fgsd)
    set(depends "")
    foreach(dependency IN LISTS ARG_DEPENDS)
        if(TARGET ${dependency})
            list(APPEND depends ${dependency} "$<TARGET_PROPERTY:${dependency},FG_ASSET_FILES>")
        endif()
    endforeach()
    fg_describe_screen(OUTPUT ${stored} SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_SOURCE} DEPENDS ${depends})
    fg_library(${target} SOURCES ${ARG_SOURCES} LIBS fg_screens_common ${ARG_LIBS})
    fg_embed(${target} fg_${lower}_description ${stored})
endfunction()
