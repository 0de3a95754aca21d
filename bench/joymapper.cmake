# ZumJoy: the idle poll tick, an emulated pad's event to the key on an X server, CPU and memory of the
# running program (bench/joymapper_idle.sh).
add_executable(joymapper_poll_bench ${CMAKE_CURRENT_LIST_DIR}/joymapper_poll_bench.cpp)
target_link_libraries(joymapper_poll_bench PRIVATE zum_joymapper zum_common_sdl
  benchmark::benchmark)

add_executable(joymapper_latency ${CMAKE_CURRENT_LIST_DIR}/joymapper_latency.cpp)
target_link_libraries(joymapper_latency PRIVATE zum_joymapper zum_joymapper_x11
  zum_joystick_evdev zum_common_qt zum_emulated_pad)

add_executable(joymapper_idle_zumjoy ${CMAKE_CURRENT_LIST_DIR}/joymapper_idle_program.cpp)
target_link_libraries(joymapper_idle_zumjoy PRIVATE zum_joymapper_program zum_emulated_pad)

add_executable(joymapper_reports_zumjoy ${CMAKE_CURRENT_LIST_DIR}/joymapper_reports_program.cpp)
target_link_libraries(joymapper_reports_zumjoy PRIVATE zum_joymapper_program zum_emulated_pad)
