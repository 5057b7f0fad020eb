# Helpers that keep each folder's CMakeLists short and free of per-file lists, so that
# people working in different folders never edit the same list.

# The sources of the current folder, recursively, without sub-folders that are targets of
# their own (a sub-folder with its own CMakeLists.txt is a lower library, such as tables/enums).
function(client_sources out)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE lists ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list ${lists})
    get_filename_component(dir ${list} DIRECTORY)
    list(FILTER srcs EXCLUDE REGEX "^${dir}/")
  endforeach()
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# client_batches(<out> <name> <root> <units> <sources...>)
# The sources compiled in <units> units, for files that share most of their headers. A file goes
# to the unit its name hashes to and the count stays as the caller fixes it, so a new file changes
# one unit and the compiler cache still serves the others; it is included by its path under
# <root> (an include folder of the target), so the unit reads the same in every checkout and the
# cache serves it to a fresh clone. Each unit is listed in the build folder's client-batches.txt,
# which tools/batch-names.py reads (CTest `BatchNames`): the files of a unit share their
# file-local names. <out> gets the units, or the sources themselves when there are fewer than two
# of files or none of units. With CLIENT_BATCH_GROWS set (a count that grows with the files), the
# unit is chosen by linear hashing instead, so a count one higher remakes two units: the one it
# splits and the new one.
function(client_batches out name root units)
  set(srcs ${ARGN})
  list(LENGTH srcs count)
  if(count LESS 2 OR units LESS 1)
    set(${out} ${srcs} PARENT_SCOPE)
    return()
  endif()
  math(EXPR last "${units} - 1")
  foreach(unit RANGE ${last})
    set(text_${unit} "// Made by tools/cmake/ClientTargets.cmake: ${name}, one unit of several files.\n")
    set(files_${unit} "")
  endforeach()
  list(SORT srcs)
  set(power 1)
  while(power LESS_EQUAL units)
    math(EXPR power "${power} * 2")
  endwhile()
  math(EXPR power "${power} / 2")
  foreach(src ${srcs})
    get_filename_component(stem ${src} NAME_WE)
    if(CLIENT_BATCH_GROWS)
      # Linear hashing: by the hash modulo twice the largest power of two below the count, or
      # modulo that power where the first lands past the count. One more unit splits one unit
      # in two and leaves the others as they were.
      string(MD5 hash ${stem})
      string(SUBSTRING ${hash} 0 6 hash)
      math(EXPR unit "0x${hash} % (2 * ${power})")
      if(NOT unit LESS units)
        math(EXPR unit "0x${hash} % ${power}")
      endif()
    else()
      string(MD5 hash ${stem})
      string(SUBSTRING ${hash} 0 6 hash)
      math(EXPR unit "0x${hash} % ${units}")
    endif()
    file(RELATIVE_PATH rel ${root} ${src})
    string(APPEND text_${unit} "#include \"${rel}\"\n")
    list(APPEND files_${unit} ${src})
  endforeach()
  set(made "")
  foreach(unit RANGE ${last})
    # A unit that no file hashes to yet stays out of the build.
    if(NOT files_${unit})
      continue()
    endif()
    set(file ${CMAKE_CURRENT_BINARY_DIR}/${name}_${unit}.cpp)
    file(CONFIGURE OUTPUT ${file} CONTENT "${text_${unit}}" @ONLY)
    list(APPEND made ${file})
    list(JOIN files_${unit} "|" joined)
    set_property(GLOBAL APPEND PROPERTY CLIENT_BATCH_LINES "${name}_${unit}\t${joined}")
  endforeach()
  set(${out} ${made} PARENT_SCOPE)
endfunction()

# The unit count of a program or library whose caller fixes none: about <per-unit> files to a
# unit today. It grows with the files; its batches are chosen with CLIENT_BATCH_GROWS, so each
# time it does two units are remade, not all.
function(client_unit_count out per_unit)
  list(LENGTH ARGN count)
  math(EXPR units "(${count} + ${per_unit} - 1) / ${per_unit}")
  set(${out} ${units} PARENT_SCOPE)
endfunction()

