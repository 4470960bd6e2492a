# The game started where no window can be opened says so on standard error and exits with a
# non-zero status, instead of running on unseen. Run as
#   cmake -DGAME=<path of quillabee> -DHOME_DIR=<scratch folder> -P NoDisplay.cmake
# Two ways to have no window: no display at all, and a video driver that does not exist.

if(NOT GAME)
  message(FATAL_ERROR "GAME is not set")
endif()

function(expect_refusal label)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
            XDG_DATA_HOME=${HOME_DIR} ALSOFT_DRIVERS=null ${ARGN} ${GAME}
    RESULT_VARIABLE status
    ERROR_VARIABLE errors
    OUTPUT_VARIABLE output
    TIMEOUT 30)
  if(status EQUAL 0 OR status MATCHES "timeout")
    message(FATAL_ERROR "${label}: the game did not stop (status '${status}')\n${errors}")
  endif()
  if(NOT errors MATCHES "no window could be opened")
    message(FATAL_ERROR "${label}: standard error does not say that no window could be opened:\n${errors}")
  endif()
  message(STATUS "${label}: exit status ${status}")
endfunction()

expect_refusal("no display")
expect_refusal("unknown video driver" SDL_VIDEODRIVER=no-such-driver)
