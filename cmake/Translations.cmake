# The English catalogue's upkeep, run as a script (cmake -P) by the target
# terravik_update_translations (MODE=update) and by the test translations_complete (MODE=check).
#   LUPDATE     Qt's lupdate
#   SOURCE_DIR  the source tree
#   TS          the catalogue in the tree, src/translations/terravik_en.ts
#   WORK_DIR    a scratch folder of the build (check only)
#
# Locations are left out of the catalogue and vanished texts dropped, so that it changes only
# when a text of the interface does, not when a line above one moves.
set(LUPDATE_ARGUMENTS -silent -locations none -no-obsolete -no-ui-lines
    -tr-function-alias QT_TRANSLATE_NOOP+=INTERFACE_TEXT,QT_TRANSLATE_NOOP+=MARKED_TEXT
    -source-language ru_RU -target-language en -I ${SOURCE_DIR}/src
    ${SOURCE_DIR}/src/core ${SOURCE_DIR}/src/render ${SOURCE_DIR}/src/ui ${SOURCE_DIR}/src/app)

function(run_lupdate catalogue)
  execute_process(COMMAND ${LUPDATE} ${LUPDATE_ARGUMENTS} -ts ${catalogue}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed:\n${output}")
  endif()
endfunction()

if(MODE STREQUAL "update")
  run_lupdate(${TS})
  return()
endif()

set(fix "Run `cmake --build build --target terravik_update_translations` and translate the texts \
marked unfinished in src/translations/terravik_en.ts")
file(MAKE_DIRECTORY ${WORK_DIR})
file(COPY_FILE ${TS} ${WORK_DIR}/current.ts)
run_lupdate(${WORK_DIR}/current.ts)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${TS} ${WORK_DIR}/current.ts
                RESULT_VARIABLE differs)
if(differs)
  execute_process(COMMAND diff -u ${TS} ${WORK_DIR}/current.ts OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "The catalogue is not current with the sources:\n${difference}\n${fix}")
endif()
file(STRINGS ${TS} unfinished REGEX "type=\"(unfinished|vanished|obsolete)\"")
file(STRINGS ${TS} empty REGEX "<translation>[ \t]*</translation>|<translation/>")
if(unfinished OR empty)
  list(LENGTH unfinished unfinishedCount)
  list(LENGTH empty emptyCount)
  message(FATAL_ERROR "${unfinishedCount} texts are marked unfinished and ${emptyCount} have an \
empty translation. ${fix}")
endif()
message(STATUS "The English catalogue is complete and current")
