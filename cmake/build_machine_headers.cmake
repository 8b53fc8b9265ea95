# rumbalis_build_machine_headers(TARGET HEADER): an interface library for a headers-only
# library installed on the build machine, such as /usr/include/nlohmann/json.hpp, for a cross
# build whose compiler must not search /usr/include (there the build machine's C library would
# come ahead of the target's). Only the header's own folder (nlohmann) is made visible, through
# a link in the build folder.
function(rumbalis_build_machine_headers target header)
  find_file(header_path ${header} PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH NO_CACHE
            REQUIRED)
  string(REGEX REPLACE "/.*" "" folder ${header})
  set(visible ${CMAKE_BINARY_DIR}/build-machine-headers/${folder})
  file(MAKE_DIRECTORY ${visible})
  file(CREATE_LINK /usr/include/${folder} ${visible}/${folder} SYMBOLIC)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${target} SYSTEM INTERFACE ${visible})
endfunction()
