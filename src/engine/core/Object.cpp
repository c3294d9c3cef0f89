/*
 * Gives scene objects their identity and keeps handles right while a tree is cloned. A scope maps
 * each original's handle block to the block of its copy; the copy constructor claims that block
 * and copied handles are redirected to it, whichever happens first. Scopes nest through previous_,
 * and only the innermost is consulted.
 */
#include "engine/core/Object.h"

#include <unordered_map>

namespace engine {
namespace {
std::int64_t g_nextInstanceId = 1;
CloneScope* g_activeScope = nullptr;
}  // namespace

struct CloneScope::Impl {
  std::unordered_map<const RefBlock*, std::shared_ptr<RefBlock>> copies;
};

Object::Object() : instanceId_(g_nextInstanceId++), block_(std::make_shared<RefBlock>()) {
  block_->target = this;
}

Object::Object(const Object& other) : instanceId_(g_nextInstanceId++) {
  block_ = CloneScope::BlockForCopyOf(other);
  if (!block_) block_ = std::make_shared<RefBlock>();
  block_->target = this;
}

Object::~Object() { block_->target = nullptr; }

CloneScope::CloneScope() : previous_(g_activeScope), impl_(std::make_unique<Impl>()) { g_activeScope = this; }

CloneScope::~CloneScope() { g_activeScope = previous_; }

void CloneScope::Prepare(const Object& original) {
  // The block exists before the copy does, so a handle copied early already watches it; the copy's
  // constructor fills in the target.
  impl_->copies.emplace(original.Block().get(), std::make_shared<RefBlock>());
}

void CloneScope::Map(const Object& original, const Object& copy) {
  impl_->copies[original.Block().get()] = copy.Block();
}

std::shared_ptr<RefBlock> CloneScope::Redirect(const std::shared_ptr<RefBlock>& block) {
  if (!g_activeScope || !block) return block;
  auto it = g_activeScope->impl_->copies.find(block.get());
  // Blocks outside the cloned tree are not in the map, so their handles keep the original target.
  return it == g_activeScope->impl_->copies.end() ? block : it->second;
}

std::shared_ptr<RefBlock> CloneScope::BlockForCopyOf(const Object& original) {
  if (!g_activeScope) return nullptr;
  auto it = g_activeScope->impl_->copies.find(original.Block().get());
  return it == g_activeScope->impl_->copies.end() ? nullptr : it->second;
}

}  // namespace engine
