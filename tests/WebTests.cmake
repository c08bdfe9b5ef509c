# The browser's game, played in headless Chromium as a player plays it (tests/web/, one
# CTest test per file, each `node --test FILE`; hidden.test.js's Chromium has a window, on
# an Xvfb and openbox of its own, to hide a page as a player does): `make web-test` sets
# TATTLEWICK_WEB_SITE to the site that `make web` built, and installs the tests' one
# package (playwright-core) with npm first. Included by tests/CMakeLists.txt, whose
# headless_environment it uses.
set(TATTLEWICK_WEB_SITE "" CACHE PATH
  "A site folder of the browser's game, for its tests in headless Chromium (make web-test)")
if(NOT TATTLEWICK_WEB_SITE)
  return()
endif()
find_program(TATTLEWICK_NODE node)
if(NOT TATTLEWICK_NODE)
  message(FATAL_ERROR "The browser tests need Node.js (Debian: nodejs; scripts/setup.sh web)")
endif()

# What the browser's game is compared with: the Linux game's title and the lines it prints
# up to the live screen, from a round in an Xvfb of its own.
set(web_reference ${CMAKE_BINARY_DIR}/test-output/web-reference)
add_test(NAME WebReference
  COMMAND $<TARGET_FILE:tattlewick_screenshots> --reference ${web_reference})
set_tests_properties(WebReference PROPERTIES
  LABELS web TIMEOUT 120 FIXTURES_SETUP web-reference ENVIRONMENT "${headless_environment}")

# One browser at a time: Chromium drawing with SwiftShader takes a core or two by itself.
# A file's tests run one after another in one browser; each opens the game afresh.
set(web_needs_reference title round)
set(web_environment
  TATTLEWICK_WEB_SITE=${TATTLEWICK_WEB_SITE}
  TATTLEWICK_WEB_REFERENCE=${web_reference}
  TATTLEWICK_WEB_OUTPUT=${CMAKE_BINARY_DIR}/test-output/web)
file(GLOB web_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/*.test.js)
foreach(file ${web_tests})
  get_filename_component(name ${file} NAME)
  string(REPLACE ".test.js" "" name ${name})
  add_test(NAME Web.${name} COMMAND ${TATTLEWICK_NODE} --test ${file}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/web)
  set_tests_properties(Web.${name} PROPERTIES
    LABELS web TIMEOUT 600 RESOURCE_LOCK web-browser
    ENVIRONMENT "${web_environment}")
  if(name IN_LIST web_needs_reference)
    set_tests_properties(Web.${name} PROPERTIES FIXTURES_REQUIRED web-reference)
  endif()
endforeach()
