#pragma once

#include "Platform/UI/GObject.h"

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

    // Disposes the children first.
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
    bool opaque = false;
};

} // namespace ui
