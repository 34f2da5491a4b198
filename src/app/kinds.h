#pragma once
// Every kind the program's definitions may name.

#include "forms/kindregistry.h"

namespace app {

/// The registry of all kinds, built once.
const forms::KindRegistry &standardKinds();

} // namespace app
