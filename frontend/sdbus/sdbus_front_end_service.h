#pragma once
// ZumFE on the session bus: the name org.zumcabinet.FrontEnd, object /org/zumcabinet/FrontEnd,
// interface org.zumcabinet.FrontEnd1, through which ZumJoy closes the program in front.
#include <memory>

#include "ProgramClose.h"

namespace zum {

class FrontEndBusService {
  public:
    virtual ~FrontEndBusService() = default;
};

// Connects to the session bus, owns the name and answers its methods on a thread of its
// own, which also runs the close's grace periods: the bus is answered whatever the front
// end's thread does, waiting for a program included. Without a session bus, or with the
// name taken, the thread says so in one line on standard error and ends; the front end
// runs as before. `close` is used on that thread only, and must outlive the service.
std::unique_ptr<FrontEndBusService> startFrontEndBusService(ProgramClose& close);

}  // namespace zum
