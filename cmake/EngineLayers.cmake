# The engine's folders form a stack: a folder may include its own headers and
# those of the folders below it, never one above. Run at configure time
# (include() with ENGINE_DIR set) and before every build of the engine
# (cmake -DENGINE_DIR=... -P EngineLayers.cmake), so that an include that
# breaks the order fails the build.
#
# Every engine header is included with its folder ("capacity/criteria.h"), so
# the folder of each include is plain to see and to check.
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()
set(ORVEX_ENGINE_LAYERS base rock capacity input settlement output run)

function(orvex_check_engine_layers engine_dir)
  set(problems "")
  file(GLOB stray LIST_DIRECTORIES false "${engine_dir}/*.cpp" "${engine_dir}/*.h")
  foreach(file IN LISTS stray)
    string(APPEND problems "\n  ${file}: every engine source belongs in one of the folders ${ORVEX_ENGINE_LAYERS}")
  endforeach()
  file(GLOB folders LIST_DIRECTORIES true RELATIVE "${engine_dir}" "${engine_dir}/*")
  foreach(folder IN LISTS folders)
    if(IS_DIRECTORY "${engine_dir}/${folder}" AND NOT folder IN_LIST ORVEX_ENGINE_LAYERS)
      string(APPEND problems "\n  ${engine_dir}/${folder}: a folder the layer order does not name (cmake/EngineLayers.cmake)")
    endif()
  endforeach()
  foreach(folder IN LISTS ORVEX_ENGINE_LAYERS)
    list(FIND ORVEX_ENGINE_LAYERS ${folder} level)
    file(GLOB sources "${engine_dir}/${folder}/*.cpp" "${engine_dir}/${folder}/*.h")
    foreach(file IN LISTS sources)
      file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
      foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
        string(REGEX MATCH "^[^/]+" target "${header}")
        list(FIND ORVEX_ENGINE_LAYERS "${target}" target_level)
        if(NOT header MATCHES "/" OR target_level EQUAL -1)
          string(APPEND problems "\n  ${file}: \"${header}\" must be included with its engine folder (e.g. \"base/problem.h\")")
        elseif(target_level GREATER level)
          string(APPEND problems "\n  ${file}: ${folder}/ may not include \"${header}\" from ${target}/, a folder above it")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(problems)
    message(FATAL_ERROR "The engine's folder order (${ORVEX_ENGINE_LAYERS}, lowest first) is broken:${problems}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  orvex_check_engine_layers("${ENGINE_DIR}")
endif()
