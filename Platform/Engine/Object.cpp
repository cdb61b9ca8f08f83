#include "Platform/Engine/Object.h"

#include "Platform/Engine/EngineTexts.h"
#include "Platform/Engine/WorldState.h"

#include <atomic>

namespace engine {
namespace {
uint32_t NextInstanceId() {
    static std::atomic<uint32_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
} // namespace

Object::Object() : Object(std::string(texts::kDefaultObjectName)) {}

Object::Object(std::string objectName)
    : instanceId(NextInstanceId()), name(std::move(objectName)), life(std::make_shared<ObjectLife>()),
      lifeView(life) {}

Object::~Object() {
    life->alive = false;
}

void Object::Destroy(Object* object) {
    if (object && !object->IsDestroying())
        object->RequestDestroy();
}

void Object::DestroyImmediate(Object* object) {
    if (object && !object->IsDestroyed())
        object->DestroyNow();
}

void Object::RequestDestroy() {
    MarkDestroying();
    WorldState::Get().QueueDestroy(this);
}

void Object::DestroyNow() {
    MarkDestroying();
    MarkDestroyed();
}

} // namespace engine
