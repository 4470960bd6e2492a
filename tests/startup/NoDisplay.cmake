# The game started where no window can be opened says so on standard error and exits with a
# non-zero status, instead of running on unseen. Run as
#   cmake -DGAME=<path of quillabee> -DHOME_DIR=<scratch folder> [-DRUN_GAME=<tools/run-game.sh>
#         -DBUILD_DIR=<scratch folder>] -P NoDisplay.cmake
# Two ways to have no window: no display at all, and a video driver that does not exist. With
# RUN_GAME, tools/run-game.sh without a display refuses in the game's words before it sets up or
# builds anything: BUILD_DIR stays empty.

if(NOT GAME)
  message(FATAL_ERROR "GAME is not set")
endif()

# Runs COMMAND... with no display and no video driver named (plus the given variables) and
# expects a refusal; the line that says so is left in `report`.
function(expect_refusal label)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
            XDG_DATA_HOME=${HOME_DIR} ALSOFT_DRIVERS=null ${ARGN}
    RESULT_VARIABLE status
    ERROR_VARIABLE errors
    OUTPUT_VARIABLE output
    TIMEOUT 30)
  if(status EQUAL 0 OR status MATCHES "timeout")
    message(FATAL_ERROR "${label}: it did not stop (status '${status}')\n${output}\n${errors}")
  endif()
  string(REGEX MATCH "Quillabee cannot start: no window could be opened[^\n]*" found "${errors}")
  if(NOT found)
    message(FATAL_ERROR "${label}: standard error does not say that no window could be opened:\n${errors}")
  endif()
  message(STATUS "${label}: exit status ${status}")
  set(report "${found}" PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
endfunction()

expect_refusal("no display" ${GAME})
set(game_report "${report}")
expect_refusal("unknown video driver" SDL_VIDEODRIVER=no-such-driver ${GAME})

if(RUN_GAME)
  foreach(driver "" x11)
    set(label "run-game.sh, no display, SDL_VIDEODRIVER='${driver}'")
    file(REMOVE_RECURSE ${BUILD_DIR})
    file(MAKE_DIRECTORY ${BUILD_DIR})
    set(named_driver "")
    if(driver)
      set(named_driver SDL_VIDEODRIVER=${driver})
    endif()
    expect_refusal("${label}" BUILD_DIR=${BUILD_DIR} ${named_driver} bash ${RUN_GAME})
    if(NOT report STREQUAL game_report)
      message(FATAL_ERROR "${label}: the script's words differ from the game's:\n  ${report}\n  ${game_report}")
    endif()
    file(GLOB configured ${BUILD_DIR}/*)
    if(configured OR output MATCHES "install-deps")
      message(FATAL_ERROR "${label}: it set up or built before it refused:\n${output}\n${configured}")
    endif()
  endforeach()
endif()
