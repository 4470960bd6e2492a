# A damaged install: a broken one stops at once with a word on standard error naming what is
# missing, while one that only lacks what the game can do without plays on and names it in the
# log. In no case is the player's profile touched. Run as
#   cmake -DGAME=<quillabee> -DDRIVER=<quillabee_driver> -DBUNDLE=<baked bundle>
#         -DSPOIL_PAGES=<quillabee_spoil_pages> -DWORK_DIR=<scratch folder> -P DamagedInstall.cmake
# Each case runs on a copy of the bundle of its own. The broken cases run the game itself; the
# cases that play on run through the driver, which quits after a few seconds of virtual time.
# Effects load when they are first played: the cases about the button click press a button of
# the main menu (the options, whose menu opens in its place).

foreach(var GAME DRIVER BUNDLE SPOIL_PAGES WORK_DIR)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

set(profile_text "PlayerName_0 = Ada\nPlayerStars = 7\nMusicVolume = 1\n")
set(idle_script "wait 4000\nquit\n")
set(click_script "wait 1000\ntap 382 122\nwait 3000\nquit\n")
set(failures "")

# Appends bytes of other data to a file, as a half-overwritten install leaves it.
function(append_other_data path bytes)
  string(RANDOM LENGTH 65536 ALPHABET "0123456789abcdefghijklmnopqrstuvwxyz" block)
  math(EXPR blocks "${bytes} / 65536")
  foreach(i RANGE 1 ${blocks})
    file(APPEND ${path} "${block}")
  endforeach()
endfunction()

# Appends bytes of Ogg pages with wrong checksums to a file, going on from its last page or, with
# --new-stream, as a stream of their own; unread_var is set to the bytes then after the file's
# last readable page.
function(append_spoiled_pages path bytes unread_var)
  execute_process(COMMAND ${SPOIL_PAGES} ${path} ${bytes} ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE unread OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "cannot append pages to ${path}")
  endif()
  set(${unread_var} ${unread} PARENT_SCOPE)
endfunction()

