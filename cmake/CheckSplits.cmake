# The engine and the front end meet only through files and one status: the
# front end loads the engine by path and never links or includes it, and the
# engine links nothing of the system and no Qt. Fail the configure step when a
# target breaks that split, so it cannot creep in by accident.

function(orvex_forbid_links target)
  if(NOT TARGET ${target})
    return()
  endif()
  get_target_property(libs ${target} LINK_LIBRARIES)
  get_target_property(ilibs ${target} INTERFACE_LINK_LIBRARIES)
  foreach(lib IN LISTS libs ilibs)
    foreach(forbidden IN LISTS ARGN)
      if(lib MATCHES "${forbidden}")
        message(FATAL_ERROR "${target} must not link ${lib}")
      endif()
    endforeach()
  endforeach()
endfunction()

# The engine: no Qt, no front-end code.
orvex_forbid_links(orvex_engine "^Qt" "orvex_frontend")
orvex_forbid_links(Orvex2017_DLL "^Qt" "orvex_frontend")
# The front end's non-visual core: never the engine, no Qt beyond QtCore.
orvex_forbid_links(orvex_export "orvex_engine" "Orvex2017_DLL" "^Qt")
orvex_forbid_links(orvex_frontend_core "orvex_engine" "Orvex2017_DLL" "^Qt6?::(Gui|Widgets|OpenGL|Svg|PrintSupport)")
# Graph painting and the runner: never the engine, no widgets.
foreach(t orvex_render orvex orvex_draw)
  orvex_forbid_links(${t} "orvex_engine" "Orvex2017_DLL" "Widgets" "orvex_gui")
endforeach()
# The runner loads no Qt: what draws is in orvex_draw, loaded when asked for.
orvex_forbid_links(orvex "^Qt" "orvex_render")
# The window families and the program: never the engine.
foreach(t orvex_gui_entry orvex_gui_graphs orvex_gui_views orvex_gui_main winorvex2017)
  orvex_forbid_links(${t} "orvex_engine" "Orvex2017_DLL")
endforeach()
# A lower window family never links a higher one.
orvex_forbid_links(orvex_gui_entry "orvex_gui_(graphs|views|main)")
orvex_forbid_links(orvex_gui_graphs "orvex_gui_(views|main)")
orvex_forbid_links(orvex_gui_views "orvex_gui_(graphs|main)")

# No front-end source includes an engine header.
file(GLOB_RECURSE _frontend_sources
  ${PROJECT_SOURCE_DIR}/frontend/*.cpp ${PROJECT_SOURCE_DIR}/frontend/*.h
  ${PROJECT_SOURCE_DIR}/cli/*.cpp ${PROJECT_SOURCE_DIR}/cli/*.h)
foreach(src IN LISTS _frontend_sources)
  file(STRINGS ${src} _includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](\\.\\./)*engine/")
  if(_includes)
    message(FATAL_ERROR "${src} includes an engine header: ${_includes}")
  endif()
endforeach()
