# The data folder of a save_failure script, made to refuse every save of the profile:
#   cmake -Dhome=DIR -Dstep=seal|check -Dprofile=FILE -P save_failure_home.cmake
# seal: the folder is read-only, and, for a run as root, which writes there anyway, a folder
# stands where the save writes its new file first. check: the profile is still byte for byte the
# seeded one; the folder is made writable again so the next run can remove it.
set(folder "${home}/quillabee")
if(step STREQUAL "seal")
  file(MAKE_DIRECTORY "${folder}/GameSetup.profile.tmp")
  file(WRITE "${folder}/GameSetup.profile.tmp/kept" "in the way")
  file(CHMOD "${folder}" PERMISSIONS OWNER_READ OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
elseif(step STREQUAL "check")
  file(CHMOD "${folder}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                     WORLD_EXECUTE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${profile}" "${folder}/GameSetup.profile"
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "The profile in ${folder} is no longer the one the run started from.")
  endif()
  file(GLOB left "${folder}/GameSetup.profile.tmp/*")
  if(NOT left STREQUAL "${folder}/GameSetup.profile.tmp/kept")
    message(FATAL_ERROR "The folder in the way of the save was changed: ${left}")
  endif()
else()
  message(FATAL_ERROR "step must be seal or check")
endif()
