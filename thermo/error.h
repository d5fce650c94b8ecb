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

// An iteration that used up its steps without converging: the equation or its coefficients are
// wrong at that state. Every iteration is bounded and ends so, naming the fluid and the state; the
// generator never works around it (a state merely outside a model's range is a plain Error).
class NoConvergence : public Error {
  public:
    using Error::Error;
};

} // namespace thermo
