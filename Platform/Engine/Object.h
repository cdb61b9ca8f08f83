#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Shared between an object and its weak handles; it outlives the object.
struct ObjectLife {
    bool alive = true;
};

// Base of everything the engine tracks: an instance id (32-bit, never reused), a name and a
// destroyed flag. Scene objects and components are owned by the world; other objects (assets)
// are owned by whoever created them and only marked destroyed.
class Object {
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t GetInstanceID() const { return instanceId; }
    const std::string& GetName() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    // True once the object is gone: its weak handles test false from then on.
    bool IsDestroyed() const { return !life->alive; }
    // True from a Destroy request until the end of the frame that carries it out, and after.
    bool IsDestroying() const { return destroying || !life->alive; }

    // Deferred to the end of the frame; searches skip the object from now on.
    static void Destroy(Object* object);
    // Carried out at once, for the few callers that must not wait for the frame end.
    static void DestroyImmediate(Object* object);

    const std::shared_ptr<const ObjectLife>& Life() const { return lifeView; }

protected:
    // Called by Destroy: marks the object and queues the teardown.
    virtual void RequestDestroy();
    // Carries out the teardown. The base marks the object destroyed; scene objects and
    // components free themselves as well.
    virtual void DestroyNow();

    void MarkDestroying() { destroying = true; }
    void MarkDestroyed() { life->alive = false; }

private:
    friend class World;
    friend struct WorldState;
    uint32_t instanceId;
    std::string name;
    bool destroying = false;
    std::shared_ptr<ObjectLife> life;
    std::shared_ptr<const ObjectLife> lifeView;
};

} // namespace engine
