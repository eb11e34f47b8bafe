# Builds the data set in a scratch copy of the source, changes a row of a
# table, builds again and checks that the written files follow the table.
# Run with -DSOURCE=... -DWORK=... -DGENERATOR=... -DCXX=... [-DQT6_DIR=...].
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/source)
file(GLOB entries RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(entry IN LISTS entries)
  if(NOT entry MATCHES "^(build|build-.*|\\..*)$")
    file(COPY ${SOURCE}/${entry} DESTINATION ${WORK}/source)
  endif()
endforeach()

execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${WORK}/source -B ${WORK}/build -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
          -DQt6_DIR=${QT6_DIR} -DTARNWICK_BUILD_TESTS=OFF
  RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configuring the scratch copy failed")
endif()

# Record 1 of bass.dll as hexadecimal, after a build of the data set.
function(build_and_read_first_base result)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build --target tarnwick_data_set
                  RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "building the data set failed")
  endif()
  file(GLOB_RECURSE found ${WORK}/build/bass.dll)
  list(LENGTH found n)
  if(NOT n EQUAL 1)
    message(FATAL_ERROR "the build wrote ${n} files named bass.dll")
  endif()
  file(READ ${found} record LIMIT 80 HEX)
  set(${result} ${record} PARENT_SCOPE)
endfunction()

function(hex_of text result)
  file(WRITE ${WORK}/text ${text})
  file(READ ${WORK}/text hex HEX)
  set(${result} ${hex} PARENT_SCOPE)
endfunction()

build_and_read_first_base(before)
hex_of("Battleship Suffolk,0.33089,0.764185," old)
string(FIND "${before}" "${old}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the first build did not write Battleship Suffolk's row")
endif()

set(table ${WORK}/source/builder/tables/MapData.cpp)
file(READ ${table} rows)
string(REPLACE "{\"Battleship Suffolk\", \"0.33089\"" "{\"Battleship Suffolk\", \"0.34567\"" changed "${rows}")
if(changed STREQUAL rows)
  message(FATAL_ERROR "Battleship Suffolk's row is not in ${table}")
endif()
file(WRITE ${table} "${changed}")

build_and_read_first_base(after)
hex_of("Battleship Suffolk,0.34567,0.764185," new)
string(FIND "${after}" "${new}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the data set did not follow the changed table")
endif()
file(REMOVE_RECURSE ${WORK})
