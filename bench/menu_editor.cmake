# ZumConf's menu layout editor: a menu of 10,000 items loaded and shown, saved, and an item
# renamed by one keystroke in a menu of 1,000 items; the logic alone and in the window.
if(TARGET zum_menu_editor_qt)
  add_executable(menu_editor_bench ${CMAKE_CURRENT_LIST_DIR}/menu_editor_bench.cpp)
  target_link_libraries(menu_editor_bench PRIVATE zum_menu_editor_qt zum_testing Qt6::Test
    benchmark::benchmark)
endif()
