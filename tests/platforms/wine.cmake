# Running the Windows build's programs under wine, which the toolchain file puts before each
# (CMAKE_CROSSCOMPILING_EMULATOR): in a wine prefix of this build's own, with the persistent
# wine server that the fixture "wine" starts before the tests that need it and stops after.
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
