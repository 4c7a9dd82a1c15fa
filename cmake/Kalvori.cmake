# Helpers shared by every directory of the project.

# The warnings of every target (libraries, programs, tests and tools). CI
# builds with CMAKE_COMPILE_WARNING_AS_ERROR=ON (scripts/test.sh), so that a
# warning fails it.
set(KV_WARNINGS -Wall -Wextra -Wpedantic)

# gold links the hundred and more test programs in half the time of ld (with
# g++: clang's sanitizer runtime makes it warn on every fuzz target).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    include(CheckLinkerFlag)
    check_linker_flag(CXX "-fuse-ld=gold" KV_HAVE_GOLD)
    if(KV_HAVE_GOLD)
        add_link_options(-fuse-ld=gold)
    endif()
endif()

# kv_library(NAME DIR [DEPS ...]): a static library of every .cpp in DIR
# (tests excluded), with DIR's parent on the include path.
function(kv_library name dir)
    file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${srcs})
    # The sources are compiled a few at a time as one unit, so that the Qt
    # headers they share are parsed once per batch rather than once per file.
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    target_compile_options(${name} PRIVATE ${KV_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# kv_tests(DIR LIBS...): one QtTest executable per DIR/test_*.cpp, each
# registered with CTest to run headless.
function(kv_tests dir)
    file(GLOB tests CONFIGURE_DEPENDS ${dir}/test_*.cpp)
    file(GLOB support CONFIGURE_DEPENDS ${dir}/support_*.cpp ${dir}/support_*.h)
    foreach(src IN LISTS tests)
        get_filename_component(base ${src} NAME_WE)
        file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
        string(REPLACE "/" "_" prefix ${rel})
        set(target ${prefix}_${base})
        add_executable(${target} ${src} ${support})
        target_compile_options(${target} PRIVATE ${KV_WARNINGS})
        target_link_libraries(${target} PRIVATE ${ARGN} Qt6::Test)
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;LC_ALL=C.UTF-8"
            TIMEOUT 300)
    endforeach()
endfunction()

# kv_x11_test(TARGET [WINDOW_MANAGER]): runs a test program on a virtual X
# display (Xvfb) with Qt's X11 platform, where the clipboard and the
# selection are real ones; a test of kv_tests runs there a second time. With
# WINDOW_MANAGER, openbox frames its windows as on a desktop.
function(kv_x11_test target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WINDOW_MANAGER" "" "")
    set(session sh ${CMAKE_SOURCE_DIR}/common/testing/x11-session.sh)
    if(arg_WINDOW_MANAGER)
        list(APPEND session --window-manager ${CMAKE_SOURCE_DIR}/common/testing/openbox-rc.xml)
    endif()
    add_test(NAME ${target}_x11 COMMAND ${session} $<TARGET_FILE:${target}>)
    set_tests_properties(${target}_x11 PROPERTIES
        ENVIRONMENT "SDL_AUDIODRIVER=dummy;LC_ALL=C.UTF-8" TIMEOUT 300)
endfunction()

# kv_orca_test(SOURCE LIBS...): a test program that runs under the screen
# reader Orca (common/testing/orca-session.sh) and reads what it says. Such
# tests run one at a time, and carry the label "orca".
function(kv_orca_test src)
    get_filename_component(base ${src} NAME_WE)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" prefix ${rel})
    set(target ${prefix}_tests_${base})
    add_executable(${target} ${src})
    target_compile_options(${target} PRIVATE ${KV_WARNINGS})
    target_link_libraries(${target} PRIVATE ${ARGN} kvtesting Qt6::Test)
    add_test(NAME ${target} COMMAND sh ${CMAKE_SOURCE_DIR}/common/testing/orca-session.sh $<TARGET_FILE:${target}>)
    set_tests_properties(${target} PROPERTIES
        ENVIRONMENT "SDL_AUDIODRIVER=dummy;LC_ALL=C.UTF-8" TIMEOUT 120
        RESOURCE_LOCK orca LABELS orca)
endfunction()

# kv_program(N): kalvoriN as a library of its windows plus a thin main.cpp,
# with its Recursos folder copied beside the executable.
function(kv_program n)
    set(dir ${CMAKE_SOURCE_DIR}/kalvori${n})
    kv_library(kalvori${n}lib ${dir} ${ARGN})
    add_executable(kalvori${n} ${dir}/main.cpp)
    target_compile_options(kalvori${n} PRIVATE ${KV_WARNINGS})
    target_link_libraries(kalvori${n} PRIVATE kalvori${n}lib)
    set_target_properties(kalvori${n} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/kalvori${n})
    if(EXISTS ${dir}/Recursos)
        add_custom_command(TARGET kalvori${n} POST_BUILD
            COMMAND ${CMAKE_COMMAND} -E copy_directory ${dir}/Recursos ${CMAKE_BINARY_DIR}/bin/kalvori${n}/Recursos)
    endif()
    if(EXISTS ${dir}/tests)
        kv_tests(${dir}/tests kalvori${n}lib kvtesting)
    endif()
endfunction()
