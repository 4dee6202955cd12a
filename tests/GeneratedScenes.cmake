# Writes the generated scenes afresh into WORK with tools/make_levels.py and fails when any of
# them differs from the committed one in scenes/: the level table, the generator and the scenes
# must be committed together.
cmake_minimum_required(VERSION 3.25)
get_filename_component(source_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${PYTHON}" "${source_dir}/tools/make_levels.py" --out "${WORK}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tools/make_levels.py failed (${status}):\n${out}${err}")
endif()
file(GLOB_RECURSE written RELATIVE "${WORK}" "${WORK}/*.json")
list(LENGTH written count)
if(count EQUAL 0)
  message(FATAL_ERROR "tools/make_levels.py wrote nothing into ${WORK}")
endif()
set(stale "")
foreach(file IN LISTS written)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/${file}" "${source_dir}/scenes/${file}"
                  RESULT_VARIABLE differs OUTPUT_QUIET ERROR_QUIET)
  if(NOT differs EQUAL 0)
    list(APPEND stale "scenes/${file}")
  endif()
endforeach()
if(stale)
  list(JOIN stale "\n  " shown)
  message(FATAL_ERROR "these scenes differ from what tools/make_levels.py writes (run it and commit them):\n  ${shown}")
endif()
message("${count} generated scenes match the committed ones")