# Copies the bundle and applies the damage: "remove FILE...", "cut FILE BYTES", "append FILE...
# BYTES" (other data after the file's content), "extend FILE BYTES" (a hole of zeros up to
# that size, which takes no room on the disk), "cut-and-spoil FILE BYTES" (the Ogg file cut to
# half, then BYTES of pages with wrong checksums that go on from it), "spoil-stream FILE BYTES"
# (the Ogg file followed by BYTES of a new stream's pages with wrong checksums), "claim-rate FILE
# HZ" (the Ogg file's header claims that sample rate, its checksum right), "link-loop FILE" (the
# file a link to a second link that links back) or "dangling-link FILE" (the file a link to a
# name that nothing stands at). "cut-and-spoil" and "spoil-stream" leave the count of bytes after
# the file's last readable page in unread_<FILE's stem>, which expect_plays_on puts in place of
# @unread_<FILE's stem>@ in its words.
function(prepare_case name damage)
  set(bundle ${WORK_DIR}/${name}/bundle)
  set(home ${WORK_DIR}/${name}/home)
  file(REMOVE_RECURSE ${WORK_DIR}/${name})
  file(COPY ${BUNDLE}/ DESTINATION ${bundle})
  file(WRITE ${home}/quillabee/GameSetup.profile "${profile_text}")
  list(GET damage 0 action)
  list(REMOVE_AT damage 0)
  if(action STREQUAL "remove")
    foreach(file ${damage})
      file(REMOVE ${bundle}/${file})
    endforeach()
  elseif(action STREQUAL "cut")
    list(GET damage 0 file)
    list(GET damage 1 bytes)
    file(READ ${bundle}/${file} head LIMIT ${bytes})
    file(WRITE ${bundle}/${file} "${head}")
  elseif(action STREQUAL "append")
    list(POP_BACK damage bytes)
    foreach(file ${damage})
      append_other_data(${bundle}/${file} ${bytes})
    endforeach()
  elseif(action STREQUAL "extend")
    list(GET damage 0 file)
    list(GET damage 1 bytes)
    execute_process(COMMAND truncate -s ${bytes} ${bundle}/${file} RESULT_VARIABLE status)
    if(NOT status STREQUAL "0")
      message(FATAL_ERROR "cannot extend ${file}")
    endif()
  elseif(action STREQUAL "cut-and-spoil")
    list(GET damage 0 file)
    list(GET damage 1 bytes)
    file(SIZE ${bundle}/${file} size)
    math(EXPR half "${size} / 2")
    execute_process(COMMAND truncate -s ${half} ${bundle}/${file} RESULT_VARIABLE status)
    if(NOT status STREQUAL "0")
      message(FATAL_ERROR "cannot cut ${file}")
    endif()
    append_spoiled_pages(${bundle}/${file} ${bytes} unread)
    get_filename_component(stem ${file} NAME_WE)
    set(unread_${stem} ${unread} PARENT_SCOPE)
  elseif(action STREQUAL "spoil-stream")
    list(GET damage 0 file)
    list(GET damage 1 bytes)
    append_spoiled_pages(${bundle}/${file} ${bytes} unread --new-stream)
    get_filename_component(stem ${file} NAME_WE)
    set(unread_${stem} ${unread} PARENT_SCOPE)
  elseif(action STREQUAL "claim-rate")
    list(GET damage 0 file)
    list(GET damage 1 rate)
    execute_process(COMMAND ${SPOIL_PAGES} ${bundle}/${file} --rate ${rate} RESULT_VARIABLE status)
    if(NOT status STREQUAL "0")
      message(FATAL_ERROR "cannot make ${file} claim the rate ${rate}")
    endif()
  elseif(action STREQUAL "link-loop")
    list(GET damage 0 file)
    file(REMOVE ${bundle}/${file})
    file(CREATE_LINK ${file}.back ${bundle}/${file} SYMBOLIC)
    file(CREATE_LINK ${file} ${bundle}/${file}.back SYMBOLIC)
  elseif(action STREQUAL "dangling-link")
    list(GET damage 0 file)
    file(REMOVE ${bundle}/${file})
    file(CREATE_LINK ${file}.gone ${bundle}/${file} SYMBOLIC)
  else()
    message(FATAL_ERROR "unknown damage '${action}'")
  endif()
endfunction()

function(check_profile_untouched name)
  set(folder ${WORK_DIR}/${name}/home/quillabee)
  file(READ ${folder}/GameSetup.profile after)
  if(NOT after STREQUAL profile_text)
    set(failures "${failures}${name}: the profile was changed:\n${after}\n" PARENT_SCOPE)
  endif()
  file(GLOB others ${folder}/GameSetup.profile?*)
  if(others)
    set(failures "${failures}${name}: files beside the profile: ${others}\n" PARENT_SCOPE)
  endif()
endfunction()

# A broken install: exit status 1 and every expected word on standard error.
function(expect_broken name damage)
  prepare_case(${name} "${damage}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
            QUILLABEE_BUNDLE=${WORK_DIR}/${name}/bundle XDG_DATA_HOME=${WORK_DIR}/${name}/home LANGUAGE=en ${GAME}
    RESULT_VARIABLE status
    ERROR_VARIABLE errors
    OUTPUT_VARIABLE output
    TIMEOUT 120)
  if(NOT status STREQUAL "1")
    set(failures "${failures}${name}: exit status '${status}', not 1\n${errors}\n" PARENT_SCOPE)
    return()
  endif()
  foreach(words "installation is damaged" ${ARGN})
    string(FIND "${errors}" "${words}" at)
    if(at EQUAL -1)
      set(failures "${failures}${name}: standard error does not say '${words}':\n${errors}\n")
    endif()
  endforeach()
  check_profile_untouched(${name})
  set(failures "${failures}" PARENT_SCOPE)
  message(STATUS "${name}: exit status 1")
