#pragma once

#include "Platform/UI/Controller.h"
#include "Platform/UI/GObject.h"
#include "Platform/UI/Transition.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ui {

// A UI object with ordered children; the first child is at the back.
class GComponent : public GObject {
public:
    ~GComponent() override;

    // Appends the child, taking it from its old parent. Adding the component itself, one of its
    // ancestors or a disposed object logs an error and returns null.
    GObject* AddChild(std::shared_ptr<GObject> child);
    // Index 0 .. NumChildren(); a child of this component moves to the index instead (clamped).
    GObject* AddChildAt(std::shared_ptr<GObject> child, int index);
    // The removed child, or null when it is not a child of this component.
    std::shared_ptr<GObject> RemoveChild(GObject* child, bool dispose = false);
    std::shared_ptr<GObject> RemoveChildAt(int index, bool dispose = false);
    void RemoveChildren(bool dispose = false);

    // The first child of that name, or null.
    GObject* GetChild(std::string_view name) const;
    GObject* GetChildAt(int index) const;
    // -1 when it is not a child.
    int GetChildIndex(const GObject* child) const;
    // The index is clamped to the children.
    void SetChildIndex(GObject* child, int index);
    int NumChildren() const { return static_cast<int>(children.size()); }
    const std::vector<std::shared_ptr<GObject>>& GetChildren() const { return children; }

    // Named controllers and transitions; adding one under a name in use replaces it.
    Controller* AddController(std::string name, std::vector<std::string> pages);
    Controller* GetController(std::string_view name) const;
    Transition* AddTransition(std::string name, std::vector<TransitionItem> items);
    Transition* GetTransition(std::string_view name) const;

    // Disposes the children first and stops the transitions.
    void Dispose() override;

    // The topmost child under the point, else this component when it is opaque and the point is
    // inside it.
    GObject* HitTest(glm::vec2 localPoint) override;
    bool IsOpaque() const { return opaque; }
    void SetOpaque(bool value) { opaque = value; }

protected:
    void SetOnStage(bool value) override;

private:
    bool IsSelfOrAncestor(const GObject* object) const;

    std::vector<std::shared_ptr<GObject>> children;
    std::vector<std::unique_ptr<Controller>> controllers;
    std::vector<std::unique_ptr<Transition>> transitions;
    bool opaque = false;
};

} // namespace ui
