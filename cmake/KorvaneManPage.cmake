# Writes the manual page of korvane: the hand-written page with its command sections taken
# from the program's own --help and the --help of each command group, so that the two
# cannot differ.
# cmake -DKORVANE=<program> -DTEMPLATE=<korvane.1.in> -DOUTPUT=<korvane.1> -DVERSION=<x.y.z> -P KorvaneManPage.cmake

function(korvane_help out)
  # Help touches no file; the home folder is moved anyway, so that a change there cannot
  # reach the builder's own.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env KORVANE_HOME=${CMAKE_CURRENT_BINARY_DIR} ${KORVANE} ${ARGN}
    OUTPUT_VARIABLE text RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR text STREQUAL "")
    message(FATAL_ERROR "korvane ${ARGN} gave exit code ${rc}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Help text as lines kept as they are: backslashes and minus signs escaped, no line read
# as a request.
function(korvane_roff out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} ".nf\n${text}.fi" PARENT_SCOPE)
endfunction()

korvane_help(usage --help)
korvane_roff(commands "${usage}")

set(groups "")
string(REGEX MATCHALL "\\(korvane [a-z]+ --help\\)" references "${usage}")
foreach(reference IN LISTS references)
  string(REGEX REPLACE "\\(korvane ([a-z]+) --help\\)" "\\1" group "${reference}")
  korvane_help(help help ${group})
  korvane_roff(help "${help}")
  string(APPEND groups ".SS korvane ${group}\n${help}\n")
endforeach()

file(READ ${TEMPLATE} page)
string(REPLACE "@KORVANE_VERSION@" "${VERSION}" page "${page}")
string(REPLACE "@KORVANE_COMMANDS@" "${commands}" page "${page}")
string(REPLACE "@KORVANE_GROUPS@" "${groups}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
