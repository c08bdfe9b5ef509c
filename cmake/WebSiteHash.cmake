# Names a build of the browser's site by its files' contents, and writes the two files
# that carry the name: the page (tattlewick.js?v=NAME, and the same on the .wasm, the .data
# and the larger pictures through Module.locateFile) and the service worker (its cache,
# and the files it keeps).
# cmake/WebPage.cmake runs it after every link of the game; tests/web/update.test.js runs
# it on a site whose data it changed, as a rebuild would:
#   cmake -DSITE=<site folder> -DPAGE=<dist/web> -P cmake/WebSiteHash.cmake
# The name is the first 16 hex digits of a SHA-256 over the site's files and the two
# templates, so a rebuild that changes any file gives a new name, and one that changes
# nothing gives the same name and leaves index.html and service-worker.js as they are.
cmake_minimum_required(VERSION 3.16)
foreach(variable SITE PAGE)
  if(NOT IS_DIRECTORY "${${variable}}")
    message(FATAL_ERROR "WebSiteHash: ${variable} names no folder ('${${variable}}')")
  endif()
  get_filename_component(${variable} "${${variable}}" ABSOLUTE)
endforeach()

# Emscripten 3.1.6's file packager puts a random UUID in tattlewick.js at every link
# (package_uuid, read only by its IndexedDB package cache, which the game doesn't use), so
# a link of the same inputs would give another script and another name. As later
# Emscripten does, the package is named by its data's SHA-256 instead.
file(SHA256 "${SITE}/tattlewick.data" data_sha256)
file(READ "${SITE}/tattlewick.js" script)
string(REGEX REPLACE "\"package_uuid\": *\"[^\"]*\"" "\"package_uuid\": \"sha256-${data_sha256}\""
  named "${script}")
if(named STREQUAL script)
  if(NOT script MATCHES "\"package_uuid\": \"sha256-${data_sha256}\"")
    message(FATAL_ERROR "WebSiteHash: no package_uuid in ${SITE}/tattlewick.js")
  endif()
else()
  file(WRITE "${SITE}/tattlewick.js" "${named}")
endif()

# What goes in the name: every file of the site but the two written below, whose
# templates stand for them.
file(GLOB icons RELATIVE "${SITE}" "${SITE}/icon-*.png")
list(SORT icons)
set(listing "")
foreach(file tattlewick.js tattlewick.wasm tattlewick.data manifest.webmanifest ${icons})
  if(NOT EXISTS "${SITE}/${file}")
    message(FATAL_ERROR "WebSiteHash: ${SITE}/${file} is missing")
  endif()
  file(SHA256 "${SITE}/${file}" sha256)
  string(APPEND listing "${sha256}  ${file}\n")
  if(file MATCHES "^tattlewick\\.(js|wasm|data)$")
    string(TOUPPER "${CMAKE_MATCH_1}" kind)
    set(${kind}_SHA256 "${sha256}")
  endif()
endforeach()
# The larger pictures, which the worker keeps as the game fetches them, each checked
# against its SHA-256 as the game's files are.
file(GLOB pictures RELATIVE "${SITE}" "${SITE}/img/[0-9]x/*")
list(SORT pictures)
set(picture_entries "")
foreach(file ${pictures})
  file(SHA256 "${SITE}/${file}" sha256)
  string(APPEND listing "${sha256}  ${file}\n")
  string(APPEND picture_entries "  '${file}': '${sha256}',\n")
endforeach()
foreach(file index.html service-worker.js.in)
  file(SHA256 "${PAGE}/${file}" sha256)
  string(APPEND listing "${sha256}  template/${file}\n")
endforeach()
string(SHA256 site_hash "${listing}")
string(SUBSTRING "${site_hash}" 0 16 site_hash)

# Writes `text` to `file` only if it differs, so that an unchanged name leaves the file,
# and its time, alone.
function(write_if_changed file text)
  if(EXISTS "${file}")
    file(READ "${file}" old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE "${file}" "${text}")
endfunction()

file(READ "${PAGE}/index.html" page)
string(REPLACE "@SITE_HASH@" "${site_hash}" page "${page}")
write_if_changed("${SITE}/index.html" "${page}")

file(READ "${PAGE}/service-worker.js.in" worker)
string(REPLACE "@SITE_HASH@" "${site_hash}" worker "${worker}")
foreach(kind JS WASM DATA)
  string(REPLACE "@${kind}_SHA256@" "${${kind}_SHA256}" worker "${worker}")
endforeach()
string(REPLACE "@LARGER_PICTURES@\n" "${picture_entries}" worker "${worker}")
write_if_changed("${SITE}/service-worker.js" "${worker}")
message(STATUS "The site's build is ${site_hash}")
