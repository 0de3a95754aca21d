# ZumConf: one tick of the joystick monitor and a pad's event to its label painted
# (config_monitor_bench, on an emulated pad), and a session of the built program on Xvfb:
# start to the main window painted, memory, idle CPU with the monitor watching
# (bench/config_session.sh).
if(TARGET ZumConf)
  add_executable(config_monitor_bench ${CMAKE_CURRENT_LIST_DIR}/config_monitor_bench.cpp)
  target_link_libraries(config_monitor_bench PRIVATE zum_config_program zum_emulated_pad
    benchmark::benchmark)

  # Preloaded into ZumConf: notes its first paint on the X server.
  add_library(config_paint_probe MODULE ${CMAKE_CURRENT_LIST_DIR}/config_paint_probe.c)
  target_link_libraries(config_paint_probe PRIVATE ${CMAKE_DL_LIBS})

  add_executable(config_idle_zumconf ${CMAKE_CURRENT_LIST_DIR}/config_idle_zumconf.cpp)
  target_link_libraries(config_idle_zumconf PRIVATE zum_config_program zum_emulated_pad)

  # The bare Qt6 Widgets window that ZumConf's start is measured beside.
  add_executable(config_bare_window ${CMAKE_CURRENT_LIST_DIR}/config_bare_window.cpp)
  target_link_libraries(config_bare_window PRIVATE Qt6::Widgets)

  add_executable(config_session ${CMAKE_CURRENT_LIST_DIR}/config_session.cpp)
  target_compile_definitions(config_session PRIVATE
    ZUM_PAINT_PROBE="$<TARGET_FILE:config_paint_probe>"
    ZUM_CONF="$<TARGET_FILE:ZumConf>"
    ZUM_CONF_JOYSTICK="$<TARGET_FILE:config_idle_zumconf>"
    ZUM_BARE_WINDOW="$<TARGET_FILE:config_bare_window>"
    ZUM_CABINET="${CMAKE_SOURCE_DIR}/cabinet")
  add_dependencies(config_session config_paint_probe ZumConf config_idle_zumconf
    config_bare_window)
endif()
