# The browser's game: a static folder that any web server can host, nothing run on the
# server. The build folder itself is the site:
#   index.html            the page (dist/web/index.html): the canvas, the loading line,
#                         the notice when the game has ended; it names the build's files
#                         by the build's hash (cmake/WebSiteHash.cmake)
#   tattlewick.js/.wasm   the game, as Emscripten builds it
#   tattlewick.data       the data tree (data/) but for its larger pictures, which the
#                         page downloads before main
#   img/2x/, img/4x/      the larger pictures, which the game fetches when a screen
#                         draws one larger than its 1x, after the first frame
#   manifest.webmanifest  name, colours and icons, so the page installs as an app
#   service-worker.js     keeps every file above, so the page plays offline, in a cache
#                         named by the same hash, so an update arrives at the next load
#   icon-*.png            the favicon and the manifest's icons, plain and maskable
set_target_properties(tattlewick PROPERTIES SUFFIX .js)

set(WEB_PAGE ${CMAKE_SOURCE_DIR}/dist/web)
set(WEB_JS_LIBRARY ${CMAKE_SOURCE_DIR}/platform/web/Page.js)
set(WEB_CONTEXT_JS_LIBRARY ${CMAKE_SOURCE_DIR}/platform/web/ContextLoss.js)

target_link_options(tattlewick PRIVATE
  --js-library ${WEB_JS_LIBRARY}
  # In one piece: CMake drops an option that came before, and so a second --js-library.
  "SHELL:--js-library ${WEB_CONTEXT_JS_LIBRARY}"
  --preload-file ${CMAKE_SOURCE_DIR}/data@/
  # The larger pictures stay out of the first download; the game fetches them.
  "SHELL:--exclude-file */img/[0-9]x"
  "SHELL:--exclude-file */img/[0-9]x/*"
  # The C runtime's exit runs the static objects' destructors (the sound device closes)
  # and has the page say that the game has ended.
  -sEXIT_RUNTIME=1
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web)
set_property(TARGET tattlewick APPEND PROPERTY LINK_DEPENDS ${WEB_JS_LIBRARY})
set_property(TARGET tattlewick APPEND PROPERTY LINK_DEPENDS ${WEB_CONTEXT_JS_LIBRARY})
# A change in the data tree packs it again.
file(GLOB_RECURSE WEB_DATA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
set_property(TARGET tattlewick APPEND PROPERTY LINK_DEPENDS ${WEB_DATA})

# The larger pictures beside the game, as the game's data folder has them.
file(GLOB WEB_LARGER_PICTURES CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/data
  ${CMAKE_SOURCE_DIR}/data/img/[0-9]x/*)
foreach(file ${WEB_LARGER_PICTURES})
  configure_file(${CMAKE_SOURCE_DIR}/data/${file} ${CMAKE_BINARY_DIR}/${file} COPYONLY)
endforeach()

configure_file(${WEB_PAGE}/manifest.webmanifest.in ${CMAKE_BINARY_DIR}/manifest.webmanifest @ONLY)
set(WEB_ICONS icon-32.png icon-192.png icon-512.png icon-maskable-192.png icon-maskable-512.png)
foreach(file ${WEB_ICONS})
  configure_file(${WEB_PAGE}/${file} ${CMAKE_BINARY_DIR}/${file} COPYONLY)
endforeach()

# After each link, the site's build is named by its files' contents, and the page and the
# service worker are written with that name (cmake/WebSiteHash.cmake says how and why).
set(WEB_SITE_HASH ${CMAKE_SOURCE_DIR}/cmake/WebSiteHash.cmake)
list(TRANSFORM WEB_ICONS PREPEND ${CMAKE_BINARY_DIR}/ OUTPUT_VARIABLE web_icon_copies)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/site-hash.stamp
  BYPRODUCTS ${CMAKE_BINARY_DIR}/index.html ${CMAKE_BINARY_DIR}/service-worker.js
  COMMAND ${CMAKE_COMMAND} -DSITE=${CMAKE_BINARY_DIR} -DPAGE=${WEB_PAGE} -P ${WEB_SITE_HASH}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/site-hash.stamp
  DEPENDS tattlewick ${WEB_SITE_HASH} ${WEB_PAGE}/index.html ${WEB_PAGE}/service-worker.js.in
    ${CMAKE_BINARY_DIR}/manifest.webmanifest ${web_icon_copies}
  COMMENT "Naming the site's build by its files' contents"
  VERBATIM)
add_custom_target(web_site ALL DEPENDS ${CMAKE_BINARY_DIR}/site-hash.stamp)