endfunction()

# An install that can do without the file: the game plays on to the main menu and quits cleanly,
# and its log names what is missing. The driver runs the idle script unless SCRIPT gives another;
# with NAMING, every ERROR or WARN line of the audio code must name that file of the bundle.
function(expect_plays_on name damage)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "SCRIPT;NAMING" "")
  if(NOT arg_SCRIPT)
    set(arg_SCRIPT "${idle_script}")
  endif()
  prepare_case(${name} "${damage}")
  file(WRITE ${WORK_DIR}/${name}/run.script "${arg_SCRIPT}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
            QUILLABEE_BUNDLE=${WORK_DIR}/${name}/bundle XDG_DATA_HOME=${WORK_DIR}/${name}/home LANGUAGE=en
            ${DRIVER} --script ${WORK_DIR}/${name}/run.script --out ${WORK_DIR}/${name}/out
    RESULT_VARIABLE status
    ERROR_VARIABLE errors
    OUTPUT_VARIABLE output
    TIMEOUT 120)
  if(NOT status STREQUAL "0")
    set(failures "${failures}${name}: exit status '${status}', not 0\n${errors}\n" PARENT_SCOPE)
    return()
  endif()
  foreach(words ${arg_UNPARSED_ARGUMENTS})
    string(CONFIGURE "${words}" words @ONLY)
    string(FIND "${output}" "${words}" at)
    if(at EQUAL -1)
      set(failures "${failures}${name}: the log does not say '${words}':\n${output}\n")
    endif()
  endforeach()
  if(arg_NAMING)
    # A semicolon would cut a line in two as a list item.
    string(REPLACE ";" "," lines "${output}")
    string(REGEX MATCHALL "\\[(OAL[A-Za-z]*|OggFileStream)\\] (ERROR|WARN)[^\n]*" audio_lines "${lines}")
    foreach(line ${audio_lines})
      string(FIND "${line}" "/bundle/${arg_NAMING}'" at)
      if(at EQUAL -1)
        set(failures "${failures}${name}: an audio line does not name '${arg_NAMING}': ${line}\n")
      endif()
    endforeach()
  endif()
  check_profile_untouched(${name})
  set(failures "${failures}" PARENT_SCOPE)
  message(STATUS "${name}: played on")
endfunction()

expect_broken(catalogue-missing "remove;resources.xml" "'resources.xml'")
expect_broken(catalogue-cut-short "cut;resources.xml;6000" "'resources.xml'")
expect_broken(menu-picture-missing "remove;main_button_norm.tex" "'main_button_norm.tex'")
expect_broken(menu-pictures-missing "remove;main_button_norm.tex;PublisherLogo.tex;game_font.xml"
              "'main_button_norm.tex'" "'PublisherLogo.tex'" "'game_font.xml'")
expect_broken(no-language-file "remove;quillabee_en.messages;quillabee_de.messages"
              "'quillabee_en.messages'" "'quillabee_de.messages'")
expect_plays_on(language-file-missing "remove;quillabee_en.messages"
                "ERROR  Could not read the texts 'quillabee_en.messages'" "quillabee_de.messages' instead")
expect_broken(menu-picture-cut-short "cut;main_button_norm.tex;300" "'main_button_norm.tex'" "cannot be read")
expect_broken(font-descriptor-cut-short "cut;game_font.xml;300" "'game_font.xml'" "cannot be read")
expect_plays_on(language-file-cut-short "cut;quillabee_en.messages;300"
                "ERROR  The texts 'quillabee_en.messages' are damaged" "quillabee_de.messages' instead")
# A sound or music file that is not there, or a link that leads nowhere in its place: the file is
# named where the bundle should hold it, with the reason.
expect_plays_on(sound-missing "remove;SFX_04_Button_Click.ogg" SCRIPT "${click_script}"
                NAMING SFX_04_Button_Click.ogg
                "/bundle/SFX_04_Button_Click.ogg': No such file or directory"
                "ERROR  Could not load resource 'SFX_04_Button_Click'")
