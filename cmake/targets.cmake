# kelmo_headers(NAME HEADER...): a set of precompiled headers that several targets share.
function(kelmo_headers name)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/empty.cpp)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(STANDARD_HEADERS
  <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional>
  <ranges> <set> <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>)
set(ENGINE_HEADERS ${STANDARD_HEADERS} ${PROJECT_SOURCE_DIR}/src/engine/engine.h)
kelmo_headers(standard_headers ${STANDARD_HEADERS})
kelmo_headers(engine_headers ${ENGINE_HEADERS})

# The lowest tiers run every frame of every test, so they are optimised a little even when debugging.
set(LIGHT_OPTIMISATION $<$<CONFIG:Debug>:-O1>)
target_compile_options(standard_headers PRIVATE ${LIGHT_OPTIMISATION})

# kelmo_library(NAME FOLDERS folder... [HEADERS set] [LINK library...]): every source below the folders but main.cpp.
function(kelmo_library name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "HEADERS" "FOLDERS;LINK")
  list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${PROJECT_BINARY_DIR}/empty.cpp ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
  if(NOT ARG_HEADERS)
    set(ARG_HEADERS engine_headers)
  elseif(ARG_HEADERS STREQUAL "standard_headers")
    target_compile_options(${name} PRIVATE ${LIGHT_OPTIMISATION})
  endif()
  target_precompile_headers(${name} REUSE_FROM ${ARG_HEADERS})
endfunction()

# kelmo_program(NAME MAIN LIBRARY)
function(kelmo_program name main library)
  file(GLOB main CONFIGURE_DEPENDS ${main})
  if(main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${library})
  endif()
endfunction()
