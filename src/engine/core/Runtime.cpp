/*
 * Drives the app frame by frame and owns the objects, systems, routines and scenes it works on.
 * Frame advances time, runs starts, input, fixed steps, updates, routines, animation, late updates
 * and rendering, then carries out destroys, a due scene swap and a requested quit. Objects own
 * their components, while components_ is a flat list of raw pointers that those phases walk by
 * index. Callbacks may change the tree, so walks use Ref snapshots or fixed counts, removal only
 * empties a slot, and an object whose callback is running is destroyed later.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routine/MainThread.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {
Runtime* g_current = nullptr;

// The loop's last line of defence: an exception escaping a callback is logged
// with its stack text and the frame goes on.
template <typename F>
void Guarded(const char* what, Component* c, F&& f) {
  // Marks the component as having code on the stack; DestroyImmediate asks for this before freeing
  // anything.
  CallbackScope running(c);
  try {
    f();
  } catch (const std::exception& e) {
    std::string where = c ? std::string(what) + " of " + c->gameObject().Name() : std::string(what);
    Log::Exception(std::string(e.what()) + " (in " + where + ")", Log::ThrownStackText());
  } catch (...) {
    Log::Exception(std::string("unknown exception in ") + what, Log::ThrownStackText());
  }
}
}  // namespace

Runtime::Runtime()
    : routines_(std::make_unique<RoutineScheduler>()),
      scenes_(std::make_unique<SceneManager>(*this)),
      mainThread_(std::this_thread::get_id()),
      previous_(g_current) {
  g_current = this;
}

Runtime::~Runtime() {
  // Tear down without callbacks' side effects reaching a dead runtime.
  routines_->StopAll();
  DestroyAllRoots();
  roots_.clear();
  systems_.clear();
  // Kept until here so that teardown callbacks can still reach this runtime through Current.
  g_current = previous_;
}

Runtime& Runtime::Current() {
  if (!g_current) throw std::logic_error("no engine Runtime exists");
  return *g_current;
}

bool Runtime::HasCurrent() { return g_current != nullptr; }

void Runtime::AddSystem(std::unique_ptr<EngineSystem> system) { systems_.push_back(std::move(system)); }

void Runtime::ForEachSystem(const char* phase, const std::function<void(EngineSystem&)>& visit) {
  // By index: a callback inside a phase may add a system (it joins at the
  // next phase); systems are only removed with the runtime.
  const std::size_t count = systems_.size();
  for (std::size_t i = 0; i < count; ++i) {
    EngineSystem* system = systems_[i].get();
    Guarded(phase, nullptr, [&] { visit(*system); });
  }
}

GameObject* Runtime::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(GameObject::Key{}, std::move(name));
  GameObject* raw = object.get();
  AttachTo(std::move(object), parent, parent ? parent->children_.size() : roots_.size());
  return raw;
}

std::unique_ptr<GameObject> Runtime::Detach(GameObject& object) {
  auto& list = object.parent_ ? object.parent_->children_ : roots_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == &object) {
      auto owned = std::move(*it);
      list.erase(it);
      object.parent_ = nullptr;
      ++GameObject::hierarchyVersion_;
      return owned;
    }
  }
  return nullptr;
}

void Runtime::AttachTo(std::unique_ptr<GameObject> object, GameObject* parent, std::size_t index) {
  object->parent_ = parent;
  ++GameObject::hierarchyVersion_;
  // The parent already carries the flag, so the child gives up its own.
  if (parent && parent->persistent_) object->persistent_ = false;
  auto& list = parent ? parent->children_ : roots_;
  index = std::min(index, list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
}

void Runtime::Register(Component& component) {
  components_.push_back(&component);
  pendingStarts_.emplace_back(component);
  startsMayRun_ = true;
  // During a build Awake waits for EndBuild, when the tree is complete; otherwise it runs now.
  if (buildDepth_ == 0 && component.gameObject().ActiveInHierarchy()) {
    component.awoken_ = true;
    Guarded("Awake", &component, [&] { component.Awake(); });
    // Asked after Awake, which may have disabled the component or deactivated its object.
    if (component.IsActiveAndEnabled()) SendEnable(component);
  }
}

void Runtime::Unregister(Component& component) {
  auto it = std::find(components_.begin(), components_.end(), &component);
  // The slot is emptied rather than erased, so loops that are walking the list by index neither
  // skip nor repeat a component.
  if (it != components_.end()) {
    *it = nullptr;
    ++removedComponents_;
  }
}

void Runtime::ForEachComponent(const std::function<void(Component&)>& visit) const {
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
    if (components_[i] && !components_[i]->destroyed_) visit(*components_[i]);
  }
}

std::vector<GameObject*> Runtime::Subtree(GameObject& root) {
  std::vector<GameObject*> out;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    out.push_back(o);
    // Pushed last child first, so the first comes off the stack first: a root with children A and
    // B, where A holds A1, gives root, A, A1, B.
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
  return out;
}

void Runtime::OnActivationChanged(GameObject& object, bool active) {
  startsMayRun_ = true;
  // Walk a snapshot: callbacks may add or remove objects.
  std::vector<Ref<GameObject>> objects;
  for (GameObject* o : Subtree(object)) objects.emplace_back(o);
  for (auto& ref : objects) {
    GameObject* o = ref.Get();
    if (!o || o->destroyed_ || o->ActiveInHierarchy() != active) continue;
    std::vector<Ref<Component>> comps;
    for (const auto& c : o->components_) comps.emplace_back(c.get());
    for (auto& cref : comps) {
      Component* c = cref.Get();
      // Asked again for each component, since an earlier callback may have switched the object
      // back; the rest then gets nothing from this walk.
      if (!c || c->destroyed_ || o->ActiveInHierarchy() != active) continue;
      if (active) {
        if (!c->awoken_) {
          c->awoken_ = true;
          Guarded("Awake", c, [&] { c->Awake(); });
        }
        if (c->IsActiveAndEnabled()) SendEnable(*c);
      } else {
        routines_->StopAllOf(*c);
        SendDisable(*c);
      }
    }
  }
}

void Runtime::OnComponentEnabledChanged(Component& c) {
  startsMayRun_ = true;
  // An enable change before Awake or on an inactive object is only stored; activation reads the
  // flag later.
  if (!c.owner_->ActiveInHierarchy() || !c.awoken_ || c.destroyed_) return;
  if (c.enabled_) {
    SendEnable(c);
  } else {
    // Unlike deactivation, this does not stop the component's routines.
    SendDisable(c);
  }
}

void Runtime::SendEnable(Component& c) {
  // The flag keeps the two callbacks strictly alternating, however many paths ask for them.
  if (c.enableSent_) return;
  c.enableSent_ = true;
  Guarded("OnEnable", &c, [&] { c.OnEnable(); });
}

void Runtime::SendDisable(Component& c) {
  if (!c.enableSent_) return;
  c.enableSent_ = false;
  Guarded("OnDisable", &c, [&] { c.OnDisable(); });
}

void Runtime::EndBuild(GameObject& root) {
  if (--buildDepth_ > 0) return;
  if (root.ActiveInHierarchy()) AwakeTree(root);
}

void Runtime::AwakeTree(GameObject& root) { OnActivationChanged(root, true); }

void Runtime::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  root->persistent_ = true;
}

void Runtime::Destroy(GameObject& object, float delaySeconds) {
  // The delay runs on scaled time: 2 s asked at 10 is due at the end of the first frame whose
  // scaledTime has reached 12, and a timeScale of 0 holds it back.
  destroyQueue_.push_back({Ref<Object>(&object), true, time_.scaledTime + delaySeconds});
}

void Runtime::Destroy(Component& component) {
  destroyQueue_.push_back({Ref<Object>(&component), false, time_.scaledTime});
}

void Runtime::TearDown(Component& c) {
  // Marked first, so that ForEachComponent and a nested DestroyImmediate pass it by while its last
  // callbacks run.
  c.destroyed_ = true;
  routines_->StopAllOf(c);
  if (c.awoken_) {
    SendDisable(c);
    Guarded("OnDestroy", &c, [&] { c.OnDestroy(); });
  }
  // Catches routines that OnDisable or OnDestroy started.
  routines_->StopAllOf(c);
}

bool Runtime::RunsACallback(GameObject& object) {
  for (GameObject* o : Subtree(object)) {
    for (const auto& c : o->components_) {
      if (CallbackScope::IsRunning(*c)) return true;
    }
  }
  return false;
}

void Runtime::DestroyImmediate(Component& c) {
  if (c.destroyed_) return;
  if (CallbackScope::IsRunning(c)) {
    // Its own code is on the stack: free it once that has returned.
    Destroy(c);
    return;
  }
  TearDown(c);
  // The raw pointer must leave components_ before the component is freed.
  Unregister(c);
  auto& list = c.owner_->components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == &c) {
      auto owned = std::move(*it);
      list.erase(it);
      break;
    }
  }
}

void Runtime::DestroyImmediate(GameObject& object) {
  if (object.destroyed_) return;
  if (RunsACallback(object)) {
    Destroy(object);
    return;
  }
  // The callbacks may change the tree: they may destroy components of it,
  // add components or children to it, or move objects into it. So walk
  // snapshots, and walk again until a pass finds nothing new: whatever
  // joined the dying tree dies with it.
  for (;;) {
    std::vector<GameObject*> order = Subtree(object);
    std::reverse(order.begin(), order.end());  // children first
    std::vector<Ref<Component>> pending;
    for (GameObject* o : order) {
      // Marks each object before the callbacks run, so a nested DestroyImmediate on any of them
      // returns at once.
      o->destroyed_ = true;
      for (const auto& c : o->components_) {
        if (!c->destroyed_) pending.emplace_back(c.get());
      }
    }
    if (pending.empty()) break;
    for (auto& ref : pending) {
      if (Component* c = ref.Get(); c && !c->destroyed_) TearDown(*c);
    }
  }
  // Only now has every component had its callbacks; their raw pointers leave the list before the
  // objects are freed.
  for (GameObject* o : Subtree(object)) {
    for (const auto& c : o->components_) Unregister(*c);
  }
  auto owned = Detach(object);
  owned.reset();
}

void Runtime::DestroyAllRoots() {
  while (!roots_.empty()) {
    GameObject* last = roots_.back().get();
    DestroyImmediate(*last);
    // A root whose callback is running (a quit from inside one) goes when
    // the runtime does.
    if (!roots_.empty() && roots_.back().get() == last) break;
  }
}

void Runtime::RunPendingStarts() {
  // Nothing added, enabled, activated or moved since the last check means that no waiting
  // component can have become ready.
  if (!startsMayRun_ && startsCheckedAt_ == GameObject::hierarchyVersion_) return;
  startsMayRun_ = false;
  startsCheckedAt_ = GameObject::hierarchyVersion_;
  // The list is taken over whole: a component registered by a Start joins the fresh list and waits
  // for the next frame.
  std::vector<Ref<Component>> pending = std::move(pendingStarts_);
  pendingStarts_.clear();
  for (auto& ref : pending) {
    Component* c = ref.Get();
    if (!c || c->destroyed_ || c->started_) continue;
    if (!c->awoken_ || !c->IsActiveAndEnabled()) {
      pendingStarts_.push_back(ref);
      continue;
    }
    c->started_ = true;
    Guarded("Start", c, [&] { c->Start(); });
  }
}

void Runtime::RunFixedSteps() {
  fixedAccumulator_ += time_.deltaTime;
  const float frameDelta = time_.deltaTime;
  // With steps of 0.02 s, a 0.05 s frame after an empty accumulator runs two steps and carries
  // 0.01 over. The small tolerance lets a remainder that rounding left just short of a step still
  // count as one.
  while (fixedAccumulator_ + 1e-9 >= Time::kFixedDeltaTime) {
    fixedAccumulator_ -= Time::kFixedDeltaTime;
    time_.fixedTime += Time::kFixedDeltaTime;
    ++time_.fixedStepCount;
    time_.inFixedStep = true;
    // Code in the step reads the step length as deltaTime; the frame's value is put back after the
    // routines have run.
    time_.deltaTime = Time::kFixedDeltaTime;
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Component* c = components_[i];
      if (c && c->started_ && c->IsActiveAndEnabled()) Guarded("FixedUpdate", c, [&] { c->FixedUpdate(); });
    }
    ForEachSystem("fixed step", [](EngineSystem& s) { s.OnFixedStep(); });
    routines_->ResumeFixedPhase(time_.fixedStepCount);
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
  }
}

void Runtime::RunDeferredDestroys() {
  // Destroys requested by the callbacks below go into a new queue and wait for the next pass,
  // which also keeps this loop's list unchanged.
  std::vector<PendingDestroy> queue = std::move(destroyQueue_);
  destroyQueue_.clear();
  for (auto& d : queue) {
    Object* target = d.target.Get();
    if (!target) continue;
    if (d.atScaledTime > time_.scaledTime) {
      destroyQueue_.push_back(d);
      continue;
    }
    if (d.isObject) {
      DestroyImmediate(*static_cast<GameObject*>(target));
    } else {
      DestroyImmediate(*static_cast<Component*>(target));
    }
  }
  // Compacts only when it pays: 100 empty slots among 150 are erased, 100 among 300 stay. Frame
  // gets here after its component loops, whose indexes the erase would shift.
  if (removedComponents_ > 64 && removedComponents_ * 2 > components_.size()) {
    std::erase(components_, nullptr);
    removedComponents_ = 0;
  }
}

void Runtime::SendPause(bool paused) {
  ForEachSystem("pause", [paused](EngineSystem& s) { s.OnPause(paused); });
  ForEachComponent([&](Component& c) {
    if (c.awoken_ && c.IsActiveAndEnabled()) Guarded("OnApplicationPause", &c, [&] { c.OnApplicationPause(paused); });
  });
}

void Runtime::Frame(float unscaledDelta) {
  if (paused_ || quit_) return;
  if (!launched_) {
    launched_ = true;
    SendPause(false);
  }
  time_.unscaledDeltaTime = unscaledDelta;
  // The cap limits how many fixed steps a long stall can cause; unscaledTime and realtime still
  // take the full delta.
  time_.deltaTime = std::min(unscaledDelta, Time::kMaximumDeltaTime) * time_.timeScale;
  time_.scaledTime += time_.deltaTime;
  time_.unscaledTime += unscaledDelta;
  time_.realtime += unscaledDelta;
  ++time_.frameCount;

  // Comes before the updates, so a component has had Start before its first FixedUpdate or Update.
  RunPendingStarts();
  ForEachSystem("input", [](EngineSystem& s) { s.OnInput(); });
  RunFixedSteps();
  MainThread::Drain();

  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c && c->started_ && c->IsActiveAndEnabled()) Guarded("Update", c, [&] { c->Update(); });
  }
  routines_->ResumeFramePhase(time_.frameCount, time_.scaledTime, time_.realtime);
  ForEachSystem("animate", [](EngineSystem& s) { s.OnAnimate(); });
  for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c && c->started_ && c->IsActiveAndEnabled()) Guarded("LateUpdate", c, [&] { c->LateUpdate(); });
  }
  ForEachSystem("render", [](EngineSystem& s) { s.OnRender(); });
  ++time_.endOfFrameCount;
  routines_->ResumeEndOfFramePhase(time_.endOfFrameCount);
  RunDeferredDestroys();
  scenes_->SwapIfDue();
  if (quitRequested_) Quit();
}

void Runtime::Pause() {
  if (paused_ || quit_) return;
  SendPause(true);
  paused_ = true;
}

void Runtime::Resume() {
  if (!paused_ || quit_) return;
  paused_ = false;
  // Before the first frame the launch notice is the resume notice: it comes
  // with the first frame, once.
  if (launched_) SendPause(false);
}

void Runtime::Quit() {
  if (quit_) return;
  // A paused app has had this notice already.
  if (!paused_) SendPause(true);
  ForEachComponent([&](Component& c) {
    if (c.awoken_ && c.IsActiveAndEnabled()) Guarded("OnApplicationQuit", &c, [&] { c.OnApplicationQuit(); });
  });
  // Set before teardown, so Frame, Pause, Resume or Quit called from an OnDestroy returns at once.
  quit_ = true;
  routines_->StopAll();
  DestroyAllRoots();
  Guarded("shutdown", nullptr, [&] { onShutdown_.Invoke(); });
}

void Runtime::DestroySceneObjects() {
  // Destroying one root may run callbacks that destroy others, so handles are collected first and
  // dead ones skipped. Roots created meanwhile are not in the list and stay.
  std::vector<Ref<GameObject>> doomed;
  for (const auto& root : roots_) {
    if (!root->persistent_) doomed.emplace_back(root.get());
  }
  for (auto& ref : doomed) {
    if (GameObject* o = ref.Get()) DestroyImmediate(*o);
  }
}

// The free functions act on the current runtime and so throw when there is none.
void Destroy(GameObject& object, float delaySeconds) { Runtime::Current().Destroy(object, delaySeconds); }
void Destroy(Component& component) { Runtime::Current().Destroy(component); }
void DestroyImmediate(GameObject& object) { Runtime::Current().DestroyImmediate(object); }
void DontDestroyOnLoad(GameObject& object) { Runtime::Current().DontDestroyOnLoad(object); }

}  // namespace engine
