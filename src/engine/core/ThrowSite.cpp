#include "engine/core/ThrowSite.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>
#include <typeinfo>
#include <unordered_map>

namespace engine {
namespace {

constexpr int kMaxFrames = 48;

using Destructor = void (*)(void*);

// One live exception: where it was thrown and its own destructor (the
// runtime is handed ours, which forgets the record first).
struct Record {
  std::vector<void*> frames;
  Destructor destructor = nullptr;
};

struct Records {
  std::mutex mutex;
  std::unordered_map<const void*, Record> byObject;
};

Records& TheRecords() {
  static auto* records = new Records;  // never destroyed: exceptions may die during exit
  return *records;
}

void ForgetAndDestroy(void* object) {
  Destructor destructor = nullptr;
  {
    Records& records = TheRecords();
    std::lock_guard lock(records.mutex);
    auto it = records.byObject.find(object);
    if (it != records.byObject.end()) {
      destructor = it->second.destructor;
      records.byObject.erase(it);
    }
  }
  if (destructor) destructor(object);
}

// The thrown object an exception_ptr stands for. In the Itanium C++ ABI an
// exception_ptr is exactly the pointer to the thrown object.
const void* ObjectOf(const std::exception_ptr& error) {
  static_assert(sizeof(std::exception_ptr) == sizeof(void*));
  const void* object = nullptr;
  std::memcpy(&object, &error, sizeof object);
  return object;
}

using ThrowFunction = void (*)(void*, std::type_info*, Destructor);

ThrowFunction NextThrow() {
  static const auto next = reinterpret_cast<ThrowFunction>(dlsym(RTLD_NEXT, "__cxa_throw"));
  if (!next) std::abort();
  return next;
}

}  // namespace

std::vector<void*> ThrowSite::FramesOfCurrentException() {
  const std::exception_ptr current = std::current_exception();
  if (!current) return {};
  Records& records = TheRecords();
  std::lock_guard lock(records.mutex);
  auto it = records.byObject.find(ObjectOf(current));
  return it == records.byObject.end() ? std::vector<void*>{} : it->second.frames;
}

}  // namespace engine

// Every throw expression of the program calls this (the executables export
// it): note the stack and the object's destructor, then hand over to the
// runtime's own. Throws made inside the C++ library itself do not pass here;
// those are logged with the stack of where they were caught.
extern "C" void __cxa_throw(void* thrownObject, std::type_info* type, void (*destructor)(void*)) {
  void* frames[engine::kMaxFrames + 1];
  const int count = backtrace(frames, engine::kMaxFrames + 1);
  engine::Record record;
  record.destructor = destructor;
  if (count > 1) record.frames.assign(frames + 1, frames + count);  // frame 0 is this function
  {
    engine::Records& records = engine::TheRecords();
    std::lock_guard lock(records.mutex);
    records.byObject[thrownObject] = std::move(record);
  }
  engine::NextThrow()(thrownObject, type, &engine::ForgetAndDestroy);
  __builtin_unreachable();
}
