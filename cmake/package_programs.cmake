# The package's programs: the package menu and the units of units.txt. Each program is made
# by package_program, which gives it its libraries, its executable, its install rules and
# its manual page, and adds it to the lists that the site's module, the packaging and the
# tests read (the global properties PACKAGE_PROGRAMS and PACKAGE_UNIT_FOLDERS).

set(unitList ${CMAKE_SOURCE_DIR}/units.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${unitList})

# read_units(): for each unit of the list, in order, unitFolders, unitPrograms and the
# variables unit_FOLDER_{item,title,credit,summary,method}.
macro(read_units)
  file(STRINGS ${unitList} unitLines REGEX "^[^#]")
  set(unitFolders)
  set(unitPrograms)
  foreach(line IN LISTS unitLines)
    string(REPLACE "|" ";" fields "${line}")
    list(LENGTH fields fieldCount)
    if(NOT fieldCount EQUAL 7)
      message(FATAL_ERROR "units.txt: a line needs 7 fields between bars, not ${fieldCount}: ${line}")
    endif()
    list(GET fields 0 folder)
    list(GET fields 1 program)
    list(APPEND unitFolders ${folder})
    list(APPEND unitPrograms ${program})
    list(GET fields 2 unit_${folder}_item)
    list(GET fields 3 unit_${folder}_title)
    list(GET fields 4 unit_${folder}_credit)
    list(GET fields 5 unit_${folder}_summary)
    list(GET fields 6 unit_${folder}_method)
  endforeach()
  list(LENGTH unitFolders unitCount)
  # The package menu's keys are 1 to 9, one a unit and the last for QUIT.
  if(unitCount LESS 1 OR unitCount GREATER 8)
    message(FATAL_ERROR "units.txt: the package menu takes 1 to 8 units, not ${unitCount}")
  endif()
endmacro()

# package_program(FOLDER PROGRAM LIBRARY LINKED...): the program PROGRAM from the folder
# FOLDER, which holds main.cpp, FOLDER_program.cpp (its programMain, in the namespace FOLDER)
# and the rest of its library LIBRARY, which links LINKED.
function(package_program folder program library)
  set(here ${CMAKE_SOURCE_DIR}/${folder})
  file(GLOB sources CONFIGURE_DEPENDS ${here}/*.cpp)
  list(REMOVE_ITEM sources ${here}/main.cpp ${here}/${folder}_program.cpp)
  add_library(${library} STATIC ${sources})
  target_link_libraries(${library} PUBLIC ${ARGN})
  # The program, for its own executable and for the site's one module.
  add_library(${folder}_program STATIC ${here}/${folder}_program.cpp)
  target_link_libraries(${folder}_program PUBLIC ${library} shell_program)
  add_executable(${program} ${here}/main.cpp)
  target_link_libraries(${program} PRIVATE ${folder}_program)
  install(TARGETS ${program} RUNTIME DESTINATION bin)
  # Every program may open the window front end, so its module is built with them.
  if(TARGET tarvelin-window)
    add_dependencies(${program} tarvelin-window)
  endif()
  set_property(GLOBAL APPEND PROPERTY PACKAGE_PROGRAMS ${program})
  set_property(GLOBAL APPEND PROPERTY PACKAGE_PROGRAM_FOLDERS ${folder})
endfunction()

# package_programs(): the package menu, then each unit of the list.
macro(package_programs)
  package_program(package tarvelin package_menu shell)
  foreach(folder IN LISTS unitFolders)
    list(FIND unitFolders ${folder} index)
    list(GET unitPrograms ${index} program)
    package_program(${folder} ${program} ${folder} poly shell)
  endforeach()
endmacro()

read_units()

# The units' table as the programs know it (shell/package_units.h includes it).
set(unitRows)
set(unitPointers)
set(item 1)
foreach(folder IN LISTS unitFolders)
  list(FIND unitFolders ${folder} index)
  list(GET unitPrograms ${index} program)
  string(TOUPPER "${program}" programName)
  string(APPEND unitRows
    "inline constexpr UnitIdentity ${folder}Unit{\n"
    "    \"${programName}\",\n"
    "    '${item}',\n"
    "    \"${unit_${folder}_item}\",\n"
    "    {\"${unit_${folder}_title}\", CreditAfterPrompt::${unit_${folder}_credit}},\n"
    "    \"${unit_${folder}_summary}\",\n"
    "};\n\n")
  list(APPEND unitPointers "&${folder}Unit")
  math(EXPR item "${item} + 1")
endforeach()
list(JOIN unitPointers ", " unitPointerText)
set(generatedFolder ${CMAKE_BINARY_DIR}/generated)
string(CONCAT unitTable
  "// Written by the build from units.txt.\n#pragma once\n\nnamespace shell {\n\n${unitRows}"
  "// In the order of the package menu's items.\n"
  "inline constexpr std::array<const UnitIdentity*, ${unitCount}> packageUnits{${unitPointerText}};\n\n"
  "}  // namespace shell\n")
file(CONFIGURE OUTPUT ${generatedFolder}/shell/package_unit_rows.h CONTENT "${unitTable}")
