/*
 * Joins the configured graph host and the encoded social id into a picture address.
 */
#include "online/GraphPicture.h"

#include "online/BackendSettings.h"
#include "online/UrlEncoding.h"

namespace OrvoNetwork {

std::string GraphPicture::LargeUrl(const std::string& socialId) {
  return BackendSettings::GraphHost() + "/" + UrlEncoding::Component(socialId) + "/picture?type=large";
}

}  // namespace OrvoNetwork
