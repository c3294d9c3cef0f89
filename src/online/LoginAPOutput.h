#pragma once

#include "online/APIOutput.h"

namespace OrvoNetwork {

// The sign-in answer; the remote configuration is read from its text.
class LoginAPOutput : public APIOutput {};

}  // namespace OrvoNetwork
