# Every bound a test has on the clock is scaled by YAVO_TEST_TIMEOUT_SCALE:
# an instrumented build runs its programs several times slower, and its
# tests must fail for a fault, not for the sanitizer's own cost.
set(YAVO_TEST_TIMEOUT_SCALE 1 CACHE STRING "Factor for every test's time-out")

# yavo_test_timeout(SECONDS test...)
function(yavo_test_timeout seconds)
    math(EXPR scaled "${seconds} * ${YAVO_TEST_TIMEOUT_SCALE}")
    set_tests_properties(${ARGN} PROPERTIES TIMEOUT ${scaled})
endfunction()

# yavo_add_test(NAME SOURCES file... [LIBS target...])
#
# One QtTest program, registered with CTest. Every test runs headless and
# inside a throw-away home folder, so nothing reaches the real ~/.config or
# ~/.local even before the program's own sandbox (tests/support) is set up,
# and the input method never reaches the user's IBus daemon.
function(yavo_add_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE yavo_testsupport Qt5::Test ${T_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    set(home "${CMAKE_BINARY_DIR}/test-home/${name}")
    yavo_test_timeout(300 ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_CONFIG_HOME=${home}/.config;XDG_DATA_HOME=${home}/.local/share;XDG_CACHE_HOME=${home}/.cache;IBUS_ADDRESS=")
endfunction()

# yavo_add_public_only_run(NAME...)
#
# Runs each test once more as on a Qt release whose private classes the
# suite was not checked against (YAVO_QT_PUBLIC_ONLY), so that the ways
# through Qt's public API keep working.
function(yavo_add_public_only_run)
    foreach(name ${ARGN})
        add_test(NAME ${name}_qtpublic COMMAND ${name})
        get_test_property(${name} ENVIRONMENT environment)
        get_test_property(${name} TIMEOUT timeout)
        set_tests_properties(${name}_qtpublic PROPERTIES
            TIMEOUT ${timeout}
            ENVIRONMENT "${environment};YAVO_QT_PUBLIC_ONLY=1")
    endforeach()
endfunction()
