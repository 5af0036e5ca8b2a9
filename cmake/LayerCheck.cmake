# Writes the layers, their folders, archives and the layers they link to into the build tree, and
# adds the test that checks includes and link references against them.
get_property(velmar_layers GLOBAL PROPERTY VELMAR_LAYERS)
set(layer_lines "")
foreach(layer IN LISTS velmar_layers)
  get_property(dirs GLOBAL PROPERTY VELMAR_LAYER_DIRS_${layer})
  get_property(depends GLOBAL PROPERTY VELMAR_LAYER_DEPENDS_${layer})
  list(JOIN dirs "," dirs_text)
  list(JOIN depends "," depends_text)
  string(APPEND layer_lines "${layer} ${dirs_text} $<TARGET_FILE:${layer}> ${depends_text}\n")
endforeach()
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/layers.txt CONTENT "${layer_lines}")

find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME layers_graph
           COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/check-layer-graph.py
                   ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/layers.txt)
endif()
