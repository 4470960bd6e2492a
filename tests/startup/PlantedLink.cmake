# A link planted in the data folder where the save writes its new file first: the game saves the
# player's change all the same, into a file of its own, and the file the link points to stays as
# it was, byte for byte. Run as
#   cmake -DDRIVER=<quillabee_driver> -DWORK_DIR=<scratch folder> -P PlantedLink.cmake
# The driver changes the music volume in the options, which saves the profile.

foreach(var DRIVER WORK_DIR)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

set(folder ${WORK_DIR}/home/quillabee)
set(victim ${WORK_DIR}/victim)
set(victim_text "another file of the same user\n")
file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${folder}/GameSetup.profile "PlayerName_0 = Ada\nMusicVolume = 1\n")
file(WRITE ${victim} "${victim_text}")
file(CREATE_LINK ${victim} ${folder}/GameSetup.profile.tmp SYMBOLIC)
# Options, the music to 0%, back to the main menu.
file(WRITE ${WORK_DIR}/run.script "wait 1000\ntap 382 122\nwait 600\ntap 156 90\nwait 50\ntap 38 280\nwait 900\nquit\n")

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
          XDG_DATA_HOME=${WORK_DIR}/home LANGUAGE=en
          ${DRIVER} --script ${WORK_DIR}/run.script --out ${WORK_DIR}/out
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 120)

set(failures "")
if(NOT status STREQUAL "0")
  string(APPEND failures "exit status '${status}', not 0\n${errors}\n")
endif()
file(READ ${victim} after)
if(NOT after STREQUAL victim_text)
  string(APPEND failures "the file the link points to was changed:\n${after}\n")
endif()
if(IS_SYMLINK ${folder}/GameSetup.profile)
  string(APPEND failures "the profile became a link\n")
endif()
file(READ ${folder}/GameSetup.profile saved)
if(NOT saved MATCHES "MusicVolume = 0\n" OR NOT saved MATCHES "PlayerName_0 = Ada\n")
  string(APPEND failures "the profile does not hold the change:\n${saved}\n")
endif()
if(EXISTS ${folder}/GameSetup.profile.tmp OR IS_SYMLINK ${folder}/GameSetup.profile.tmp)
  string(APPEND failures "the temporary file is left behind\n")
endif()
foreach(words "WARN   '${folder}/GameSetup.profile.tmp' is a symbolic link; it is removed, not followed.")
  string(FIND "${output}" "${words}" at)
  if(at EQUAL -1)
    string(APPEND failures "the log does not say '${words}':\n${output}\n")
  endif()
endforeach()
string(FIND "${output}" "Could not save" at)
if(NOT at EQUAL -1)
  string(APPEND failures "the save failed:\n${output}\n")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "planted link: the profile was saved and the linked file kept")
