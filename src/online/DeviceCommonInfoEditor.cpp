/*
 * Reports success inside the call itself, as fixed facts leave nothing to wait for.
 */
#include "online/DeviceCommonInfoEditor.h"

namespace OrvoNetwork {

void DeviceCommonInfoEditor::StartFetch(OrvoDeviceFetchResult resultHanlder) {
  if (resultHanlder) resultHanlder(true);
}

}  // namespace OrvoNetwork
