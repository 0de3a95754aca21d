# Program launch and folder list: entering big folders, and the time to a started program.
if(TARGET zum_frontend_posix)
  add_executable(launch_folder_bench ${CMAKE_CURRENT_LIST_DIR}/launch_folder_bench.cpp)
  target_link_libraries(launch_folder_bench PRIVATE zum_frontend benchmark::benchmark)

  add_executable(launch_start_bench ${CMAKE_CURRENT_LIST_DIR}/launch_start_bench.cpp)
  target_link_libraries(launch_start_bench PRIVATE zum_frontend_posix)
  target_compile_definitions(launch_start_bench PRIVATE
    ZUM_RECORDER="$<TARGET_FILE:launch_recorder>")
  add_dependencies(launch_start_bench launch_recorder)
endif()

# ZumFE's hand-over of the focus to a started program and its close over D-Bus, on Xvfb with
# a private session bus (bench/launch_focus.sh).
if(TARGET zum_frontend_program AND TARGET frontend_present_probe)
  find_package(X11 REQUIRED)
  pkg_check_modules(ZUM_BENCH_SYSTEMD REQUIRED IMPORTED_TARGET libsystemd)
  add_executable(launch_focus_bench ${CMAKE_CURRENT_LIST_DIR}/launch_focus_bench.cpp)
  target_link_libraries(launch_focus_bench PRIVATE X11::X11 X11::Xtst PkgConfig::ZUM_BENCH_SYSTEMD)
  target_compile_definitions(launch_focus_bench PRIVATE
    ZUM_PROBE="$<TARGET_FILE:frontend_present_probe>"
    ZUM_FRONTEND="$<TARGET_FILE:ZumFE>"
    ZUM_WINDOW_RECORDER="$<TARGET_FILE:launch_window_recorder>"
    ZUM_CABINET="${CMAKE_BINARY_DIR}/cabinet/ZumCabinet")
  add_dependencies(launch_focus_bench frontend_present_probe launch_window_recorder ZumFE
    zum_cabinet)
endif()
