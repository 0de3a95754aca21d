# The cabinet session: its start to the front end's first frame, with the window manager
# and without it (bench/cabinet_session.sh, on the installed tree).
if(TARGET frontend_present_probe)
  # The monotonic clock the present probe writes, read from the shell.
  add_executable(session_monotonic_now ${CMAKE_CURRENT_LIST_DIR}/session_monotonic_now.c)
endif()
