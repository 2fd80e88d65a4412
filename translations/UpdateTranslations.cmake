# Runs lupdate over the folders FOLDERS (of SOURCE_DIR) whose code shows texts, into the
# catalogues TS_FILES.
# Without CHECK_IN the catalogues are updated in place. With CHECK_IN (a scratch folder) copies
# are updated there instead, and the run fails when a copy differs from its catalogue (a text
# was added, changed or removed in the code since the last update) or when a catalogue holds an
# entry that is unfinished, vanished, obsolete or empty.
cmake_minimum_required(VERSION 3.25)

# FOLDERS and TS_FILES come comma-separated.
string(REPLACE "," ";" FOLDERS "${FOLDERS}")
string(REPLACE "," ";" TS_FILES "${TS_FILES}")

set(sources)
foreach(folder IN LISTS FOLDERS)
    list(APPEND sources ${SOURCE_DIR}/${folder})
endforeach()

function(run_lupdate ts)
    get_filename_component(name ${ts} NAME_WE)
    string(REGEX REPLACE "^lorvani_" "" language ${name})
    # English needs only the plural forms of the texts with a count.
    set(plural_only)
    if(language STREQUAL "en")
        set(plural_only -pluralonly)
    endif()
    # No places: a line moved in the code changes no catalogue.
    execute_process(
        COMMAND ${LUPDATE} -silent -locations none -no-obsolete ${plural_only} -extensions cpp,h,ui
                -source-language en -target-language ${language}
                -I ${SOURCE_DIR} ${sources} -ts ${ts}
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${ts}")
    endif()
endfunction()

if(NOT CHECK_IN)
    foreach(ts IN LISTS TS_FILES)
        run_lupdate(${ts})
    endforeach()
    return()
endif()

set(faults)
file(REMOVE_RECURSE ${CHECK_IN})
file(MAKE_DIRECTORY ${CHECK_IN})
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    file(COPY_FILE ${ts} ${CHECK_IN}/${name})
    run_lupdate(${CHECK_IN}/${name})
    file(READ ${ts} kept)
    file(READ ${CHECK_IN}/${name} fresh)
    if(NOT kept STREQUAL fresh)
        execute_process(COMMAND diff -u ${ts} ${CHECK_IN}/${name})
        list(APPEND faults "${name} is out of date with the code: build lorvani_lupdate, then translate")
    endif()
    foreach(mark IN ITEMS "type=\"unfinished\"" "type=\"vanished\"" "type=\"obsolete\""
                          "<translation></translation>" "<numerusform></numerusform>"
                          "<translation/>" "<numerusform/>")
        string(FIND "${kept}" "${mark}" at)
        if(NOT at EQUAL -1)
            list(APPEND faults "${name} holds an entry marked ${mark}")
        endif()
    endforeach()
endforeach()
if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "${text}")
endif()
message(STATUS "The catalogues are complete and up to date")
