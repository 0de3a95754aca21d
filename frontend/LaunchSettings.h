#pragma once
// The launch settings of the front-end state: the values of the last selected LAUNCHER or
// LIST item. The wait flag is on in a fresh record, as it is when the menu file leaves it out.
#include <string>

namespace zum {

struct LaunchSettings {
    std::string path;  // LIST only
    std::string exe;
    std::string params;
    bool paramsOrder = false;  // LIST only: params before the file argument
    bool useQuote = false;     // LIST only: the file argument in double quotes
    bool wait = true;
};

}  // namespace zum
