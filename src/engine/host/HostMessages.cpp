/*
 * Passes each message and its closing callback to the installed presenter, or, when there is none,
 * writes the text to standard error and runs the callback before returning.
 */
#include "engine/host/HostMessages.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

HostMessages::Presenter& CurrentPresenter() {
  static HostMessages::Presenter presenter;
  return presenter;
}

}  // namespace

void HostMessages::Tell(const HostMessage& message, Closed onClosed) {
  if (const Presenter& presenter = CurrentPresenter()) {
    presenter(message, std::move(onClosed));
    return;
  }
  std::fprintf(stderr, "%s\n", message.text.c_str());
  std::fflush(stderr);
  if (onClosed) onClosed();
}

void HostMessages::SetPresenter(Presenter presenter) { CurrentPresenter() = std::move(presenter); }

}  // namespace engine
