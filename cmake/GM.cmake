# Build helpers shared by every folder.

# Adds DIR itself when it holds a CMakeLists.txt, else every folder below it that does (the first
# level that has one wins), so a new module only has to bring its own CMakeLists.txt.
function(gm_add_subdirectories DIR)
  if(EXISTS ${DIR}/CMakeLists.txt AND NOT DIR STREQUAL CMAKE_CURRENT_SOURCE_DIR)
    add_subdirectory(${DIR})
    return()
  endif()
  file(GLOB children LIST_DIRECTORIES true ${DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child})
      gm_add_subdirectories(${child})
    endif()
  endforeach()
endfunction()

# gm_test(NAME [SOURCES ...] [LIBS ...]): one GoogleTest executable, by default of every .cpp
# below the calling folder, with each test registered in CTest. Tests run headless.
function(gm_test NAME)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT T_SOURCES)
    file(GLOB_RECURSE T_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(${NAME} ${T_SOURCES})
  target_link_libraries(${NAME} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main Threads::Threads)
  target_compile_definitions(${NAME} PRIVATE
    GM_TEST_RESOURCES="${GM_RESOURCES_DIR}"
    GM_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    GM_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # The environment goes through a launcher: gtest_discover_tests splits an ENVIRONMENT list into
  # separate arguments, so only its first variable would reach the tests.
  set_property(TARGET ${NAME} PROPERTY CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy GM_RESOURCES=${GM_RESOURCES_DIR}
    LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp)
  gtest_discover_tests(${NAME}
    DISCOVERY_TIMEOUT 120
    TIMEOUT 300)
endfunction()

# gm_bench(NAME SOURCES ... LIBS ...): a Google Benchmark executable; never run as a test.
function(gm_bench NAME)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${NAME} ${B_SOURCES})
  target_link_libraries(${NAME} PRIVATE ${B_LIBS} benchmark::benchmark Threads::Threads)
  target_compile_definitions(${NAME} PRIVATE GM_TEST_RESOURCES="${GM_RESOURCES_DIR}")
endfunction()

# gm_library(NAME DIR [EXCLUDE regex...] [LIBS ...]): a static library of every .cpp below DIR.
function(gm_library NAME DIR)
  cmake_parse_arguments(L "" "" "EXCLUDE;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${DIR}/*.cpp ${DIR}/*.c)
  foreach(pattern ${L_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  if(sources)
    add_library(${NAME} STATIC ${sources})
    target_link_libraries(${NAME} PUBLIC ${L_LIBS})
  else()
    # Nothing built yet: an interface library keeps the targets that link it valid.
    add_library(${NAME} INTERFACE)
    target_link_libraries(${NAME} INTERFACE ${L_LIBS})
  endif()
endfunction()
