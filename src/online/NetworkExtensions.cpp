#include "online/NetworkExtensions.h"

#include "engine/crypto/Md5.h"

namespace OrvoNetwork {

std::string NetworkExtensions::CalculateMD5Hash(const std::string& text) { return engine::Md5::Hex(text); }

}  // namespace OrvoNetwork
