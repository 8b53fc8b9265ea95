# Running the Windows build's programs under wine, which the toolchain file puts before each
# (CMAKE_CROSSCOMPILING_EMULATOR): in a wine prefix of this build's own, with the persistent
# wine server that the fixture "wine" starts before the tests that need it and stops after.
#
# The tests' programs start through wine_launcher.py, which makes a start once more where wine
# ended the program as it started (status 1, no output, within a second) and says so; every
# other failure fails. RUMBALIS_WINE is wine itself, for the tests that start programs with
# streams of their own (a full disk, a reader gone), which a launcher between would hide.
set(RUMBALIS_WINE ${CMAKE_CROSSCOMPILING_EMULATOR})
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine_launcher.py)
set(RUMBALIS_WINE_ENVIRONMENT WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix WINEDEBUG=-all)

add_test(NAME platforms.wine_start COMMAND ${CMAKE_CURRENT_LIST_DIR}/wine_server.sh start)
add_test(NAME platforms.wine_stop COMMAND ${CMAKE_CURRENT_LIST_DIR}/wine_server.sh stop)
set_tests_properties(platforms.wine_start PROPERTIES FIXTURES_SETUP wine TIMEOUT 300)
set_tests_properties(platforms.wine_stop PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)
set_tests_properties(platforms.wine_start platforms.wine_stop PROPERTIES
                     ENVIRONMENT "${RUMBALIS_WINE_ENVIRONMENT}")

# rumbalis_test_under_wine(TEST [ENVIRONMENT...]): TEST runs Windows programs; the environment
# given is added to wine's.
function(rumbalis_test_under_wine test)
  set(environment ${RUMBALIS_WINE_ENVIRONMENT} ${ARGN})
  set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED wine ENVIRONMENT "${environment}")
endfunction()
