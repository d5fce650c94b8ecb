#pragma once
#include <stdexcept>
#include <string>

namespace thermo {

// A coefficient file that cannot be used, or a state that an equation cannot give. The generator
// stops on it with its message; nothing is extrapolated in its place.
class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

} // namespace thermo