expect_plays_on(sound-behind-a-link-to-nowhere "dangling-link;SFX_04_Button_Click.ogg" SCRIPT "${click_script}"
                NAMING SFX_04_Button_Click.ogg
                "/bundle/SFX_04_Button_Click.ogg': it is a symbolic link that leads nowhere"
                "ERROR  Could not load resource 'SFX_04_Button_Click'")
expect_plays_on(music-missing "remove;MusicMenu.ogg" NAMING MusicMenu.ogg
                "/bundle/MusicMenu.ogg': No such file or directory")
# A half-overwritten install: the sound and the music play what their pages hold, and the rest of
# each file is never read.
expect_plays_on(sound-and-music-followed-by-other-data "append;SFX_04_Button_Click.ogg;MusicMenu.ogg;3145728"
                SCRIPT "${click_script}"
                "/bundle/SFX_04_Button_Click.ogg' has 3145728 bytes after its last readable page"
                "/bundle/MusicMenu.ogg' has 3145728 bytes after its last readable page")
# Pages that look whole but whose checksums are wrong, megabytes of them: the sound and the
# music play what their good pages hold, the rest is named and never read, and the game starts as
# quickly as ever.
expect_plays_on(music-cut-and-followed-by-spoiled-pages "cut-and-spoil;MusicMenu.ogg;3145728"
                "/bundle/MusicMenu.ogg' has @unread_MusicMenu@ bytes after its last readable page")
expect_plays_on(sound-followed-by-a-spoiled-stream "spoil-stream;SFX_04_Button_Click.ogg;3145728"
                SCRIPT "${click_script}"
                "/bundle/SFX_04_Button_Click.ogg' has @unread_SFX_04_Button_Click@ bytes after its last readable page")
expect_plays_on(sound-over-the-limit "extend;SFX_04_Button_Click.ogg;70000000" SCRIPT "${click_script}"
                "/bundle/SFX_04_Button_Click.ogg': it is larger than 67108864 bytes."
                "ERROR  Could not load resource 'SFX_04_Button_Click'")
# A header that claims a rate no sound plays at, and a file behind a loop of links: the click is
# named with the reason, and never reaches the sound library.
expect_plays_on(sound-with-an-impossible-rate "claim-rate;SFX_04_Button_Click.ogg;4294967295" SCRIPT "${click_script}"
                NAMING SFX_04_Button_Click.ogg
                "/bundle/SFX_04_Button_Click.ogg' gives an impossible sample rate of 4294967295 Hz"
                "ERROR  Could not load resource 'SFX_04_Button_Click'")
expect_plays_on(sound-behind-a-loop-of-links "link-loop;SFX_04_Button_Click.ogg" SCRIPT "${click_script}"
                NAMING SFX_04_Button_Click.ogg
                "/bundle/SFX_04_Button_Click.ogg': its symbolic links form a loop"
                "ERROR  Could not load resource 'SFX_04_Button_Click'")
expect_plays_on(board-picture-missing "remove;wagon_norm.tex")

# A whole bundle named by a folder relative to where the game is started: the game moves into the
# bundle at launch, and the texts must still be found in the same folder.
prepare_case(relative-bundle-folder "remove")
file(WRITE ${WORK_DIR}/relative-bundle-folder/run.script "wait 4000\nquit\n")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
          QUILLABEE_BUNDLE=bundle XDG_DATA_HOME=${WORK_DIR}/relative-bundle-folder/home LANGUAGE=en
          ${DRIVER} --script run.script --out out
  WORKING_DIRECTORY ${WORK_DIR}/relative-bundle-folder
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  TIMEOUT 120)
string(FIND "${output}" "ERROR" at)
if(NOT status STREQUAL "0" OR NOT at EQUAL -1)
  set(failures "${failures}relative-bundle-folder: exit status '${status}':\n${output}\n")
else()
  message(STATUS "relative-bundle-folder: played on")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