# Once every folder is read: the list of batched units and the check that no unit joins two
# definitions of one file-local name.
function(client_write_batch_list)
  get_property(lines GLOBAL PROPERTY CLIENT_BATCH_LINES)
  list(JOIN lines "\n" text)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/client-batches.txt CONTENT "${text}\n" @ONLY)
  find_program(CLIENT_PYTHON python3 REQUIRED)
  add_test(NAME BatchNames
    COMMAND ${CLIENT_PYTHON} ${PROJECT_SOURCE_DIR}/tools/batch-names.py ${CMAKE_BINARY_DIR}/client-batches.txt)
  add_test(NAME BatchNamesSelfTest COMMAND ${CLIENT_PYTHON} ${PROJECT_SOURCE_DIR}/tools/batch-names.py --self-test)
  set_tests_properties(BatchNames BatchNamesSelfTest PROPERTIES LABELS check)
endfunction()
cmake_language(DEFER CALL client_write_batch_list)
# client_library(<name> [UNITS <n>] [DEPS <targets...>])
# A static library from every .cpp in the current folder (recursively), compiled in <n> units
# (client_batches): its files share most of their headers, which each unit then parses once. The
# count is fixed here, not by the number of files, so a new file remakes one unit; raise it
# when the units grow slow (that remakes the library's units once). Without UNITS each file is a
# unit of its own. The files of a unit share their file-local names (CTest `BatchNames`).
function(client_library name)
  cmake_parse_arguments(ARG "" "UNITS" "DEPS" ${ARGN})
  client_sources(srcs)
  if(NOT srcs)
    # A folder that holds only headers so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  if(CLIENT_UNITY_LIBS AND ARG_UNITS)
    client_batches(srcs ${name} ${PROJECT_SOURCE_DIR}/src ${ARG_UNITS} ${srcs})
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(CLIENT_UNITY_LIBS)
    # In a unit a file is an included one, so g++ takes a class with a member of a file-local
    # type for one that headers could define twice; in its own unit it never is.
    target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY CLIENT_ALL_LIBS ${name})
endfunction()

# client_test(<name> [THREADED] [DEPS <targets...>])
# One test program from every .cpp in the current folder, one CTest entry.
# THREADED tests also run under ThreadSanitizer; a TSan build builds only those.
function(client_test name)
  cmake_parse_arguments(ARG "THREADED" "" "DEPS" ${ARGN})
  if(CLIENT_TSAN AND NOT ARG_THREADED)
    return()
  endif()
  client_sources(srcs)
  if(NOT srcs)
    return()
  endif()
  # Test units share most of their headers (the test library, the hub, the tables): compiled
  # a few to a unit they parse those once per unit instead of once per file.
  if(CLIENT_UNITY_TESTS)
    client_unit_count(units ${CLIENT_UNITY_BATCH} ${srcs})
    set(CLIENT_BATCH_GROWS ON)
    client_batches(srcs ${name} ${PROJECT_SOURCE_DIR}/tests ${units} ${srcs})
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  # The test units themselves at -O1 (about 0.85 times their compile time); the libraries under
  # test keep the build's optimisation. Under the sanitizers, which check at run time, the test
  # units compile unoptimised (about 0.56 times their -O1 time); the libraries stay at -O1 for
  # the fuzz targets' speed.
  if(CLIENT_SANITIZE OR CLIENT_TSAN)
    target_compile_options(${name} PRIVATE -O0)
  else()
    target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-O1>)
  endif()
  set(labels unit)
  if(ARG_THREADED)
    list(APPEND labels threaded)
  endif()
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES LABELS "${labels}"
    ENVIRONMENT "CLIENT_SOURCE_DIR=${PROJECT_SOURCE_DIR};ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1")
endfunction()

# client_bench(<name> [DEPS <targets...>])
# A benchmark program, also registered with CTest as a short smoke run (label "bench") from the
# build folder: it fails when a benchmark reports an error, such as an empty scene or a failed
# decode, so a broken benchmark shows before anyone reads its figures.
function(client_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  client_sources(srcs)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  add_test(NAME ${name} COMMAND ${name} --benchmark_min_time=0.01 WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(${name} PROPERTIES LABELS bench TIMEOUT 300
    ENVIRONMENT "CLIENT_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    FAIL_REGULAR_EXPRESSION "ERROR OCCURRED")
endfunction()

# client_fuzz(<name> SOURCES <file> [DEPS <targets...>])
# A libFuzzer target; tools/test.sh runs each for a bounded time.
function(client_fuzz name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_property(GLOBAL APPEND PROPERTY CLIENT_FUZZ_TARGETS ${name})
endfunction()
