# Shared by the checks that save the profile through the real game. The driver goes from the main
# menu to the options, sets the music to 0%, which saves the profile, and goes back, taking a
# screenshot at each screen. The checks collect what went wrong in the variable failures.

# Runs the driver on the data folder WORK_DIR/home; the log ends up in output.
function(save_through_the_options)
  file(WRITE ${WORK_DIR}/run.script
       "wait 1000\nscreenshot menu.png\ntap 382 122\nwait 600\nscreenshot options.png\ntap 156 90\nwait 50\n"
       "tap 38 280\nwait 900\nscreenshot back.png\nquit\n")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
            XDG_DATA_HOME=${WORK_DIR}/home LANGUAGE=en
            ${DRIVER} --script ${WORK_DIR}/run.script --out ${WORK_DIR}/out
    RESULT_VARIABLE status
    OUTPUT_VARIABLE log
    ERROR_VARIABLE errors
    TIMEOUT 120)
  if(NOT status STREQUAL "0")
    string(APPEND failures "exit status '${status}', not 0\n${errors}\n")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
  set(output "${log}" PARENT_SCOPE)
endfunction()

# The log in output holds the line, given as one argument, since it may hold a semicolon.
function(expect_the_log_to_say words)
  string(FIND "${output}" "${words}" at)
  if(at EQUAL -1)
    string(APPEND failures "the log does not say '${words}':\n${output}\n")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# The save went through: the log tells of no failed save, and the profile holds the change and the
# player's name.
function(expect_the_change_saved profile)
  string(FIND "${output}" "Could not save" at)
  if(NOT at EQUAL -1)
    string(APPEND failures "the save failed:\n${output}\n")
  endif()
  file(READ ${profile} saved)
  if(NOT saved MATCHES "MusicVolume = 0\n" OR NOT saved MATCHES "PlayerName_0 = Ada\n")
    string(APPEND failures "the profile does not hold the change:\n${saved}\n")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()
