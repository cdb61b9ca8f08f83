#pragma once

#include <glm/glm.hpp>

namespace engine {

// A 2D rectangle from (x, y) with a width and height. Contains takes the minimum edges and
// leaves out the maximum ones; Overlaps needs a shared area, so touching edges do not overlap.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Rect() = default;
    Rect(float rectX, float rectY, float rectWidth, float rectHeight)
        : x(rectX), y(rectY), width(rectWidth), height(rectHeight) {}
    Rect(const glm::vec2& position, const glm::vec2& size) : Rect(position.x, position.y, size.x, size.y) {}
    static Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    // A negative width or height puts the minimum on the far side of (x, y).
    float GetXMin() const { return width < 0.0f ? x + width : x; }
    float GetXMax() const { return width < 0.0f ? x : x + width; }
    float GetYMin() const { return height < 0.0f ? y + height : y; }
    float GetYMax() const { return height < 0.0f ? y : y + height; }
    glm::vec2 GetMin() const { return {GetXMin(), GetYMin()}; }
    glm::vec2 GetMax() const { return {GetXMax(), GetYMax()}; }
    glm::vec2 GetPosition() const { return {x, y}; }
    glm::vec2 GetSize() const { return {width, height}; }
    glm::vec2 GetCenter() const { return {x + width * 0.5f, y + height * 0.5f}; }

    bool Contains(const glm::vec2& point) const {
        return point.x >= GetXMin() && point.x < GetXMax() && point.y >= GetYMin() && point.y < GetYMax();
    }
    bool Overlaps(const Rect& other) const {
        return other.GetXMax() > GetXMin() && other.GetXMin() < GetXMax() && other.GetYMax() > GetYMin() &&
               other.GetYMin() < GetYMax();
    }

    bool operator==(const Rect& other) const = default;
};

} // namespace engine
