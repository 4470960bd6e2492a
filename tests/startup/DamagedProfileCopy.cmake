# A damaged profile in a data folder where something already stands under the name of its copy:
# the game keeps the damaged file under the next free name and says which, leaves what stood
# there as it was, byte for byte, and saves the player's change. Run as
#   cmake -DDRIVER=<quillabee_driver> -DWORK_DIR=<scratch folder> -DSTANDING=copy|link
#         -P DamagedProfileCopy.cmake
# STANDING copy: the copy of an earlier damage; link: a link to another file of the user. The
# driver changes the music volume in the options, which saves the profile.

foreach(var DRIVER WORK_DIR STANDING)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()
if(NOT STANDING MATCHES "^(copy|link)$")
  message(FATAL_ERROR "STANDING is '${STANDING}', not copy or link")
endif()

set(folder ${WORK_DIR}/home/quillabee)
set(profile ${folder}/GameSetup.profile)
set(first_copy ${profile}.damaged)
set(new_copy ${profile}.damaged.1)
set(damaged ${WORK_DIR}/damaged.original)
set(earlier ${WORK_DIR}/earlier.original)
set(victim ${WORK_DIR}/victim)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${folder})

# CMake strings cannot hold a NUL byte, so printf writes the files that have them.
function(write_bytes path format)
  execute_process(COMMAND printf "${format}" OUTPUT_FILE ${path} RESULT_VARIABLE status)
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "could not write ${path}")
  endif()
endfunction()
# Good lines around a line of NUL bytes and a key the game does not know.
write_bytes(${damaged} "PlayerName_0 = Ada\\n\\000\\000\\000\\nColour = teal\\nMusicVolume = 1\\n")
file(COPY_FILE ${damaged} ${profile})
if(STANDING STREQUAL "copy")
  write_bytes(${earlier} "PlayerStars = 3\\n\\000\\001\\n")
  file(COPY_FILE ${earlier} ${first_copy})
else()
  file(WRITE ${victim} "another file of the same user\n")
  file(COPY_FILE ${victim} ${earlier})
  file(CREATE_LINK ${victim} ${first_copy} SYMBOLIC)
endif()
# The main menu, the options, the music to 0%, back to the main menu.
file(WRITE ${WORK_DIR}/run.script
     "wait 1000\nscreenshot menu.png\ntap 382 122\nwait 600\nscreenshot options.png\ntap 156 90\nwait 50\n"
     "tap 38 280\nwait 900\nscreenshot back.png\nquit\n")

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

function(expect_same_bytes path original what)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${path} ${original} RESULT_VARIABLE differs)
  if(NOT differs STREQUAL "0")
    set(failures "${failures}${what} does not hold the bytes of ${original}\n" PARENT_SCOPE)
  endif()
endfunction()
expect_same_bytes(${new_copy} ${damaged} "the new copy ${new_copy}")
if(IS_SYMLINK ${new_copy})
  string(APPEND failures "the new copy is a link\n")
endif()
if(STANDING STREQUAL "copy")
  expect_same_bytes(${first_copy} ${earlier} "the earlier copy")
else()
  set(target "")
  if(IS_SYMLINK ${first_copy})
    file(READ_SYMLINK ${first_copy} target)
  endif()
  if(NOT target STREQUAL "${victim}")
    string(APPEND failures "the link under the copy's name was replaced or changed\n")
  endif()
  expect_same_bytes(${victim} ${earlier} "the file the link points to")
endif()
foreach(stray ${profile}.damaged.2 ${profile}.tmp)
  if(EXISTS ${stray} OR IS_SYMLINK ${stray})
    string(APPEND failures "'${stray}' is left in the folder\n")
  endif()
endforeach()

file(READ ${profile} saved)
if(NOT saved MATCHES "MusicVolume = 0\n" OR NOT saved MATCHES "PlayerName_0 = Ada\n" OR saved MATCHES "Colour")
  string(APPEND failures "the profile does not hold the change, or holds the unknown key:\n${saved}\n")
endif()
file(READ ${profile} saved_hex HEX)
if(saved_hex MATCHES "^(..)*00")
  string(APPEND failures "the profile holds a NUL byte\n")
endif()

foreach(words "WARN   Profile '${profile}' is damaged: 2 lines are not text or hold an unknown key and are left out; the file is kept beside it as 'GameSetup.profile.damaged.1' before it is next saved."
              "INFO   The damaged profile is kept as '${new_copy}'.")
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
message(STATUS "damaged profile, ${STANDING} standing: kept as ${new_copy}, the change saved")
