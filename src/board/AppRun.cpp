/*
 * Keeps a sign-in flag that starts false and can only be raised, and a replaceable version source.
 * The source is called on each read; while it is empty, the build's version answers.
 */
#include "board/AppRun.h"

#include <utility>

#include "engine/host/Application.h"

namespace {

// Set once a sign-in of this process has finished.
bool signUpFinished = false;

std::function<std::string()>& VersionSource() {
  static std::function<std::string()> source;
  return source;
}

}  // namespace

std::string AppRun::AppVersion() { return VersionSource() ? VersionSource()() : engine::Application::Version(); }

bool AppRun::HasSignUpFinished() { return signUpFinished; }

void AppRun::MarkSignUpFinished() { signUpFinished = true; }

void AppRun::SetAppVersionSource(std::function<std::string()> source) { VersionSource() = std::move(source); }
