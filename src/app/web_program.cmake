# The browser's program: hearthlight.html (from web_shell.html), .js, .wasm and .data, the
# last holding the assets under /assets and the two fonts under /fonts.
add_executable(hearthlight src/app/web_main.cpp)
target_link_libraries(hearthlight PRIVATE hl_app)
set_target_properties(hearthlight PROPERTIES SUFFIX ".html")

# The fonts the native game finds in the system folders, from the same Debian packages.
find_file(HL_FONT_FESTIVE lobster.otf PATHS /usr/share/fonts/opentype/lobster NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_file(HL_FONT_PLAIN DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT HL_FONT_FESTIVE OR NOT HL_FONT_PLAIN)
  message(FATAL_ERROR "the browser build packs fonts-lobster and fonts-dejavu-core: install them")
endif()

set(web_shell ${CMAKE_SOURCE_DIR}/src/app/web_shell.html)
set(web_runtime ${CMAKE_SOURCE_DIR}/src/app/web_runtime.js)
# SDL's audio calls these two of Emscripten's library functions; their names start with a
# dollar sign, which no quoting carries through CMake, Ninja and the shell, so they go in a file.
set(web_funcs ${CMAKE_CURRENT_BINARY_DIR}/web_library_functions.txt)
file(WRITE ${web_funcs} "$autoResumeAudioContext\n$dynCall\n")
target_link_options(hearthlight PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web -lidbfs.js
  -sMINIFY_HTML=0  # the packaged minifier fails; the page is small anyway
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_funcs}"
  "SHELL:--shell-file ${web_shell}" "SHELL:--pre-js ${web_runtime}"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--exclude-file */recipes/*" "SHELL:--exclude-file *.md"
  "SHELL:--preload-file ${HL_FONT_FESTIVE}@/fonts/lobster.otf"
  "SHELL:--preload-file ${HL_FONT_PLAIN}@/fonts/DejaVuSans.ttf")
# The packed assets are made at link time, so any asset change links again.
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET hearthlight APPEND PROPERTY LINK_DEPENDS ${web_shell} ${web_runtime} ${web_assets})
