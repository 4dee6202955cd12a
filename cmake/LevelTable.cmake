# Turns the level table (game/state/Levels.json) into the C++ rows that LevelRules reads, so that
# the game, the level generator and the tests share one table. Runs at configure time, and again
# whenever the table changes.
function(furrow_level_table json_file out_file)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${json_file})
  file(READ ${json_file} table)
  string(JSON zero GET "${table}" secondsForLevel0)
  string(JSON harvester GET "${table}" harvesterPlantStep)
  string(JSON count LENGTH "${table}" levels)
  math(EXPR last "${count} - 1")
  set(rows "")
  foreach(i RANGE ${last})
    set(where "${json_file}: /levels/${i}")
    string(JSON level GET "${table}" levels ${i} level)
    math(EXPR expected "${i} + 1")
    if(NOT level EQUAL expected)
      message(FATAL_ERROR "${where}/level: expected ${expected}, got ${level}")
    endif()
    string(JSON seconds GET "${table}" levels ${i} seconds)
    string(JSON task GET "${table}" levels ${i} task)
    if(NOT task MATCHES "^(field|harvest|load|sell)$")
      message(FATAL_ERROR "${where}/task: expected field, harvest, load or sell, got ${task}")
    endif()
    string(SUBSTRING ${task} 0 1 initial)
    string(SUBSTRING ${task} 1 -1 rest)
    string(TOUPPER ${initial} initial)
    string(JSON step GET "${table}" levels ${i} plantStep)
    set(row "${level}, ${seconds}, LevelTask::${initial}${rest}, ${step}")
    foreach(flag plantsStay switchesChildZero tutorial)
      string(JSON value GET "${table}" levels ${i} ${flag})
      if(value)
        string(APPEND row ", true")
      else()
        string(APPEND row ", false")
      endif()
    endforeach()
    string(APPEND rows "    {${row}},\n")
  endforeach()
  file(CONFIGURE OUTPUT ${out_file} @ONLY CONTENT
"// Written by cmake/LevelTable.cmake from game/state/Levels.json; edit that, not this.
inline constexpr float kSecondsForLevel0 = ${zero};
inline constexpr float kHarvesterPlantStep = ${harvester};
inline constexpr LevelRow kLevelRows[] = {
${rows}};
")
endfunction()
